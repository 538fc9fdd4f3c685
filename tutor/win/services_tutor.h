// The tutor's side of the shared services (shared/win/services.h): the tutor describes itself
// to them and routes its menu commands to them.
#pragma once
#include <windows.h>

namespace qb {

// Once the data folder is known (start-up): describe the tutor to the services, delete a setup
// program left by an update ("DelSetup") and register the ".qb" file type.
void StartTutorServices();
// End of the start-up: one cloud synchronisation and, when due, the automatic update check.
void TutorServicesStarted();
// Menu commands of the services: 103 view scores, 108 capture, 212 copy, 314 cloud dialog,
// 705 update, 711 about, 997 cloud sync after a completed exercise. True when handled.
bool OnServiceCommand(int command);
// At exit: one cloud synchronisation.
void TutorServicesAtExit();
// Score-viewer mode (the tutor started with a path of a Score.qb file): "VIEW2" and the end.
int RunScoreViewer();

}  // namespace qb
