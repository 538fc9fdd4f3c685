// Every file the programs keep, written while the process "dies" at every step of the write
// (creating the temporary file, each byte of it, its flush, the rename): afterwards each file
// holds either its whole old or its whole new contents, never a torn or lost line, and the
// next write after such a crash still succeeds.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <chrono>
#include <map>
#include <set>
#include <string>

#include <unistd.h>

#include "scorekeeper/core/keeper.h"
#include "shared/core/cloud.h"
#include "shared/core/files.h"
#include "shared/core/profile.h"
#include "shared/core/scorerecord.h"
#include "tools/headless/points_headless.h"
#include "tutor/engine/config.h"
#include "tutor/engine/engine.h"
#include "tutor/engine/points.h"
#include "tutor/engine/script.h"

namespace {

namespace fs = std::filesystem;
using namespace qb;

using Snapshot = std::map<std::string, std::string>;  // file (relative path) -> contents

const std::string kRec1 = MakeScoreRecord("Green", "Anna", "AEM", '5', 3);
const std::string kRec2 = MakeScoreRecord("Green", "Anna", "BF", '9', 11);
const std::string kRec3 = MakeScoreRecord("Blue", "Tom", "GHC", '7', 20);
const std::string kRec4 = MakeScoreRecord("Blue", "Tom", "AEM", '3', 7);
const std::string kIni =
    "[Quibbet]\r\nFirst=Anna\r\nLast=Green\r\nLevel=9\r\nColor=3\r\nExercise=\r\nSyncing=1\r\n";

struct Scenario {
  const char* Name;
  Snapshot Before;                         // the files as they are before the write
  std::function<void(const fs::path&)> Write;  // the write under test (in the folder)
  // Extra test of a crash state beyond "each file old or new" (may be empty).
  std::function<void(const fs::path&, const std::string&)> Extra;
};

class CrashSafety : public ::testing::Test {
 protected:
  void SetUp() override {
    // A memory file system where there is one: each step's run syncs its file to the disk.
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    Dir = base / ("qb_crashsafety_" + std::to_string(getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(Dir);
  }
  void TearDown() override {
    ResetCrashHook();
    fs::remove_all(Dir);
  }

  void Lay(const Snapshot& files) {
    std::error_code ec;
    fs::remove_all(Dir, ec);
    fs::create_directories(Dir / "pc");  // the tutor's data folder always exists
    for (const auto& [name, text] : files) {
      fs::create_directories((Dir / name).parent_path());
      ASSERT_TRUE(WriteFileBytes((Dir / name).string(), text));
    }
  }
  // The files of the folder, without the leftovers of an interrupted write (temporary files)
  // and the tutor's empty write probe.
  Snapshot Take() {
    Snapshot s;
    for (const auto& e : fs::recursive_directory_iterator(Dir)) {
      if (!e.is_regular_file()) continue;
      std::string name = fs::relative(e.path(), Dir).generic_string();
      if (name.size() > 5 && name.compare(name.size() - 5, 5, ".new~") == 0) continue;
      if (e.path().filename() == "Temp.tmp") continue;
      std::string text;
      EXPECT_TRUE(ReadFileBytes(e.path(), text)) << name;
      s[name] = text;
    }
    return s;
  }

  // Runs the write once undisturbed (the new state), then once per step with the crash at that
  // step, until a run finishes before its crash step.
  void Interrupt(const Scenario& sc) {
    SCOPED_TRACE(sc.Name);
    Lay(sc.Before);
    ResetCrashHook();
    sc.Write(Dir);
    const Snapshot after = Take();
    const long long steps = Crash.StepsTaken;
    ASSERT_NE(after, sc.Before) << "the write changed nothing";
    ASSERT_GT(steps, 0);
    bool sawOld = false, sawNew = false;
    for (long long step = 0; step <= steps; ++step) {
      Lay(sc.Before);
      ResetCrashHook(step);
      sc.Write(Dir);
      const bool crashed = Crash.Crashed;
      ResetCrashHook();
      EXPECT_EQ(crashed, step < steps) << "step " << step;
      const Snapshot now = Take();
      std::set<std::string> names;
      for (const auto& kv : sc.Before) names.insert(kv.first);
      for (const auto& kv : after) names.insert(kv.first);
      for (const auto& kv : now) names.insert(kv.first);
      bool allOld = true, allNew = true;
      for (const std::string& name : names) {
        auto b = sc.Before.find(name), a = after.find(name), n = now.find(name);
        const bool isOld = (b == sc.Before.end()) == (n == now.end()) && (n == now.end() || n->second == b->second);
        const bool isNew = (a == after.end()) == (n == now.end()) && (n == now.end() || n->second == a->second);
        EXPECT_TRUE(isOld || isNew) << name << " torn by a crash at step " << step << " of " << steps << ": \""
                                    << (n == now.end() ? std::string("(missing)") : n->second) << "\"";
        allOld = allOld && isOld;
        allNew = allNew && isNew;
      }
      sawOld = sawOld || allOld;
      sawNew = sawNew || allNew;
      if (sc.Extra) sc.Extra(Dir, "crash at step " + std::to_string(step));
      // The program started again writes as if nothing had happened (leftovers do not block it).
      if (crashed && allOld) {
        sc.Write(Dir);
        EXPECT_EQ(Take(), after) << "rewrite after a crash at step " << step;
      }
    }
    EXPECT_TRUE(sawOld);
    EXPECT_TRUE(sawNew);
  }

  fs::path Dir;
};

// The tutor's completion: the probe, then the record appended to Score.qb.
void AppendRecord(const fs::path& dir, const std::string& record) {
  HeadlessPointsReset();
  HeadlessPoints.DataFolder = dir.string() + "/";
  WriteScoreRecord(dir.string() + "/", record);
}

TEST_F(CrashSafety, ScoreFileAppend) {
  auto append = [](const fs::path& d) { AppendRecord(d, kRec3); };
  Interrupt({"append to a file of two lines", {{"Score.qb", kRec1 + "\r\n" + kRec2 + "\r\n"}}, append, {}});
  Interrupt({"append to a file whose last line has no line end", {{"Score.qb", kRec1 + "\r\n" + kRec2}}, append, {}});
  Interrupt({"first record of a new file", {}, append, {}});
}

TEST_F(CrashSafety, SettingsAndExerciseState) {
  Interrupt({"one setting", {{"QB.ini", kIni}},
             [](const fs::path& d) { IniWrite((d / "QB.ini").string(), "Quibbet", "Level", "5"); }, {}});
  Interrupt({"a key that is not there yet", {{"QB.ini", kIni}},
             [](const fs::path& d) { IniWrite((d / "QB.ini").string(), "Quibbet", "Touch", "1"); }, {}});

  // The exercise state written at shut-down: after any crash the points read back are the
  // old ones or the new ones, never lost to a state that fails its checksum.
  ResetEngine();
  Script.StrVar['s'] = "9";
  Script.StrVar['n'] = "ANNA";
  Script.StrVar['l'] = "GREEN";
  Script.CurrentSet = 'D';
  Script.IntVar['s'] = 40;
  const std::string oldState = SaveExerciseState();
  Script.IntVar['s'] = 85;
  Script.CurrentSet = 'G';
  const std::string newState = SaveExerciseState();
  std::string before = kIni;
  before.replace(before.find("Exercise=") + 9, 0, oldState);
  Interrupt({"exercise state", {{"QB.ini", before}},
             [&](const fs::path& d) { IniWrite((d / "QB.ini").string(), "Quibbet", "Exercise", newState); },
             [](const fs::path& d, const std::string& when) {
               Script.IntVar['s'] = 0;
               EXPECT_TRUE(RestoreExerciseState(IniRead((d / "QB.ini").string(), "Quibbet", "Exercise", "")))
                   << when;
               EXPECT_TRUE((Script.CurrentSet == 'D' && Script.IntVar['s'] == 40) || (Script.CurrentSet == 'G' && Script.IntVar['s'] == 85))
                   << when << ": set " << Script.CurrentSet << ", points " << Script.IntVar['s'];
             }});
}

TEST_F(CrashSafety, CloudSync) {
  // Both score files hold lines of their own: the merge rewrites both, one after the other.
  const std::string local = kRec1 + "\r\n" + kRec2 + "\r\n", cloud = kRec3 + "\r\n" + kRec1 + "\r\n";
  Interrupt({"merge of two score files", {{"pc/Score.qb", local}, {"Dropbox/QB/Score.qb", cloud}},
             [](const fs::path& d) { MergeScoreFiles(d / "pc/Score.qb", d / "Dropbox/QB/Score.qb"); },
             [&](const fs::path& d, const std::string& when) {
               // No score line of either file is ever lost: together they hold all of them.
               std::string a, b;
               ReadFileBytes(d / "pc/Score.qb", a);
               ReadFileBytes(d / "Dropbox/QB/Score.qb", b);
               for (const std::string& rec : {kRec1, kRec2, kRec3})
                 EXPECT_NE((a + b).find(rec + "\r\n"), std::string::npos) << when << ": lost " << rec;
             }});
  Interrupt({"merge into a cloud folder without a score file", {{"pc/Score.qb", local}},
             [](const fs::path& d) { MergeScoreFiles(d / "pc/Score.qb", d / "Dropbox/QB/Score.qb"); }, {}});
  Interrupt({"merge from the cloud into a computer without one", {{"Dropbox/QB/Score.qb", cloud + kRec4 + "\r\n"}},
             [](const fs::path& d) { MergeScoreFiles(d / "pc/Score.qb", d / "Dropbox/QB/Score.qb"); }, {}});
  // The settings file, newest wins (the cloud copy is made older first).
  Interrupt({"settings file to the cloud", {{"pc/QB.ini", kIni}, {"Dropbox/QB/QB.ini", "[Quibbet]\r\nLevel=2\r\n"}},
             [](const fs::path& d) {
               fs::last_write_time(d / "Dropbox/QB/QB.ini", fs::last_write_time(d / "pc/QB.ini") - std::chrono::hours(1));
               SyncNewestWins(d / "pc/QB.ini", d / "Dropbox/QB/QB.ini");
             },
             {}});
  Interrupt({"settings file pulled at a first start", {{"Dropbox/QB/QB.ini", kIni}},
             [](const fs::path& d) { CopyFileSafely(d / "Dropbox/QB/QB.ini", d / "pc/QB.ini"); }, {}});
}

// A download arrives in chunks (DownloadFile feeds them to the same writer).
void Download(const fs::path& target, const std::string& body, size_t chunk, size_t stopAt = std::string::npos) {
  ReplacingWriter out;
  if (!out.Open(target)) return;
  for (size_t at = 0; at < body.size(); at += chunk) {
    if (at >= stopAt) return;  // the connection broke: the writer is given up
    if (!out.Append(body.substr(at, chunk))) return;
  }
  out.Commit();
}

TEST_F(CrashSafety, SupplementDownload) {
  std::string pdf = "%PDF-1.4\n";
  for (int i = 0; i < 40; ++i) pdf += "line " + std::to_string(i) + " of the new teacher manual\n";
  Interrupt({"download over an older copy", {{"Docs/manual2.pdf", "%PDF-1.3\nold manual\n"}},
             [&](const fs::path& d) { Download(d / "Docs/manual2.pdf", pdf, 97); }, {}});
  Interrupt({"first download", {{"Docs/readme.txt", "x"}},
             [&](const fs::path& d) { Download(d / "Docs/manual2.pdf", pdf, 256); }, {}});

  // A connection that breaks after some chunks leaves the old copy and no temporary file.
  Lay({{"Docs/manual2.pdf", "old"}});
  Download(Dir / "Docs/manual2.pdf", pdf, 100, 300);
  EXPECT_EQ(Take(), (Snapshot{{"Docs/manual2.pdf", "old"}}));
  EXPECT_FALSE(fs::exists(Dir / "Docs/manual2.pdf.new~"));
}

TEST_F(CrashSafety, TallybetCollection) {
  KeeperReset();
  const std::string scores = kRec1 + "\r\n" + kRec3 + "\r\n" + kRec4 + "\r\n";
  const std::string collection =
      "[Sets]\r\nAEM=1\r\n[Misc]\r\nNumber of sets=1\r\nVersion=1.0\r\nT=\"\r\n[Names]\r\nGreen Anna=2\r\n";
  Interrupt({"recording into a collection", {{"Data.qbo", collection}, {"in/Score.qb", scores}},
             [](const fs::path& d) {
               DataFolder = d.string() + "/";
               CollectionName = "Data";
               RecordScoreFile((d / "in/Score.qb").string());
             },
             {}});
  KeeperMessages.clear();
}

}  // namespace
