// The safe write interrupted at every stage, and reading with status.
#include "shared/core/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace qb;

class SafeWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per test and process: tests run side by side.
    dir = fs::temp_directory_path() /
          (std::string("qb_files_test_") + std::to_string(getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / "Data.qbo").string();
  }
  void TearDown() override {
    SimulatedCrashAfterBytes = -1;
    fs::remove_all(dir);
  }
  std::string Read() {
    std::string s;
    EXPECT_TRUE(ReadFileBytes(path, s));
    return s;
  }
  fs::path dir;
  std::string path;
};

// A write that dies after any number of bytes leaves the old file whole (a crashed process
// leaves its temporary file behind); the next write replaces both.
TEST_F(SafeWrite, InterruptedWriteLeavesTheOldFile) {
  const std::string before = "[Misc]\r\nVersion=1.0\r\n", after(5000, 'n');
  for (long long cut : {0LL, 1LL, 2500LL, 4999LL}) {
    SimulatedCrashAfterBytes = -1;
    ASSERT_TRUE(WriteFileReplacing(path, before));
    SimulatedCrashAfterBytes = cut;
    EXPECT_FALSE(WriteFileReplacing(path, after)) << cut;
    EXPECT_EQ(Read(), before) << cut;
    EXPECT_TRUE(IsFile(path + ".new~")) << cut;
    SimulatedCrashAfterBytes = -1;
    ASSERT_TRUE(WriteFileReplacing(path, after));
    EXPECT_EQ(Read(), after);
    EXPECT_FALSE(IsFile(path + ".new~"));
  }
}

TEST_F(SafeWrite, FailedWriteChangesNothing) {
  ASSERT_TRUE(WriteFileReplacing(path, "old"));
  // The temporary file's name is taken by a folder (as when it cannot be created).
  fs::create_directories(path + ".new~");
  EXPECT_FALSE(WriteFileReplacing(path, "new"));
  EXPECT_EQ(Read(), "old");
  EXPECT_FALSE(WriteFileReplacing((dir / "missing" / "x.ini").string(), "new"));
  EXPECT_FALSE(WriteFileReplacing(std::string(), "new"));
}

TEST_F(SafeWrite, ReadStatusTellsAbsentFromUnreadable) {
  std::string out = "stale";
  EXPECT_EQ(ReadFileStatus(path, out), ReadStatus::NotFound);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(ReadFileStatus(dir.string(), out), ReadStatus::Unreadable);
  ASSERT_TRUE(WriteFileBytes(path, std::string("a\0b", 3)));
  EXPECT_EQ(ReadFileStatus(path, out), ReadStatus::Ok);
  EXPECT_EQ(out, std::string("a\0b", 3));
}

}  // namespace
