// Step "chrome": every picture the windows hold (art/<control>.png), with
// contact sheets of the buttons and strips and mock-ups of the main window.
#include <atomic>

#include "art_files.h"
#include "asset_step.h"
#include "chrome.h"
#include "chrome_mock.h"
#include "contact_sheet.h"

namespace art {
namespace {

bool MakeChrome(const assetgen::AssetContext& ctx) {
  Pictures pics;
  DrawMainWindow(pics);  // first: the panels are painted over its bottom bar
  DrawGamePanels(pics);
  DrawNotesAndDigits(pics);
  DrawDialogs(pics);
  DrawSmallControls(pics);
  DrawSplash(pics);

  std::atomic<bool> ok{true};
  ParallelFor(int(pics.size()), [&](int i) {
    if (!SavePng(pics[i].picture, ControlPicture(ctx, pics[i].name))) ok = false;
  });

  std::vector<SheetItem> small, large;
  for (const auto& p : pics) {
    bool big = p.picture.width * p.picture.height > 100000;
    (big ? large : small).push_back({p.name, p.picture});
  }
  WriteContactSheet(small, 1000, 1.0, ctx.sheets_dir / "chrome_small.png");
  WriteContactSheet(large, 1400, 0.75, ctx.sheets_dir / "chrome_large.png");
  auto shots = MockScreens(pics);
  for (size_t i = 0; i < shots.size(); ++i)
    SavePng(shots[i], ctx.sheets_dir / ("mock_screen_" + std::to_string(i + 1) + ".png"));
  return ok;
}

assetgen::AssetStep chrome_step("chrome", 20, MakeChrome);

}  // namespace
}  // namespace art
