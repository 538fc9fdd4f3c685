// Start-up trace, for measuring the start-up only (tools/winbench/starttrace.sh): when the
// environment variable QB_STARTTRACE names a file, the steps of the start-up are stamped with the
// performance counter and appended to that file (milliseconds since the process was created),
// after the main window's first paint and when the start-up sequence ends. Without the variable
// every call does nothing.
#pragma once

namespace qb {

void StartStamp(const char* step);  // step: a string literal naming what has just ended
void StartTraceWrite();              // appends the stamps not yet written

}  // namespace qb
