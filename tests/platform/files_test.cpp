/*
 * Tests the platform file helpers against real files in a temporary folder. Game names with either
 * slash, any letter case and an optional leading separator resolve to files under the game folder,
 * and names that climb out of it or point at a folder do not resolve. Saves replace a file as a
 * whole through a temporary name beside it, are not diverted by links or leftovers at either name,
 * and report the system's reason when they fail. Reads accept only regular files and refuse
 * oversized ones from their size alone. The Xft.dpi parser and FakePlatform's display-mode
 * counters are also checked.
 */
#include "platform/files.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/dpi.h"
#include "platform/fake_platform.h"
#include "support/temp_dir.h"

namespace {

// Each spelling must resolve to the path the file was created at. For example,
// "\data\tovrek10.d07" finds DATA/TOVREK10.D07, and a name given with no leading separator works
// too.
TEST(ResolveGamePath, FindsFilesWhateverTheCase) {
  TempDir dir;
  auto pic = dir.Write("DATA/TOVREK10.D07", "x");
  auto cnf = dir.Write("tovrek10-cnf", "y");
  struct Case {
    const char* name;
    std::filesystem::path want;
  } cases[] = {
      {"\\DATA\\TOVREK10.D07", pic}, {"\\data\\tovrek10.d07", pic}, {"/Data/Tovrek10.D07", pic},
      {"\\TOVREK10-CNF", cnf},       {"tovrek10-cnf", cnf},
  };
  for (const auto& c : cases) {
    auto got = platform::ResolveGamePath(dir.path(), c.name);
    ASSERT_TRUE(got) << c.name;
    EXPECT_EQ(*got, c.want) << c.name;
  }
}

TEST(ResolveGamePath, RefusesMissingFilesFoldersAndEscapes) {
  TempDir dir;
  dir.Write("DATA/x", "x");
  // A real file is planted beside the game folder, so the ".." case fails because of the escape
  // and not because the file is missing.
  dir.Write("../outside-quendric", "x");
  for (const char* name : {"\\DATA\\TOVREK10.D08", "\\DATA", "\\..\\outside-quendric", "", "\\"}) {
    EXPECT_FALSE(platform::ResolveGamePath(dir.path(), name)) << name;
  }
  // The planted file lies outside the TempDir, so it has to be removed by hand.
  std::filesystem::remove(dir.path().parent_path() / "outside-quendric");
}

// An existing file keeps its on-disk case; a file that does not exist yet takes the requested
// name's case under the game folder.
TEST(GamePathForWriting, KeepsTheCaseOfAnExistingFile) {
  TempDir dir;
  auto existing = dir.Write("TOVREK10-SCO", "x");
  EXPECT_EQ(platform::GamePathForWriting(dir.path(), "\\tovrek10-sco"), existing);
  EXPECT_EQ(platform::GamePathForWriting(dir.path(), "\\tovrek10-his"),
            dir.path() / "tovrek10-his");
}

TEST(WriteFileAtomic, ReplacesTheFileWholeAndKeepsItOnFailure) {
  TempDir dir;
  auto file = dir.path() / "tovrek10-his";
  std::vector<std::uint8_t> first = {1, 2, 3}, second = {4, 5};
  ASSERT_TRUE(platform::WriteFileAtomicReal(file, first));
  ASSERT_TRUE(platform::WriteFileAtomicReal(file, second));
  // The 2-byte second save fully replaces the 3-byte first one, with no third byte left over.
  EXPECT_EQ(Slurp(file), std::string("\x04\x05", 2));

  platform::FakePlatform fake(dir.path());
  // Only the next write fails: the call after the failing one goes through.
  fake.fail_writes = 1;
  EXPECT_FALSE(fake.WriteFileAtomic(file, first));
  EXPECT_EQ(Slurp(file), std::string("\x04\x05", 2));
  EXPECT_TRUE(fake.WriteFileAtomic(file, first));
  EXPECT_EQ(Slurp(file), std::string("\x01\x02\x03", 3));

  if (geteuid() != 0) {  // root writes anywhere, so a read-only folder proves nothing
    // Read and exec but no write permission on the folder, so no temporary file can be created
    // there; the old 3 bytes must survive the failed save.
    std::filesystem::permissions(
        dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(platform::WriteFileAtomicReal(file, second));
    EXPECT_EQ(Slurp(file), std::string("\x01\x02\x03", 3));
  }
}

// In every setup the save must succeed, leave the outside file untouched, leave the record file a
// regular file holding "new", and leave nothing at the temporary name.
TEST(WriteFileAtomic, NeverWritesThroughALinkOrAStaleFileLeftInTheFolder) {
  namespace fs = std::filesystem;
  enum Kind { kSymlink, kHardLink, kStale };
  struct Case {
    const char* name;  // what stands in the folder before the save
    Kind kind;
  } cases[] = {
      {"tovrek10-his.tmp", kSymlink},  // a link at the temporary name
      {"tovrek10-his.tmp", kHardLink},
      {"tovrek10-his.tmp", kStale},  // left by a crash, longer than the new file
      {"tovrek10-his", kSymlink},    // the record file itself a link
  };
  for (const auto& c : cases) {
    TempDir folder, outside;
    const fs::path secret = outside.Write("secret", "the player's other file");
    const fs::path file = folder.path() / "tovrek10-his";
    folder.Write("tovrek10-his", "old");
    const fs::path planted = folder.path() / c.name;
    // Clears the name first so the link calls can create it, including the case where it replaces
    // the "old" record file just written.
    fs::remove(planted);
    if (c.kind == kSymlink) fs::create_symlink(secret, planted);
    if (c.kind == kHardLink) fs::create_hard_link(secret, planted);
    // The stale file is longer than "new", so a save that reused it in place without truncating
    // would leave its tail behind.
    if (c.kind == kStale) folder.Write(c.name, "a stale temporary file, longer than the new one");

    std::string error;
    ASSERT_TRUE(
        platform::WriteFileAtomicReal(file, std::vector<std::uint8_t>{'n', 'e', 'w'}, &error))
        << c.name << " " << error;
    EXPECT_EQ(Slurp(secret), "the player's other file") << c.name;
    EXPECT_FALSE(fs::is_symlink(file)) << c.name;
    EXPECT_EQ(Slurp(file), "new") << c.name;
    // symlink_status also catches a dangling link left at the temporary name, which exists() on
    // the target would miss.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder.path() / "tovrek10-his.tmp"))) << c.name;
  }
}

// A non-empty folder standing at the temporary name makes the save fail. The error must carry the
// system's reason, the same text must also reach stderr, and the target must never be created.
TEST(WriteFileAtomic, SaysWhyItFailed) {
  TempDir dir;
  const auto file = dir.path() / "tovrek10-sco";
  std::filesystem::create_directories(dir.path() / "tovrek10-sco.tmp" / "inside");
  std::string error;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(platform::WriteFileAtomicReal(file, std::vector<std::uint8_t>{1}, &error));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(error.find("Is a directory"), std::string::npos) << error;
  EXPECT_NE(err.find(error), std::string::npos) << err;
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(ReadWholeFile, ReadsRegularFilesOnlyWithoutBlocking) {
  TempDir dir;
  // The embedded NUL makes the 3-byte length count, not a C-string length, and the 3-byte bound
  // equals the size, so it is accepted.
  const auto file = dir.Write("tovrek10-his", std::string("a\0b", 3));
  ASSERT_TRUE(platform::ReadWholeFile(file, 3));
  EXPECT_EQ(platform::ReadWholeFile(file, 3)->size(), 3u);
  std::filesystem::create_directories(dir.path() / "folder");
  ASSERT_EQ(::mkfifo((dir.path() / "pipe").c_str(), 0644), 0);
  // A FIFO with no writer would hang a blocking open, so the test finishing at all shows the pipe
  // is refused without waiting.
  for (const char* name : {"folder", "pipe", "missing"}) {
    EXPECT_FALSE(platform::ReadWholeFile(dir.path() / name, 100)) << name;
  }
}

TEST(ReadWholeFile, RefusesAFileOverItsBoundBeforeReadingIt) {
  TempDir dir;
  const auto file = dir.path() / "tovrek10-his";
  struct rusage before {};
  ::getrusage(RUSAGE_SELF, &before);
  struct Case {
    std::uintmax_t size, bound;
    bool read;
  } cases[] = {{100, 100, true}, {101, 100, false}, {std::uintmax_t(4) << 30, 100000, false}};
  for (const auto& c : cases) {
    // Resizing the freshly written empty file makes it sparse, so even the 4 GiB case takes no
    // real disk space.
    std::filesystem::resize_file(dir.Write("tovrek10-his", ""), c.size);  // sparse
    std::string error;
    const auto bytes = platform::ReadWholeFile(file, c.bound, &error);
    EXPECT_EQ(bytes.has_value(), c.read) << c.size;
    if (bytes) {
      EXPECT_EQ(bytes->size(), c.size);
    } else {
      // A refusal names the size, e.g. "101 bytes".
      EXPECT_NE(error.find(std::to_string(c.size) + " bytes"), std::string::npos) << error;
    }
  }
  // The 4 GB file was refused on its size alone: memory never grew for it.
  struct rusage after {};
  ::getrusage(RUSAGE_SELF, &after);
  // ru_maxrss is the peak resident size in kilobytes on Linux; growth under 64 MiB is far below
  // the 4 GiB that reading the file would take.
  EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024) << "kilobytes";
}

// Only a clean number after "Xft.dpi:" is used. Trailing letters, a negative value, nan, inf, a
// missing resource, an empty string or null all give 96, and "96.4" also yields 96.
TEST(ParseXftDpi, ReadsTheResourceOrFallsBackTo96) {
  struct Case {
    const char* resources;
    int want;
  } cases[] = {
      {"Xft.dpi:\t120\n", 120},
      {"Xft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", 144},
      {"Xft.dpi: 96.4\n", 96},
      {"Xft.antialias:\t1\n", 96},
      {"Xft.dpi:\tlarge\n", 96},
      {"Xft.dpi:\t120abc\n", 96},
      {"Xft.dpi:\t-5\n", 96},
      {"Xft.dpi:\tnan\n", 96},
      {"Xft.dpi:\tinf\n", 96},
      {"", 96},
      {nullptr, 96},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::ParseXftDpi(c.resources), c.want) << (c.resources ? c.resources : "null");
  }
}

// A second set while already set and a second restore while already restored are not counted.
TEST(FakePlatform, DisplayModeCallsAreIdempotent) {
  TempDir dir;
  platform::FakePlatform fake(dir.path());
  fake.SetGameDisplayMode();
  fake.SetGameDisplayMode();
  fake.RestoreDesktopDisplayMode();
  fake.RestoreDesktopDisplayMode();
  EXPECT_EQ(fake.set_mode_calls, 1);
  EXPECT_EQ(fake.restore_mode_calls, 1);
}

}  // namespace
