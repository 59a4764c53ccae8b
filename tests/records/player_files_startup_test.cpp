// The player's three files at start-up: only a name where nothing stands is
// created; whatever stands there and cannot be read is left as it is, told in
// one box, and never saved over. Failures are told in the boxes the player sees.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "records/high_scores.h"
#include "records/history.h"
#include "records/history_file.h"
#include "records/score_file.h"
#include "shell/options_file.h"
#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;

struct PlayerFile {
  const char* name;
  bool (*save)(Game&);
};
constexpr PlayerFile kPlayerFiles[] = {
    {"tovrek10-cnf", SaveOptionsFile},
    {"tovrek10-sco", SaveScoresFile},
    {"tovrek10-his", SaveHistoryFile},
};

std::string Upper(std::string s) {
  for (char& ch : s) ch = char(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

// Start-up and saves, with what they write to standard error kept out of the
// test's output (and the capture closed before any assertion can return).
void StartUpQuietly(GameFixture& f) {
  testing::internal::CaptureStderr();
  f.StartUp();
  testing::internal::GetCapturedStderr();
}
bool SaveQuietly(bool (*save)(Game&), Game& g) {
  testing::internal::CaptureStderr();
  const bool saved = save(g);
  testing::internal::GetCapturedStderr();
  return saved;
}

// The entries of the folder whose name is `name` whatever its case.
int EntriesNamed(const fs::path& folder, const std::string& name) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(folder))
    n += Upper(e.path().filename()) == Upper(name);
  return n;
}

// What a start-up gives when no file could be read: the defaults and empty tables.
void ExpectDefaultsAndEmptyTables(const Game& g, const std::string& what) {
  EXPECT_EQ(EncodeScoresFile(g.records.HighScores), EncodeScoresFile(EmptyHighScores())) << what;
  EXPECT_EQ(EncodeHistoryFile(g.records.History), EncodeHistoryFile(EmptyHistory())) << what;
  EXPECT_EQ(g.shell.GameType, 1) << what;
  EXPECT_EQ(g.shell.SoundFX, 1) << what;
  EXPECT_EQ(g.shell.MusicTrack, 2) << what;
}

class PlayerFilesAtStartUp : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(GAME_DIR) / "TOVREK10.DAT")) {
      GTEST_SKIP() << "the program folder has not been generated";
    }
  }
};

