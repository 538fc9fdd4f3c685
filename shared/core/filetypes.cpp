/*
 * Builds the per-user class entries for one of the two file types: the type key with its display
 * name, icon, default verb and open command, then the extension key pointing at that type.
 */
#include "shared/core/filetypes.h"

namespace qb {

std::vector<ClassEntry> FileTypeEntries(bool scoreKeeper, const std::wstring& programPath) {
  const std::wstring type = scoreKeeper ? L"QuibbetScoreData" : L"QuibbetScoreFile";
  const std::wstring name = scoreKeeper ? L"Quibbet Score Collection" : L"Quibbet Score";
  const std::wstring extension = scoreKeeper ? L".qbo" : L".qb";
  const std::wstring icon = programPath + (scoreKeeper ? L",0" : L",1");
  return {
      {type, name},
      {type + L"\\DefaultIcon", icon},
      {type + L"\\shell", L"open"},
      {type + L"\\shell\\open\\command", L"\"" + programPath + L"\" \"%1\""},
      {extension, type},
  };
}

}  // namespace qb
