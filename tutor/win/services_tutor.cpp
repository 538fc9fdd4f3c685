// The tutor's side of the shared services.
#include "tutor/win/services_tutor.h"

#include "resources/tutor/resource.h"
#include "shared/win/services.h"
#include "tutor/engine/catalogue.h"
#include "tutor/engine/config.h"
#include "tutor/engine/page.h"
#include "tutor/engine/script.h"
#include "tutor/engine/titleline.h"
#include "tutor/win/logo.h"
#include "tutor/win/appstate.h"
#include "tutor/win/qbini.h"
#include "shared/win/wintext.h"

namespace qb {

namespace {

// The names come from string variables 'n' and 'l'. Codes and titles are copied for all
// kExerciseCount exercises, in order.
StudentInfo Student() {
  StudentInfo s;
  s.First = Script.StrVar['n'];
  s.Last = Script.StrVar['l'];
  for (int i = 0; i < kExerciseCount; ++i) {
    s.Codes.push_back(ExerciseCodes[i]);
    s.Titles.push_back(ExerciseTitles[i]);
  }
  return s;
}

// Called again at each stage so the services see the current window, folders and callbacks.
// Syncing is passed as a pointer, so the services read Config's live value.
void Describe(HWND main) {
  ServicesHost host;
  host.Keeper = false;
  host.Main = main;
  host.DataFolder = Wide(DataFolder);
  host.ProgramPath = Wide(ProgramPath);
  host.ProgramFolder = Wide(ProgramFolder);
  host.Syncing = &Config.Syncing;
  host.ReadSetting = ReadSetting;
  host.WriteSetting = WriteSetting;
  host.ShowBanner = ShowBanner;
  // The caption is rebuilt from the title line text with one leading space.
  host.RestoreCaption = [] {
    if (MainWindow) SetWindowTextW(MainWindow, Wide(" " + TitleLine.TitleText).c_str());
  };
  host.DataOnFlashDrive = OnRemovableDrive;
  // A version string is passed only when MacBundle is set and at least one argument follows the
  // program name.
  if (MacBundle && Arguments.size() >= 2) host.MacVersion = Wide(Arguments[1]);
  ServicesInit(host);
}

}  // namespace

void StartTutorServices() {
  Describe(MainWindow);
  DeleteOldSetup();
  RegisterFileType();
}

// Describes the tutor again, since MainWindow may have been created after StartTutorServices ran.
void TutorServicesStarted() {
  Describe(MainWindow);
  UpdateCloudMenu();
  CloudSynchronise();
  // Right after an update ("start") there is nothing to check for.
  if (!StartedByUpdater) AutomaticUpdateCheck();
}

bool OnServiceCommand(int command) {
  switch (command) {
    case CMD_VIEWSCORES: {
      StudentInfo s = Student();
      ShowScoreView(MainWindow, s, false);
      return true;
    }
    case CMD_CAPTURE:
      // The capture dialog gets the window caption and all kPageLines page lines.
      ShowCaptureDialog(MainWindow, WindowTextBytes(MainWindow), Page.ScreenLines, kPageLines);
      return true;
    case CMD_COPY:
      ShowCopyDialog(MainWindow);
      return true;
    case CMD_CLOUD:
      ShowCloudDialog();
      return true;
    case CMD_UPDATE:
      ShowUpdateDialog();
      return true;
    case CMD_ABOUT:
      ShowAboutBox(MainWindow);
      return true;
    case CMD_CLOUDSYNC:
      CloudSynchronise();
      return true;
  }
  return false;
}

void TutorServicesAtExit() { CloudSynchronise(); }

// With no main window, the score view runs with a null owner and its third flag set to true. The
// result is always 0.
int RunScoreViewer() {
  Describe(nullptr);
  StudentInfo s = Student();
  ShowScoreView(nullptr, s, true);
  return 0;
}

}  // namespace qb