TEST_F(PlayerFilesAtStartUp, WhatStandsAtTheNameAndCannotBeReadIsLeftToldOnceAndNeverSavedOver) {
  enum Kind { kFifo, kLinkToDevice, kDanglingLink, kLinkLoop, kFolder };
  const struct {
    const char* what;
    Kind kind;
  } kinds[] = {{"a pipe", kFifo},
               {"a link to /dev/zero", kLinkToDevice},
               {"a link to a drive not mounted", kDanglingLink},
               {"a link to itself", kLinkLoop},
               {"a folder", kFolder}};
  for (const auto& kind : kinds) {
    for (bool upper : {false, true}) {  // an entry whose name differs in case is that file
      for (const auto& file : kPlayerFiles) {
        const std::string name = upper ? Upper(file.name) : file.name;
        const std::string what = std::string(kind.what) + " at " + name;
        GameFixture f;
        const fs::path entry = f.dir.path() / name;
        const fs::path offline = f.dir.path() / "offline-drive" / file.name;
        if (kind.kind == kFifo) {
          ASSERT_EQ(::mkfifo(entry.c_str(), 0644), 0);
        }
        if (kind.kind == kLinkToDevice) fs::create_symlink("/dev/zero", entry);
        if (kind.kind == kDanglingLink) fs::create_symlink(offline, entry);
        if (kind.kind == kLinkLoop) fs::create_symlink(name, entry);
        if (kind.kind == kFolder) fs::create_directories(entry / "inside");
        const fs::file_type type = fs::symlink_status(entry).type();
        const fs::path target = fs::is_symlink(entry) ? fs::read_symlink(entry) : fs::path();
        const auto expect_as_it_was = [&](const char* after) {
          std::error_code ec;
          EXPECT_EQ(fs::symlink_status(entry).type(), type) << what << after;
          EXPECT_EQ(fs::read_symlink(entry, ec), target) << what << after;
          EXPECT_FALSE(fs::exists(offline.parent_path())) << what << after;
          EXPECT_EQ(EntriesNamed(f.dir.path(), file.name), 1) << what << after;
          EXPECT_EQ(EntriesNamed(f.dir.path(), std::string(file.name) + ".tmp"), 0)
              << what << after;
        };

        StartUpQuietly(f);
        Game& g = *f.game;
        ASSERT_TRUE(g.frmMain.Visible()) << what;
        expect_as_it_was(", after start-up");
        ExpectDefaultsAndEmptyTables(g, what);
        EXPECT_EQ(f.platform.messages.size(), 1u) << what;
        const std::string told = f.platform.messages.empty() ? "" : f.platform.messages[0].text;
        EXPECT_NE(told.find(entry.string() + ": "), std::string::npos) << what << ": " << told;
        EXPECT_NE(told.find("left as it is"), std::string::npos) << what << ": " << told;
        if (!target.empty() && kind.kind != kLinkLoop) {
          EXPECT_NE(told.find(target.string()), std::string::npos) << what << ": " << told;
        }
        for (const auto& other : kPlayerFiles) {
          if (other.name == file.name) continue;  // the others were created as a first start
          EXPECT_EQ(told.find(other.name), std::string::npos) << what << ": " << told;
          EXPECT_TRUE(fs::is_regular_file(f.dir.path() / other.name)) << what;
        }

        const std::size_t boxes = f.platform.messages.size();
        EXPECT_FALSE(SaveQuietly(file.save, g)) << what;
        EXPECT_EQ(f.platform.messages.size(), boxes + 1) << what;
        const std::string refused =
            f.platform.messages.empty() ? "" : f.platform.messages.back().text;
        EXPECT_NE(refused.find("Could not save " + entry.string()), std::string::npos)
            << what << ": " << refused;
        EXPECT_NE(refused.find("The game goes on, but this change is not kept."), std::string::npos)
            << what << ": " << refused;
        expect_as_it_was(", after a save");
      }
    }
  }
}

TEST_F(PlayerFilesAtStartUp, AFileOverItsBoundIsRefusedUnreadToldAndKeptAtItsSize) {
  struct rusage before {};
  {
    GameFixture warm;  // the peak of a start-up on files of the right size
    warm.StartUp();
    ::getrusage(RUSAGE_SELF, &before);
  }
  for (const std::uintmax_t size : {std::uintmax_t(2) << 30, std::uintmax_t(4) << 30}) {
    for (const auto& file : kPlayerFiles) {
      const std::string what = std::string(file.name) + " of " + std::to_string(size);
      GameFixture f;
      const fs::path path = f.dir.Write(file.name, "");
      fs::resize_file(path, size);  // sparse
      StartUpQuietly(f);
      Game& g = *f.game;
      ASSERT_TRUE(g.frmMain.Visible()) << what;
      ExpectDefaultsAndEmptyTables(g, what);
      ASSERT_EQ(f.platform.messages.size(), 1u) << what;
      const std::string& told = f.platform.messages[0].text;
      EXPECT_NE(
          told.find(path.string() + ": it cannot be read (" + std::to_string(size) + " bytes"),
          std::string::npos)
          << told;

      EXPECT_FALSE(SaveQuietly(file.save, g)) << what;
      ASSERT_EQ(f.platform.messages.size(), 2u) << what;
      EXPECT_NE(f.platform.messages[1].text.find("Could not save " + path.string()),
                std::string::npos)
          << f.platform.messages[1].text;
      EXPECT_EQ(fs::file_size(path), size) << what;
    }
  }
  // Refused on their size alone: memory never grew for them. The sanitizer
  // build holds freed blocks back (up to 256 MB), so there the six start-ups'
  // own garbage raises the peak too; still far below the smallest file.
#ifdef __SANITIZE_ADDRESS__
  constexpr long kGrowthKb = 512 * 1024;
#else
  constexpr long kGrowthKb = 64 * 1024;
#endif
  struct rusage after {};
  ::getrusage(RUSAGE_SELF, &after);
  EXPECT_LT(after.ru_maxrss - before.ru_maxrss, kGrowthKb) << "kilobytes";
}

