// Control ids of the help dialogs "NEWS" and "SUP" and the string-table numbers of the
// supplement lists.
#pragma once

#define IDC_NEWS_TEXT 555
#define IDC_SUP_EDITIONS 170
#define IDC_SUP_ITEMS 171
#define IDC_SUP_COPYALL 100
#define IDC_SUP_WEB 110
// Editions: entry b is the edition's title, b + 1 .. b + 99 its items ("file|title|").
#define IDS_SUP_EDITION2 100
#define IDS_SUP_EDITION1 200
