/*
 * Records up to 64 named start-up steps with the performance counter and appends them as
 * millisecond lines to the file that QB_STARTTRACE names. TracingOn reads the variable once, on
 * the first call of either function, and at that moment takes the counter's base and the time
 * since the process was created; each stamp's time is that offset plus the counter ticks since the
 * base. StartTraceWrite writes only the stamps added since its previous call, so it can run more
 * than once.
 */
#include "tutor/win/starttrace.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace qb {

namespace {

struct Stamp {
  const char* Step;
  LONGLONG Counter;
};

constexpr int kMaxStamps = 64;
Stamp Stamps[kMaxStamps];
int StampCount = 0;
int Written = 0;  // stamps already in the file
int Tracing = -1;  // -1 until the environment was read
wchar_t TraceFile[MAX_PATH];
LARGE_INTEGER Frequency, FirstCounter;
double FirstMs = 0;  // milliseconds from the process's creation to the first stamp

bool TracingOn() {
  if (Tracing >= 0) return Tracing == 1;
  // A result of zero means the variable is unset, and MAX_PATH or more means the name did not fit
  // the buffer; either turns tracing off for good.
  DWORD n = GetEnvironmentVariableW(L"QB_STARTTRACE", TraceFile, MAX_PATH);
  Tracing = n > 0 && n < MAX_PATH ? 1 : 0;
  if (Tracing) {
    QueryPerformanceFrequency(&Frequency);
    QueryPerformanceCounter(&FirstCounter);
    FILETIME created, exited, kernel, user, now;
    GetSystemTimeAsFileTime(&now);
    if (GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) {
      ULARGE_INTEGER c{{created.dwLowDateTime, created.dwHighDateTime}};
      ULARGE_INTEGER t{{now.dwLowDateTime, now.dwHighDateTime}};
      // FILETIME counts 100-nanosecond units, so dividing by 10000 gives milliseconds: 1,500,000
      // units is 150 ms. If GetProcessTimes fails, FirstMs stays 0.
      FirstMs = (static_cast<double>(t.QuadPart) - static_cast<double>(c.QuadPart)) / 10000.0;
    }
  }
  return Tracing == 1;
}

}  // namespace

void StartStamp(const char* step) {
  // Stamps past the 64th are dropped; only the step pointer is kept, so it must outlive the
  // program's run.
  if (!TracingOn() || StampCount >= kMaxStamps) return;
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  Stamps[StampCount++] = {step, now.QuadPart};
}

void StartTraceWrite() {
  if (!TracingOn()) return;
  // With a frequency of 10,000,000 and 25,000,000 ticks since the base, a stamp lies 2500 ms after
  // FirstMs.
  auto ms = [](int i) { return FirstMs + (Stamps[i].Counter - FirstCounter.QuadPart) * 1000.0 / Frequency.QuadPart; };
  std::string text;
  char line[160];
  for (int i = Written; i < StampCount; ++i) {
    // Columns: time since process creation, then the gap to the previous stamp; the first stamp's
    // gap is its own time.
    std::snprintf(line, sizeof line, "%9.2f %8.2f %s\r\n", ms(i), i ? ms(i) - ms(i - 1) : ms(i), Stamps[i].Step);
    text += line;
  }
  // Written advances before the file is opened, so stamps are not written twice, even if the open
  // fails.
  Written = StampCount;
  // FILE_APPEND_DATA with OPEN_ALWAYS creates the file when absent and always writes at its end.
  HANDLE f = CreateFileW(TraceFile, FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(f, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(f);
}

}  // namespace qb
