// The tutor's process-wide handles and state (declared in appstate.h).
#include "tutor/win/appstate.h"

namespace qb {

HWND MainWindow = nullptr;
HWND AnswerBox = nullptr;
HWND WorkBox = nullptr;
HWND BalloonWindow = nullptr;
HACCEL Accelerators = nullptr;
HINSTANCE Instance = nullptr;
std::string StartupMode;
std::string ProgramFolder, DataFolder;
bool RealWindows = true, MacBundle = false, InInternetCache = false, OnWindowsDrive = false,
     OnRemovableDrive = false;
bool StartedByUpdater = false;
char StartLetter = ' ';
int LogoReserve = 0;
int LogoStyle = 0;
bool LogoHeldBack = false;
std::vector<std::string> Arguments;
std::string ProgramPath;
UINT QueryCancelAutoPlayMessage = 0;

bool WasMaximised = false, PortraitWorkArea = false;
bool AppInactive = false;
DWORD ActivatedAt = 0;
bool BalloonsOn = true;  // OnscreenKeyboardOn and CapsOn live with the keyboard model (titleline.cpp)
HWND ShowingDialog = nullptr, NewsWindow = nullptr, LastEditBox = nullptr;

}  // namespace qb
