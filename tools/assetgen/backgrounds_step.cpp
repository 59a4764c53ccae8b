// Step "backgrounds": the 36 board backgrounds (picture files 01..36) and the
// options screen's built-in strip of their thumbnails.
#include <atomic>
#include <vector>

#include "art_files.h"
#include "asset_step.h"
#include "background_art.h"
#include "contact_sheet.h"

namespace art {
namespace {

bool MakeBackgrounds(const assetgen::AssetContext& ctx) {
  const auto& styles = BackgroundStyles();
  std::vector<Surface> pictures(styles.size());
  std::atomic<bool> ok{true};
  ParallelFor(int(styles.size()), [&](int i) {
    pictures[i] = DrawBackground(styles[i], i + 1);
    if (!SavePng(pictures[i], PictureFile(ctx, picture_file::kFirstBackground + i))) ok = false;
  });

  // 12 thumbnails a row, background 12 r + c + 1 at column c, row r.
  Surface strip(720, 180, 0);
  for (size_t i = 0; i < pictures.size(); ++i)
    Blit(strip, BackgroundThumb(pictures[i]), int(i % 12) * 60, int(i / 12) * 60);
  ok = SavePng(strip, ControlPicture(ctx, "imgBackgrounds")) && ok;

  std::vector<SheetItem> items;
  for (size_t i = 0; i < pictures.size(); ++i)
    items.push_back({std::to_string(i + 1) + " " + styles[i].name, pictures[i]});
  WriteContactSheet(items, 1250, 0.25, ctx.sheets_dir / "backgrounds_all.png");
  // The top-left 720 x 120 of each is what the options screen samples.
  std::vector<SheetItem> samples;
  for (size_t i = 0; i < pictures.size(); ++i)
    samples.push_back({std::to_string(i + 1), Crop(pictures[i], {0, 0, 720, 120})});
  samples.push_back({"imgBackgrounds", strip});
  WriteContactSheet(samples, 1150, 0.5, ctx.sheets_dir / "backgrounds_samples.png");
  return ok;
}

assetgen::AssetStep backgrounds_step("backgrounds", 20, MakeBackgrounds);

}  // namespace
}  // namespace art
