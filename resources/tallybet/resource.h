// Resource and command ids of Tallybet (dialogs, menus, accelerators, controls).
#pragma once

// Main window controls
#define IDC_INFO        190
#define IDC_STUDENTCAP  191
#define IDC_EXERCISECAP 192
#define IDC_STUDENTS    171
#define IDC_EXERCISES   172
#define IDC_DRIVES      173
#define IDC_SOURCE      202
#define IDC_COLLECTION  203
// Each group box id is its control's id plus 1000: 1202 for IDC_SOURCE (202) and 1203 for
// IDC_COLLECTION (203).
#define IDC_SOURCEGROUP 1202
#define IDC_COLLGROUP   1203

// Commands
#define CMD_ENTER        1
// With CMD_ENTER at 1, these two take the Windows values of IDOK (1) and IDCANCEL (2).
#define CMD_CANCEL       2
#define CMD_FOCUSBACK    98
#define CMD_FOCUSFORWARD 99
#define CMD_PRINT        101
#define CMD_LEVEL        102
#define CMD_UPDATE       103
#define CMD_HELP         104
#define CMD_ABOUT        105
#define CMD_DELETE       106
#define CMD_EXIT         110
#define CMD_BALLOONS     113
#define CMD_BIGWINDOW    115
#define CMD_EXPORTCSV    120
// 213 is also the tutor's CMD_RUNTALLYBET.
#define CMD_RUNTUTOR     213
#define CMD_AUTORECORD_RUN 303
#define CMD_RECORD_FOUND 304
#define CMD_RECORD       305
#define CMD_BROWSE       306
// 314 is also IDM_SVC_CLOUD in the shared services and the tutor's CMD_CLOUD.
#define CMD_CLOUD        314
#define CMD_OPEN         350
#define CMD_ALTVIEWFILE  391
#define CMD_ALTVIEWCOLL  392
#define CMD_VIEWFILE     401
// 402 is also IDM_SVC_RELOAD_VIEW, the command the services send to reload the collection view.
#define CMD_VIEWCOLL     402
#define CMD_ALLEX        403
#define CMD_SELEX        404
#define CMD_EVERYSTUDENT 405
#define CMD_ONESTUDENT   406
#define CMD_AUTORECORD   500
#define CMD_SPACER       888
// 1100 is also the tutor's CMD_VERSIONREQUEST.
#define CMD_VERSION      1100

// Level dialog "SCORING"
#define IDC_LEVEL0   100
#define IDC_LEVELTXT 110

// Report dialog "SCREEN"
#define IDC_REPORT   200
#define CMD_RPRINT   202
#define CMD_RVIEW    203