TEST_F(PlayerFilesAtStartUp, RecordsThatAppearBehindTheirLinkLaterAreStillNotSavedOver) {
  GameFixture f;
  const fs::path drive = f.dir.path() / "offline-drive";
  fs::create_symlink(drive / "tovrek10-his", f.dir.path() / "tovrek10-his");
  StartUpQuietly(f);
  Game& g = *f.game;
  ASSERT_EQ(f.platform.messages.size(), 1u);

  // The drive is mounted while the game runs: its records were never read, so
  // the empty tables of this run must not replace them.
  HistoryTable stored = EmptyHistory();
  stored[2][1].SetEntry(1, {"-", "-", 4, 44, "01022026"});
  const Bytes bytes = EncodeHistoryFile(stored);
  f.dir.Write("offline-drive/tovrek10-his", std::string(bytes.begin(), bytes.end()));
  g.shell.GameType = 2;
  testing::internal::CaptureStderr();
  AddHistoryEntry(g, 2, "-", "-", 5, 55);
  testing::internal::GetCapturedStderr();
  ASSERT_EQ(f.platform.messages.size(), 2u);
  EXPECT_NE(f.platform.messages[1].text.find("could not be read when the game started"),
            std::string::npos)
      << f.platform.messages[1].text;
  EXPECT_EQ(g.records.History[2][1].Score[1], 55);
  EXPECT_TRUE(fs::is_symlink(f.dir.path() / "tovrek10-his"));
  EXPECT_EQ(Slurp(drive / "tovrek10-his"), std::string(bytes.begin(), bytes.end()));
}

TEST_F(PlayerFilesAtStartUp, FilesThatCannotBeCreatedAreToldInOneBoxAndTheGameStillPlays) {
  const struct {
    const char* what;
    const char* blocker;  // a folder at the temporary name of one file's creation
    int fail_writes;      // a read-only folder: root writes anywhere, so the platform refuses
    std::vector<const char*> told;
    const char* why;
  } cases[] = {
      {"a fresh folder", nullptr, 0, {}, ""},
      {"one file blocked", "tovrek10-sco.tmp", 0, {"tovrek10-sco"}, "Is a directory"},
      {"a read-only folder",
       nullptr,
       100,
       {"tovrek10-sco", "tovrek10-his", "tovrek10-cnf"},
       "simulated failure"},
  };
  for (const auto& c : cases) {
    GameFixture f;
    if (c.blocker) fs::create_directories(f.dir.path() / c.blocker / "inside");
    f.platform.fail_writes = c.fail_writes;
    StartUpQuietly(f);
    Game& g = *f.game;
    ASSERT_TRUE(g.frmMain.Visible()) << c.what;
    ASSERT_EQ(f.platform.messages.size(), c.told.empty() ? 0u : 1u) << c.what;
    for (const auto& file : kPlayerFiles) {
      const bool told = std::ranges::find(c.told, std::string_view(file.name)) != c.told.end();
      EXPECT_EQ(fs::exists(f.dir.path() / file.name), !told) << c.what << " " << file.name;
      if (!told) continue;
      const std::string& text = f.platform.messages[0].text;
      const auto at = text.find((f.dir.path() / file.name).string() + ": it cannot be created (");
      ASSERT_NE(at, std::string::npos) << text;
      EXPECT_NE(text.substr(at, text.find('\n', at) - at).find(c.why), std::string::npos) << text;
    }

    f.ClickOn(g.frmMain.imgbutStart);
    EXPECT_EQ(g.play.GameInProgress, 1) << c.what;
    EXPECT_EQ(f.platform.messages.size(), c.told.empty() ? 0u : 1u) << c.what;
  }
}

}  // namespace
