// The high-score and history files as the game reads and writes them in its
// program folder.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "records/date_stamp.h"
#include "records/high_scores.h"
#include "records/history.h"
#include "records/history_file.h"
#include "records/score_file.h"
#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;

// Every test runs with game type 2 and layout 17 current; these choose the high-score list that
// FindHighScoreRank and InsertHighScore work on, and the history lists that AddHistoryEntry fills.
class RecordsFiles : public ::testing::Test {
 protected:
  // f is declared before g, so f.game exists when g is bound to it.
  RecordsFiles() : g(*f.game) {
    g.shell.GameType = 2;
    g.shell.CurLayout = 17;
  }
  // Files live in the fixture's own folder.
  fs::path File(const char* name) const { return f.dir.path() / name; }

  GameFixture f;
  Game& g;
};

TEST_F(RecordsFiles, AFreshFolderGetsEmptyFilesAndEmptyTables) {
  LoadScoresFile(g);
  LoadHistoryFile(g);
  // Loading in an empty folder creates both files with no bytes and leaves every table empty:
  // score 0, an 8-space date, an empty name.
  EXPECT_EQ(fs::file_size(File("tovrek10-sco")), 0u);
  EXPECT_EQ(fs::file_size(File("tovrek10-his")), 0u);
  EXPECT_EQ(g.records.HighScores[3][120].Score[10], 0);
  EXPECT_EQ(g.records.HighScores[3][120].Date[10], std::string(8, ' '));
  EXPECT_EQ(g.records.History[3][3].Name[42], "");

  // On an empty list any score above 0 ranks first, while 0 gets no rank.
  FindHighScoreRank(g, 1);
  EXPECT_EQ(g.records.NewHighRank, 1);
  FindHighScoreRank(g, 0);
  EXPECT_EQ(g.records.NewHighRank, 0);
  ASSERT_TRUE(SaveScoresFile(g));
  // A save writes every place: 3 game types × 120 layouts × 10 places × 22 bytes = 79200.
  EXPECT_EQ(fs::file_size(File("tovrek10-sco")), 79200u);
}

TEST_F(RecordsFiles, ATopTenGameGoesToListsOneAndThreeAnUnrankedOneToOneAndTwo) {
  LoadHistoryFile(g);
  // The second argument names the list that takes the entry besides list 1: 3 for a ranked game, 2
  // for an unranked one. The name is trimmed and lowercased.
  AddHistoryEntry(g, 3, "  Ann ", "3", 17, 250);
  AddHistoryEntry(g, 2, "-", "-", 18, 40);
  const auto& lists = g.records.History[2];
  // Newest entries go first, so the later game pushes ann to entry 2.
  EXPECT_EQ(lists[1].Name[1], "-");
  EXPECT_EQ(lists[1].Name[2], "ann");
  EXPECT_EQ(lists[2].Score[1], 40);
  // List 2 holds only the unranked game.
  EXPECT_EQ(lists[2].Score[2], 0);
  EXPECT_EQ(lists[3].Name[1], "ann");
  EXPECT_EQ(lists[3].Rank[1], "3");
  EXPECT_EQ(lists[3].Layout[1], 17);
  EXPECT_EQ(lists[3].Date[1], DateStamp());
  EXPECT_EQ(g.records.History[1][1].Score[1], 0);  // other game types are untouched

  const std::string file = Slurp(File("tovrek10-his"));
  // The history file is written at full size; each record starts with the name right-aligned in 12
  // bytes, then the rank.
  ASSERT_EQ(file.size(), 9828u);
  EXPECT_EQ(file.substr(HistoryRecordOffset(2, 3, 1), 14), "         ann 3");

  // A score of 0 records nothing and writes nothing.
  const int writes = f.platform.writes;
  AddHistoryEntry(g, 2, "-", "-", 18, 0);
  EXPECT_EQ(f.platform.writes, writes);
  EXPECT_EQ(lists[1].Score[1], 40);

  // A second fixture loading a copy of the file decodes to tables that encode to the same bytes.
  GameFixture again;
  fs::copy_file(File("tovrek10-his"), again.dir.path() / "tovrek10-his");
  LoadHistoryFile(*again.game);
  EXPECT_EQ(EncodeHistoryFile(again.game->records.History), EncodeHistoryFile(g.records.History));
}

