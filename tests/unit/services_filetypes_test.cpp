// Registry entries of the two file types.
#include <gtest/gtest.h>

#include "shared/core/filetypes.h"

namespace qb {
namespace {

// The five entries come in a fixed order: type key with its description, DefaultIcon with exe path
// and icon index, default verb, quoted open command with "%1", and the extension mapped to the
// type key.
TEST(ServicesFileTypes, Entries) {
  auto keeper = FileTypeEntries(true, L"C:\\Program Files\\Quibbet\\Tallybet.exe");
  ASSERT_EQ(keeper.size(), 5u);
  EXPECT_EQ(keeper[0].Key, L"QuibbetScoreData");
  EXPECT_EQ(keeper[0].Value, L"Quibbet Score Collection");
  EXPECT_EQ(keeper[1].Key, L"QuibbetScoreData\\DefaultIcon");
  EXPECT_EQ(keeper[1].Value, L"C:\\Program Files\\Quibbet\\Tallybet.exe,0");
  EXPECT_EQ(keeper[2].Value, L"open");
  EXPECT_EQ(keeper[3].Key, L"QuibbetScoreData\\shell\\open\\command");
  EXPECT_EQ(keeper[3].Value, L"\"C:\\Program Files\\Quibbet\\Tallybet.exe\" \"%1\"");
  EXPECT_EQ(keeper[4].Key, L".qbo");
  EXPECT_EQ(keeper[4].Value, L"QuibbetScoreData");

  // The tutor differs in description, icon index 1, extension .qb and type key. Only those
  // differing values are checked.
  auto tutor = FileTypeEntries(false, L"D:\\QB\\Quibbet.exe");
  EXPECT_EQ(tutor[0].Value, L"Quibbet Score");
  EXPECT_EQ(tutor[1].Value, L"D:\\QB\\Quibbet.exe,1");
  EXPECT_EQ(tutor[4].Key, L".qb");
  EXPECT_EQ(tutor[4].Value, L"QuibbetScoreFile");
}

}  // namespace
}  // namespace qb
