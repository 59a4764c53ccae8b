/*
 * Tests LoadLayoutData through a Game whose fake platform is rooted at a temporary folder. With no
 * data file the load fails, names the file, creates nothing and keeps the built-in origins. A file
 * under a lowercase name is still found, and being all zeros it is refused at layout 1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/layout_catalogue.h"
#include "board/layout_loader.h"
#include "core/game.h"
#include "platform/fake_platform.h"
#include "support/temp_dir.h"
#include "ui/application.h"

namespace {

// Members are built in declaration order, so fake and app exist before g is constructed with them.
struct TestGame {
  explicit TestGame(const std::filesystem::path& folder)
      : fake(folder), app(std::make_unique<ui::VirtualClock>(), true), g(fake, app) {}
  platform::FakePlatform fake;
  ui::Application app;
  Game g;
};

TEST(LoadLayoutData, ReadsTheProgramFolderAndNeverCreatesTheFile) {
  TempDir dir;
  TestGame t(dir.path());
  InitLayoutNames(t.g);
  EXPECT_EQ(t.g.board.LayoutName[13], "Archway");

  testing::internal::CaptureStderr();
  EXPECT_FALSE(LoadLayoutData(t.g));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("TOVREK10.DAT"), std::string::npos) << err;
  // The failed load must not have written anything into the program folder.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  EXPECT_EQ(t.g.board.LayoutOffset[79], "3220");

  // Found whatever the case of its name; a damaged one is refused all the same.
  dir.Write("tovrek10.dat", std::string(kLayoutDataFileBytes, '\0'));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(LoadLayoutData(t.g));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("tovrek10.dat: layout 1 Apex"),
            std::string::npos);
}

}  // namespace