TEST_F(RecordsFiles, ANamedHighScoreIsInsertedRememberedAndSaved) {
  LoadScoresFile(g);
  ScoreList& list = g.records.HighScores[2][17];
  for (int p = 1; p <= 4; ++p)
    list.SetEntry(p, {"p", std::vector{100, 90, 90, 80}[p - 1], "01012026"});

  g.play.Score = 90;
  FindHighScoreRank(g, g.play.Score);
  // A score equal to existing ones ranks below them, so this 90 comes after the two 90s, at place
  // 4.
  EXPECT_EQ(g.records.NewHighRank, 4);
  // Inserting uses the pending rank, stores the trimmed, lowercased name with today's date, clears
  // the rank and records the row to mark; the old 80 moves down to place 5.
  InsertHighScore(g, " Zoe ");
  EXPECT_EQ(g.records.NewHighRank, 0);
  EXPECT_EQ(g.records.NewHighRow, 4);
  EXPECT_EQ(list.Entry(4).Name, "zoe");
  EXPECT_EQ(list.Date[4], DateStamp());
  EXPECT_EQ(list.Score[5], 80);

  // Nothing pending: nothing inserted and no row to mark.
  InsertHighScore(g, "zoe");
  // Had it inserted again, the 80 would now sit at place 6.
  EXPECT_EQ(g.records.NewHighRow, 0);
  EXPECT_EQ(list.Score[6], 0);

  ASSERT_TRUE(SaveScoresFile(g));
  GameFixture again;
  fs::copy_file(File("tovrek10-sco"), again.dir.path() / "tovrek10-sco");
  LoadScoresFile(*again.game);
  EXPECT_EQ(EncodeScoresFile(again.game->records.HighScores),
            EncodeScoresFile(g.records.HighScores));
  EXPECT_EQ(again.game->records.HighScores[2][17].Name[4], "zoe");
}

TEST_F(RecordsFiles, AFailedSaveKeepsTheOldFileWholeAndTheNextSaveWritesEverything) {
  LoadHistoryFile(g);
  AddHistoryEntry(g, 2, "-", "-", 17, 10);
  const std::string before = Slurp(File("tovrek10-his"));

  // Makes one platform write fail.
  f.platform.fail_writes = 1;
  testing::internal::CaptureStderr();
  AddHistoryEntry(g, 2, "-", "-", 17, 20);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("tovrek10-his"), std::string::npos) << err;
  // The error names the file on stderr, the file keeps its bytes from before, and the entry stays
  // in memory.
  EXPECT_EQ(Slurp(File("tovrek10-his")), before);
  EXPECT_EQ(g.records.History[2][1].Score[1], 20);

  f.platform.fail_writes = 1;
  EXPECT_FALSE(SaveScoresFile(g));
  // A failed first save leaves no file behind.
  EXPECT_FALSE(fs::exists(File("tovrek10-sco")));

  // The next save writes the whole table, so the entry whose save failed reaches the file too: 30,
  // 20, 10.
  AddHistoryEntry(g, 2, "-", "-", 17, 30);
  const std::string file = Slurp(File("tovrek10-his"));
  const HistoryTable saved =
      DecodeHistoryFile(std::span(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()));
  EXPECT_EQ(saved[2][1].Score[1], 30);
  EXPECT_EQ(saved[2][1].Score[2], 20);
  EXPECT_EQ(saved[2][1].Score[3], 10);
  EXPECT_TRUE(SaveScoresFile(g));
}

