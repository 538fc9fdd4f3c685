// Control ids of the shared-service dialogs (cloud, update, copy, score view, capture, about).
// The ids are those the dialogs have always used; several repeat across dialogs.
#pragma once

#define IDC_SVC_TEXT 200        // text box / explanation text of several dialogs
#define IDC_SVC_CHECKNOW 222    // "Check now" (update) and "Copy" (copy dialog)

// Cloud dialog
#define IDC_CLOUD_USE 501
#define IDC_CLOUD_SIGNUP 502

// Update dialogs
#define IDC_UPD_RANDOM 100
#define IDC_UPD_SITE1 101
#define IDC_UPD_SITE2 102
#define IDC_UPD_SITE3 103
#define IDC_UPD_THIRD 201
#define IDC_UPD_NINTH 202
#define IDC_UPD_NEVER 203
#define IDC_UPD_DELETE 300

// Copy dialog
#define IDC_COPY_SCORES 201
#define IDC_COPY_PROGRAM 202
#define IDC_COPY_BOTH 203
#define IDC_COPY_BROWSE 206
#define IDC_COPY_LIST 210
#define IDC_COPY_ALL 301

// Score view
#define IDC_VIEW_ALLTEXT 201
#define IDC_VIEW_PRINT 202
#define IDC_VIEW_FIND 203
#define IDC_VIEW_FLASH 204
#define IDC_VIEW_EMAIL 205
#define IDC_VIEW_DESKTOP 206
#define IDC_VIEW_HELP 207
#define IDC_VIEW_EXPLAIN 208
#define IDC_VIEW_LIST 300
#define IDC_VIEW_NAME 400
#define IDC_VIEW_ICON 401

// Capture
#define IDC_SCREEN_COPY 201
#define IDC_SCREEN_HINT 202
#define IDC_SCREEN_FIND 203

// About box links
#define IDC_ABOUT_HOME 600
#define IDC_ABOUT_SITE1 601
#define IDC_ABOUT_PROGRAM 602
#define IDC_ABOUT_DATA 603
#define IDC_ABOUT_SITE2 604
#define IDC_ABOUT_SITE3 605
#define IDC_ABOUT_PUBLISHER 606
#define IDC_ABOUT_ICON 610
#define IDC_ABOUT_TEXT 611

// Command ids the services send to the main windows
#define IDM_SVC_COPY_TO_FLASH 212   // tutor: copy dialog
#define IDM_SVC_CLOUD 314           // both: cloud dialog (menu item with the check mark)
#define IDM_SVC_RELOAD_VIEW 402     // Tallybet: reload the collection view
