// The tutor's process-wide handles and state: the main window and its child boxes, the
// instance, where the program runs from and how it was started. Declared here so that dialogs
// and painters need not include the window procedure's header; defined in appstate.cpp.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "tutor/engine/titleline.h"

namespace qb {

// ---- start-up and message loop
extern HWND MainWindow;      // the desktop window until the main window exists
extern HWND AnswerBox;       // edit control 90, hidden until a typed answer is expected
extern HWND WorkBox;         // side scratch box of sets B, D, E and P; null when absent
extern HWND BalloonWindow;   // balloon tool tips of the menu-bar help
extern HACCEL Accelerators;  // accelerator table "QB"
extern HINSTANCE Instance;
extern std::string StartupMode;  // "@" during start-up, "!" during the first-run welcome, else ""
extern std::string ProgramFolder, DataFolder;  // both end in a backslash
extern bool RealWindows, MacBundle, InInternetCache, OnWindowsDrive, OnRemovableDrive;
extern bool StartedByUpdater;
extern char StartLetter;  // ' ' or "0" or "A".."R"
extern int LogoReserve;   // -1 marks Quit in the start dialog
extern int LogoStyle;
extern bool LogoHeldBack;  // true while the page is painted before the start dialog (no logo yet)
extern std::vector<std::string> Arguments;  // command-line arguments after the program name
extern std::string ProgramPath;             // full path of the program file
extern UINT QueryCancelAutoPlayMessage;

// ---- main window
extern bool WasMaximised, PortraitWorkArea;
extern bool AppInactive;
extern DWORD ActivatedAt;
extern bool BalloonsOn;  // OnscreenKeyboardOn and CapsOn come with titleline.h
extern HWND ShowingDialog, NewsWindow, LastEditBox;

constexpr wchar_t kMainClass[] = L"Quibbet32rmx";
constexpr char kWelcomeCaption[] = " Welcome to Quibbet - a program to help you learn logic";

}  // namespace qb
