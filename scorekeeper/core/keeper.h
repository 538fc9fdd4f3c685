// Tallybet's portable core, one header per part. The Win32 window (scorekeeper/win) mirrors
// its state into controls; qbtool and the tests drive it directly.
//   keeperstate.h  program-wide state, hooks, the one reset, small helpers
//   collection.h   score collection files
//   lists.h        what the lists show, selection, erasing a student
//   import.h       reading and recording students' score files
//   report.h       the score report
//   export.h       the CSV export
#pragma once

#include "scorekeeper/core/collection.h"
#include "scorekeeper/core/export.h"
#include "scorekeeper/core/import.h"
#include "scorekeeper/core/keeperstate.h"
#include "scorekeeper/core/lists.h"
#include "scorekeeper/core/report.h"
