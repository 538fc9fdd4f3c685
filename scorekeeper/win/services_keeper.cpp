// Tallybet's side of the shared services (shared/win): it describes itself once, then the cloud
// dialog, the update check and the about box are the same code the tutor runs.
#include <windows.h>

#include "resources/tallybet/resource.h"
#include "scorekeeper/core/keeper.h"
#include "scorekeeper/win/keeperwin.h"
#include "shared/win/services.h"

namespace qb {

namespace {

void Describe(HWND main) {
  ServicesHost host;
  host.Keeper = true;
  host.Main = main;
  host.DataFolder = Wide(DataFolder);
  host.ProgramPath = Wide(ProgramPath);
  host.ProgramFolder = Wide(ProgramFolder);
  host.Syncing = &CloudSync;
  host.ReadSetting = GetSetting;
  host.WriteSetting = SetSetting;
  host.Background = MainBrush;
  if (MacBundle && Arguments.size() >= 2) host.MacVersion = Arguments[1];
  ServicesInit(host);
}

}  // namespace

void StartKeeperServices() {
  Describe(nullptr);
  RegisterFileType();
}

void KeeperServicesWindowReady() {
  Describe(MainWindow);
  UpdateCloudMenu();
}

void KeeperCloudSync() { CloudSynchronise(); }

bool OnServiceCommand(int command) {
  switch (command) {
    case CMD_CLOUD:
      ShowCloudDialog();  // writes "Syncing" however it was closed
      return true;
    case CMD_UPDATE:
      ShowUpdateDialog();
      return true;
    case CMD_ABOUT:
      ShowAboutBox(MainWindow);
      return true;
  }
  return false;
}

}  // namespace qb
