// Resource and command ids of the tutor. Commands are shared by menus, accelerators, buttons
// and posted messages; the numbers are fixed (other programs post some of them).
#pragma once

#define IDC_ANSWERBOX 90
#define IDC_WORKBOX 91
#define IDC_ACTIONBUTTON 1

// File
#define CMD_LOADSET 101
#define CMD_VIEWSCORES 103
#define CMD_PRINT 107
#define CMD_CAPTURE 108
#define CMD_EXIT 109
#define CMD_NOSETTINGS 111
// Tools
#define CMD_DEMO 209
#define CMD_COPY 212
#define CMD_RUNTALLYBET 213
#define CMD_RUNWINPROGRAM 214
// Options
#define CMD_NAME 301
#define CMD_PLACE 303
#define CMD_SCORING 304
#define CMD_SOUNDS 305
#define CMD_FONT 310
#define CMD_COLORS 311
#define CMD_QUOTES 312
#define CMD_BALLOONS 313
#define CMD_CLOUD 314
#define CMD_KEYBOARD 315
// Volume keys forwarded by the sound dialogs
#define CMD_VOLUMECONTROL 330
#define CMD_VOLUMEDOWN 777
#define CMD_VOLUMEUP 778
// Exercise settings 400..489, training wheels
#define CMD_SETTINGFIRST 400
#define CMD_SETTINGLAST 489
#define CMD_TRAININGWHEELS 490
#define CMD_NOTRAININGWHEELS 491
// Help
#define CMD_HELP 701
#define CMD_MACHELP 702
#define CMD_SUPPLEMENTS 703
#define CMD_NEWS 704
#define CMD_UPDATE 705
#define CMD_BOOK 706
#define CMD_VIRTUBET 707
#define CMD_BOOK2 708
#define CMD_ABOUT 711
#define CMD_WEBHELP 713
#define CMD_DEVTOOL 790
// Tool buttons and engine commands
#define CMD_GETANS 901
#define CMD_DOPROB 902
#define CMD_REPEAT 903
#define CMD_INFO 904
#define CMD_FINISH 906
#define CMD_ENTER 980
#define CMD_ALTE 981
#define CMD_TAB 990
#define CMD_ALTT 991
#define CMD_CLOUDSYNC 997
#define CMD_BALLOONREBUILD 998
#define CMD_REPLACE 999
#define CMD_PAGEUP 1090
#define CMD_PAGEDOWN 1091
#define CMD_VERSIONREQUEST 1100
#define CMD_UNDO 1201
#define CMD_CUT 1202
#define CMD_COPYTEXT 1203
#define CMD_PASTE 1204
#define CMD_KEYFIRST 2000
#define CMD_KEYLAST 3000
#define CMD_TITLEITEM 3000

#define IDR_POINTER_HAND 4

// Settings dialogs (resources/tutor/settingsdialogs.rc, tutor/win/settingsdialogs.cpp)
#define IDC_SND_VOLUP 3
#define IDC_SND_VOLDOWN 4
#define IDC_SND_VOLCONTROL 5
#define IDC_SND_ERRORS 501
#define IDC_SND_FINISH 502
#define IDC_SND_START 503
#define IDC_COLOR_FIRST 101    // schemes 101..110
#define IDC_SATURATION_FIRST 201  // Pastel, Moderate, Deep: 201..203
#define IDC_QUOTES_PLAIN 200
#define IDC_QUOTES_FANCY 201
#define IDC_SET_FIRST 101      // sets A..R: 101..118
#define IDC_DEMO_SPEED_FIRST 101  // speeds 1..9: 101..109
#define IDC_DEMO_SCOPE_FIRST 201  // scopes 1..3: 201..203
#define IDC_FONT_GEORGIA 2001
#define IDC_FONT_TIMES 2002
#define IDC_FONT_ARIAL 2003
#define IDC_FONT_SEGOE 2004
#define IDC_FONT_VERA 2005
