// Sound effects from WAVE resources and tunes through the media control interface. With no
// sound device everything fails silently.
#include <windows.h>
#include <mmsystem.h>

#include <string>

#include "tutor/engine/shell.h"
#include "tutor/win/appstate.h"
#include "shared/win/wintext.h"

namespace qb {

namespace {

// Bytes of a resource of the program file; null when missing.
const void* ResourceBytes(const std::string& name, const std::string& type, DWORD& size) {
  size = 0;
  HRSRC info = FindResourceW(Instance, Wide(name).c_str(), Wide(type).c_str());
  if (!info) return nullptr;
  HGLOBAL handle = LoadResource(Instance, info);
  if (!handle) return nullptr;
  size = SizeofResource(Instance, info);
  return LockResource(handle);
}

}  // namespace

void ShellPlayWave(char letter) {
  DWORD size = 0;
  const void* bytes = ResourceBytes(std::string(1, letter), "WAVE", size);
  if (!bytes || size == 0) return;
  // Resource memory lives as long as the program, so the asynchronous play may keep using it.
  PlaySoundW(static_cast<LPCWSTR>(bytes), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
}

std::string ShellMci(const std::string& command) {
  wchar_t reply[257] = {0};
  if (mciSendStringW(Wide(command).c_str(), reply, 256, nullptr) != 0) return "";
  return Narrow(reply);
}

bool ShellSaveResourceToFile(const std::string& name, const std::string& type,
                             const std::string& path) {
  DWORD size = 0;
  const void* bytes = ResourceBytes(name, type, size);
  if (!bytes) return false;
  HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  BOOL ok = WriteFile(file, bytes, size, &written, nullptr) && written == size;
  CloseHandle(file);
  return ok != FALSE;
}

}  // namespace qb
