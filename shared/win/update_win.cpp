// Update check: ask the update site for its version, offer a newer release, download the setup
// program, verify it against the digest published beside it and start it.
#include "resources/shared/services.h"
#include "shared/core/files.h"
#include "shared/core/sha256.h"
#include "shared/core/update.h"
#include "shared/core/weblinks.h"
#include "shared/win/services.h"

#include <shellapi.h>
#include <wininet.h>

#include <filesystem>
#include <random>

namespace qb {

namespace {

const wchar_t* AgentName() { return Services.Keeper ? L"Tallybet.exe" : L"Quibbet.exe"; }

// Owns the two WinINet handles of one request and closes them at scope exit, the request before
// the session. Open fails on any handle error or on an HTTP status of 400 or more; a status that
// cannot be read is accepted.
struct Net {
  HINTERNET Session = nullptr, Request = nullptr;
  ~Net() {
    if (Request) InternetCloseHandle(Request);
    if (Session) InternetCloseHandle(Session);
  }
  bool Open(const std::string& address) {
    Session = InternetOpenW(AgentName(), INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    if (!Session) return false;
    Request = InternetOpenUrlW(Session, Wide(address).c_str(), nullptr, 0,
                               INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_UI, 0);
    if (!Request) return false;
    // A web server's error page ("404 Not Found" and the like) is not the file asked for.
    DWORD status = 0, size = sizeof(status);
    if (HttpQueryInfoW(Request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr) &&
        status >= 400)
      return false;
    return true;
  }
};

// Waits about ms milliseconds while still dispatching messages, so windows keep painting. The
// unsigned tick difference stays correct even when the tick counter wraps.
void PumpSleep(int ms) {
  DWORD start = GetTickCount();
  while (static_cast<int>(GetTickCount() - start) < ms) {
    PumpPending();
    Sleep(20);
  }
}

// Tallybet: a text drawn large across the main window (Arial, about nine tenths of its width).
void DrawLarge(const std::wstring& text) {
  HWND w = Services.Main;
  if (!w || IsIconic(w) || text.empty()) return;
  RECT r;
  GetClientRect(w, &r);
  int width = r.right - r.left;
  if (width <= 0) return;
  HDC dc = GetDC(w);
  FillRect(dc, &r, Services.Background ? Services.Background : GetSysColorBrush(COLOR_WINDOW));
  // The first guess gives each character twice its share of the width: 800 pixels for 20
  // characters gives 80. The text is then measured in that font and the height scaled to fill nine
  // tenths of the width. If it measured 1000 pixels, 80*800*9/(1000*10) gives 57.
  int height = 2 * width / static_cast<int>(text.size());
  HFONT first = CreateFontW(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial");
  HGDIOBJ old = SelectObject(dc, first);
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  DeleteObject(first);
  // 64-bit arithmetic keeps height*width*9 from overflowing in wide windows.
  if (size.cx > 0) height = static_cast<int>(static_cast<long long>(height) * width * 9 / (size.cx * 10LL));
  HFONT font = CreateFontW(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial");
  old = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  DrawTextW(dc, text.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old);
  DeleteObject(font);
  ReleaseDC(w, dc);
}

void Repaint() {
  if (Services.Main) {
    InvalidateRect(Services.Main, nullptr, TRUE);
    UpdateWindow(Services.Main);
  }
}

// Progress text is drawn across the window when Services.Keeper is set; otherwise it goes to the
// host's banner callback, if one was given.
void Show(const std::string& text) {
  if (Services.Keeper) DrawLarge(Wide(text));
  else if (Services.ShowBanner) Services.ShowBanner(text);
}

// The large text is drawn straight onto the window and kept nowhere, so repainting is what erases
// it.
void Unshow() {
  if (!Services.Keeper && Services.ShowBanner) Services.ShowBanner("");
  Repaint();
}

void RestoreCaption() {
  if (!Services.Keeper && Services.RestoreCaption) Services.RestoreCaption();
}

// Puts the text in the main window's caption and flashes it twice around a one-second pause that
// keeps messages flowing.
void CaptionWithFlash(const std::string& text) {
  if (!Services.Main) return;
  SetWindowTextW(Services.Main, Wide(" " + text).c_str());
  FlashWindow(Services.Main, TRUE);
  PumpSleep(1000);
  FlashWindow(Services.Main, TRUE);
}

// Reads at most 8 bytes. Any failure gives "00000000", which the caller passes to JudgeVersion
// like any other reply.
std::string ReadVersion(const std::string& address) {
  std::string body;
  if (!HttpGet(address, body, 8)) return "00000000";
  return VersionFromReply(body);
}

// Hashes the file in 64 KB reads until ReadFile reports 0 bytes. A failed read returns false and
// leaves hex untouched.
bool FileDigest(const std::wstring& path, std::string& hex) {
  HANDLE f = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return false;
  Sha256 h;
  static char buf[65536];
  DWORD got = 0;
  bool ok = true;
  while ((ok = ReadFile(f, buf, sizeof buf, &got, nullptr)) && got > 0) h.Update(buf, got);
  CloseHandle(f);
  if (!ok) return false;
  hex = h.FinishHex();
  return true;
}

std::string SettingOr(const std::string& key, const std::string& def) {
  return Services.ReadSetting ? Services.ReadSetting(key, def) : def;
}
void Setting(const std::string& key, const std::string& value) {
  if (Services.WriteSetting) Services.WriteSetting(key, value);
}
// Returns -1000 for a setting that is not a whole integer. Two examples: "2x" (stoi uses only 1 of
// its 2 characters) and "" (stoi throws, and the exception is caught).
int IntSetting(const std::string& key, int def) {
  std::string v = SettingOr(key, std::to_string(def));
  try {
    size_t used = 0;
    int n = std::stoi(v, &used);
    return used == v.size() ? n : -1000;
  } catch (...) {
    return -1000;
  }
}

std::wstring SetupPath() { return Services.DataFolder + Wide(kSetupFileName); }

INT_PTR CALLBACK UpdateProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  switch (msg) {
    case WM_INITDIALOG: {
      CenterDialog(dialog);
      std::wstring folder = Services.DataFolder;
      if (Services.Keeper) {
        // Mirror 0..3 checks one of four consecutive radio buttons starting at IDC_UPD_RANDOM; any
        // other stored value, including -1000, shows as 0.
        int mirror = IntSetting("Mirror", 0);
        if (mirror < 0 || mirror > 3) mirror = 0;
        CheckRadioButton(dialog, IDC_UPD_RANDOM, IDC_UPD_SITE3, IDC_UPD_RANDOM + mirror);
        SetDlgItemTextW(dialog, IDC_SVC_TEXT,
                        (L"During the update process, QBSetup.exe will be copied from the Web to your \"" + folder +
                         L"\" folder.").c_str());
      } else {
        // Autocheck is 1-based: choice 1 checks IDC_UPD_THIRD, and CheckRadioButton relies on the
        // buttons having consecutive ids.
        int choice = NormaliseAutoCheck(IntSetting("Autocheck", 2));
        CheckRadioButton(dialog, IDC_UPD_THIRD, IDC_UPD_NEVER, IDC_UPD_THIRD + choice - 1);
        SetDlgItemTextW(dialog, IDC_SVC_TEXT, (L"(from \"" + folder + L"\" folder)").c_str());
      }
      CheckDlgButton(dialog, IDC_UPD_DELETE, SettingOr("DelSetup", "1") == "1" ? BST_CHECKED : BST_UNCHECKED);
      return TRUE;
    }
    case WM_COMMAND: {
      int id = LOWORD(wParam);
      // Only button clicks are handled; other notifications fall through and return FALSE.
      if (HIWORD(wParam) != BN_CLICKED) break;
      if (Services.Keeper && id >= IDC_UPD_RANDOM && id <= IDC_UPD_SITE3) {
        Setting("Mirror", std::to_string(id - IDC_UPD_RANDOM));
        return TRUE;
      }
      if (!Services.Keeper && id >= IDC_UPD_THIRD && id <= IDC_UPD_NEVER) {
        int choice = id - IDC_UPD_THIRD + 1;
        Setting("Autocheck", std::to_string(choice));
        // Choices 1 and 2 also reset the stored counter to CounterForChoice's value.
        if (choice < 3) Setting("Checkcount", std::to_string(CounterForChoice(choice)));
        return TRUE;
      }
      if (id == IDC_UPD_DELETE) {
        bool on = IsDlgButtonChecked(dialog, IDC_UPD_DELETE) == BST_CHECKED;
        Setting("DelSetup", on ? "1" : "0");
        // Turning DelSetup on also deletes at once any setup file already downloaded.
        if (on) DeleteFileW(SetupPath().c_str());
        return TRUE;
      }
      if (id == IDC_SVC_CHECKNOW) {
        EndDialog(dialog, IDC_SVC_CHECKNOW);
        return TRUE;
      }
      if (id == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      break;
    }
  }
  return FALSE;
}

}  // namespace

// A non-empty environment override shorter than 2048 characters wins over every index. Otherwise,
// an index outside 0..2 falls back to site 0.
std::string UpdateSite(int index) {
  wchar_t value[2048];
  DWORD n = GetEnvironmentVariableW(Wide(kUpdateSiteOverrideVariable).c_str(), value, 2048);
  if (n > 0 && n < 2048) return Narrow(value);
  if (index < 0 || index > 2) index = 0;
  return Services.Keeper ? kKeeperUpdateSites[index] : kTutorUpdateSites[index];
}

// Reads in pieces of at most 4 KB until the body ends or limit bytes have arrived; with limit 8,
// the first read asks for min(4096, 8) = 8 bytes. body is cleared first, and a failed read can
// leave part of the body in it.
bool HttpGet(const std::string& address, std::string& body, size_t limit) {
  body.clear();
  Net net;
  if (!net.Open(address)) return false;
  char buf[4096];
  while (body.size() < limit) {
    DWORD want = static_cast<DWORD>(std::min<size_t>(sizeof buf, limit - body.size())), got = 0;
    if (!InternetReadFile(net.Request, buf, want, &got)) return false;
    if (got == 0) break;
    body.append(buf, got);
  }
  return true;
}

bool DownloadFile(const std::string& address, const std::wstring& localPath) {
  Net net;
  if (!net.Open(address)) return false;
  // The length the server announces, when it does: a shorter body is a broken connection.
  DWORD expected = 0, size = sizeof(expected);
  const bool lengthKnown = HttpQueryInfoW(net.Request, HTTP_QUERY_CONTENT_LENGTH | HTTP_QUERY_FLAG_NUMBER,
                                          &expected, &size, nullptr) != FALSE;
  // The file is replaced only by a whole download: until Commit the old copy stays as it was.
  ReplacingWriter out;
  if (!out.Open(std::filesystem::path(localPath))) return false;
  std::string chunk;
  chunk.resize(kDownloadChunk);
  bool any = false, first = true;
  unsigned long long total = 0;
  for (;;) {
    DWORD got = 0;
    if (!InternetReadFile(net.Request, chunk.data(), kDownloadChunk, &got)) return false;
    if (got == 0) break;
    // Only the first chunk is tested, with the local path, and only when Services.Keeper is not
    // set.
    if (first && !Services.Keeper && !FirstChunkAcceptable(Narrow(localPath), chunk.substr(0, got))) return false;
    first = false;
    if (!out.Append(chunk.data(), got)) return false;
    total += got;
    if (got > 100) any = true;
  }
  if (!any || (lengthKnown && total != expected)) return false;
  return out.Commit();
}

// Picks a site, reads its version file, and stops when the version is unusable, failed or current.
// Otherwise it asks the user, downloads the setup, checks its digest, and then starts it and
// exits. Manual checks show progress in the window; automatic ones use the flashing caption.
void CheckForUpdate(bool manual) {
  const std::string program = Narrow(ProgramName());
  int index = 0;
  if (Services.Keeper) {
    int mirror = IntSetting("Mirror", 0);
    std::random_device rd;
    // UpdateSiteIndex chooses among the three sites from the Mirror setting and a random number.
    index = UpdateSiteIndex(mirror, rd());
  }
  const std::string base = UpdateSite(index);
  const std::string checking = Services.Keeper ? "Checking for new version of Tallybet!"
                                               : "Checking Web for new version of Quibbet...";
  if (manual) Show(checking);
  else CaptionWithFlash(checking);
  std::string version = ReadVersion(SiteFile(base, kVersionFileName));
  if (manual) Unshow();
  switch (JudgeVersion(version)) {
    case VersionVerdict::Unusable:
      RestoreCaption();
      return;
    case VersionVerdict::NetworkError:
      if (manual) ServiceMessage(kConnectionErrorText, MB_OK | MB_ICONEXCLAMATION);
      RestoreCaption();
      return;
    case VersionVerdict::Latest:
      if (manual) ServiceMessage(LatestVersionText(program), MB_OK | MB_ICONINFORMATION);
      else CaptionWithFlash(LatestVersionText(program));
      // An automatic check leaves the latest-version text in the caption; only a manual check
      // restores the caption.
      if (manual) RestoreCaption();
      return;
    case VersionVerdict::Newer:
      break;
  }
  // The question is owned by the focused window, else by the main window.
  HWND owner = GetFocus();
  if (!owner) owner = Services.Main;
  const wchar_t* caption = Services.Keeper ? L"Quibbet Score Processor" : L"Quibbet";
  if (MessageBoxW(owner, Wide(NewerVersionQuestion(base, program)).c_str(), caption, MB_YESNO | MB_ICONQUESTION) != IDYES) {
    RestoreCaption();
    return;
  }
  Show(kGettingUpdateText);
  const std::wstring setup = SetupPath();
  bool ok = DownloadFile(SiteFile(base, kSetupFileName), setup);
  if (!ok) {
    Unshow();
    ServiceMessage(UpdateErrorText(program), MB_OK | MB_ICONEXCLAMATION);
    Repaint();
    RestoreCaption();
    return;
  }
  // The setup program runs only when it matches the digest published beside it.
  std::string published, actual;
  // The result is not checked: a failed fetch leaves published empty or partial, and the digest
  // comparison decides.
  HttpGet(SiteFile(base, kSetupDigestFileName), published, 4096);
  if (!FileDigest(setup, actual) || !DigestMatches(actual, ParsePublishedDigest(published))) {
    // A setup that fails verification is deleted, so it cannot be started later from the data
    // folder.
    DeleteFileW(setup.c_str());
    Unshow();
    ServiceMessage(UpdateRefusedText(program), MB_OK | MB_ICONSTOP);
    Repaint();
    RestoreCaption();
    return;
  }
  if (Services.Keeper) Show("Now processing update ...");
  // The setup program receives the running program's path, quoted so that spaces survive.
  const std::wstring parameter = L"\"" + Services.ProgramPath + L"\"";
  HINSTANCE started = ShellExecuteW(Services.Main, L"open", (Services.DataFolder + L"QBSetup.exe").c_str(),
                                    parameter.c_str(), nullptr, SW_SHOWNORMAL);
  // ShellExecuteW signals success with a value above 32.
  if (reinterpret_cast<INT_PTR>(started) > 32) {
    if (Services.Keeper) Show("Old version about to terminate ...");
    // The main window is closed and its shutdown messages are processed before ExitProcess, so the
    // window's own close handling still runs.
    if (Services.Main) {
      SendMessageW(Services.Main, WM_CLOSE, 0, 0);
      PumpPending();
      PostQuitMessage(0);
      PumpPending();
      if (IsWindow(Services.Main)) DestroyWindow(Services.Main);
      PumpPending();
    }
    ExitProcess(0);
  }
  // When the setup could not be started, the display and the caption return to normal and the
  // program keeps running.
  Unshow();
  Repaint();
  RestoreCaption();
}

void ShowUpdateDialog() {
  INT_PTR r = DialogBoxParamW(GetModuleHandleW(nullptr), Services.Keeper ? L"UPDATE" : L"UPDATE2", Services.Main,
                              UpdateProc, 0);
  // The check-now button first closes the dialog; the check then runs as a manual one.
  if (r == IDC_SVC_CHECKNOW) {
    CheckForUpdate(true);
    if (Services.Keeper) Repaint();
  }
}

void AutomaticUpdateCheck() {
  // StepAutoCheck decides, from Autocheck (default 2) and Checkcount (default 2), whether to store
  // a new counter and whether to check now.
  AutoCheckStep step = StepAutoCheck(IntSetting("Autocheck", 2), IntSetting("Checkcount", 2));
  if (step.WriteBack) Setting("Checkcount", std::to_string(step.Counter));
  if (step.RunNow) CheckForUpdate(false);
}

void DeleteOldSetup() {
  // DelSetup defaults to on, so a leftover setup file is deleted unless the user turned the option
  // off.
  if (SettingOr("DelSetup", "1") == "1") DeleteFileW(SetupPath().c_str());
}

}  // namespace qb