TEST_F(RecordsFiles, ADamagedHistoryEntrySurvivesTheNextSaveUnchanged) {
  HistoryTable history = EmptyHistory();
  history[3][2].SetEntry(5, {"-", "-", 500, 70, "05032026"});
  history[3][3].SetEntry(1, {"a\001b\177", "3", -4, 90, "0503\002026"});
  const Bytes stored = EncodeHistoryFile(history);
  f.dir.Write("tovrek10-his", std::string(stored.begin(), stored.end()));
  testing::internal::CaptureStderr();
  LoadHistoryFile(g);
  const std::string err = testing::internal::GetCapturedStderr();
  // Loading reports the damaged fields on stderr but keeps them in memory as stored.
  EXPECT_NE(err.find("4 damaged fields"), std::string::npos) << err;

  AddHistoryEntry(g, 2, "-", "-", 17, 40);  // game type 2: type 3's lists stay as stored
  const std::string saved = Slurp(File("tovrek10-his"));
  ASSERT_EQ(saved.size(), stored.size());
  const std::size_t type3 = HistoryRecordOffset(3, 1, 1);
  // Adding a type-2 entry rewrites type 3's part byte for byte, damage included.
  EXPECT_EQ(saved.substr(type3), std::string(stored.begin() + long(type3), stored.end()));
  EXPECT_EQ(g.records.History[3][2].Layout[5], 500);
  EXPECT_EQ(g.records.History[3][3].Name[1], "a\001b\177");
}

TEST_F(RecordsFiles, ALongerFileKeepsItsTailAndAShorterOneIsWrittenWhole) {
  HighScoreTable scores = EmptyHighScores();
  scores[2][17].SetEntry(1, {"Bob", 90, "01022026"});
  Bytes bytes = EncodeScoresFile(scores);
  const std::string tail = "tail of a longer file";
  // The upper-case file is found and read; its 21 extra bytes make 79221.
  f.dir.Write("TOVREK10-SCO", std::string(bytes.begin(), bytes.end()) + tail);
  testing::internal::CaptureStderr();
  LoadScoresFile(g);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("79221 bytes"), std::string::npos);
  EXPECT_EQ(g.records.HighScores[2][17].Name[1], "bob");
  ASSERT_TRUE(SaveScoresFile(g));
  const std::string saved = Slurp(File("TOVREK10-SCO"));
  EXPECT_EQ(saved.size(), 79200u + tail.size());
  EXPECT_EQ(saved.substr(79200), tail);
  // The save keeps the file's name and the bytes past 79200, and the name is written back
  // lowercase.
  EXPECT_EQ(saved.substr(ScoreRecordOffset(2, 17, 1), 12), "         bob");
  EXPECT_FALSE(fs::exists(File("tovrek10-sco")));

  // A file too short is replaced by a whole one.
  f.dir.Write("tovrek10-his", "short");
  LoadHistoryFile(g);
  ASSERT_TRUE(SaveHistoryFile(g));
  EXPECT_EQ(fs::file_size(File("tovrek10-his")), 9828u);
}

TEST_F(RecordsFiles, AReadOnlyFolderStillLoadsWhatItHoldsAndLosesNothing) {
  HistoryTable history = EmptyHistory();
  history[2][1].SetEntry(1, {"-", "-", 4, 44, "01022026"});
  const Bytes his = EncodeHistoryFile(history);
  f.dir.Write("tovrek10-his", std::string(his.begin(), his.end()));
  fs::permissions(f.dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  f.platform.fail_writes = 100;  // root writes anywhere: the platform refuses in its place

  testing::internal::CaptureStderr();
  LoadScoresFile(g);  // missing, and cannot be created
  LoadHistoryFile(g);
  // The history file is still read, and the new entry sits in memory ahead of the loaded one,
  // while the file keeps its old bytes and no scores file appears.
  AddHistoryEntry(g, 2, "-", "-", 5, 55);
  testing::internal::GetCapturedStderr();
  EXPECT_FALSE(fs::exists(File("tovrek10-sco")));
  EXPECT_EQ(g.records.History[2][1].Score[1], 55);
  EXPECT_EQ(g.records.History[2][1].Score[2], 44);
  EXPECT_EQ(Slurp(File("tovrek10-his")), std::string(his.begin(), his.end()));
}

}  // namespace
