// Control ids of the start dialogs "YNQ"/"YQ" and the dialogs "Namet", "Placet", "Scoring".
#pragma once

// Start dialog: the buttons end it with their id.
#define IDC_START_YES 101
#define IDC_START_NO 102
#define IDC_START_QUIT 103
#define IDC_START_TEXT 104

// Name and place dialogs: fields and the onscreen keyboard (letters 1000 + code of the small
// letter, 1097..1122).
#define IDC_FIELD_FIRST 200
#define IDC_FIELD_LAST 201
#define IDC_FIELD_PLACE 200
#define IDC_KEY_BASE 1000
#define IDC_KEY_SPACE 1032
#define IDC_KEY_DEL 1123
#define IDC_KEY_LEFT 1124
#define IDC_KEY_RIGHT 1125
#define IDC_KEY_CAP 1200
#define IDC_FIELD_HINT 210

// Scoring dialog: radio buttons 100 + level, the explanation box.
#define IDC_LEVEL_BASE 100
#define IDC_SCORING_TEXT 200
