// Step "tiles": the 24 tile sets (picture files 37..60), the Wisdom letter
// tiles (89), the sample strip of the options screen and the letter sample.
#include <atomic>
#include <vector>

#include "art_files.h"
#include "asset_step.h"
#include "contact_sheet.h"
#include "tile_art.h"

namespace art {
namespace {

constexpr int kLetterSampleFace = 23;  // "W"

bool MakeTiles(const assetgen::AssetContext& ctx) {
  const auto& styles = TileStyles();
  std::vector<Surface> sets(styles.size() + 1);
  std::atomic<bool> ok{true};
  ParallelFor(int(sets.size()), [&](int i) {
    bool letters = i == int(styles.size());
    sets[i] = letters ? DrawLetterSet() : DrawTileSet(styles[i]);
    if (!SavePng(sets[i], PictureFile(ctx, letters ? picture_file::kLetterTiles
                                                   : picture_file::kFirstTileSet + i)))
      ok = false;
  });

  Surface samples(12 * kTile, 2 * kTile, 0);
  for (size_t s = 0; s < styles.size(); ++s)
    Blit(samples, Crop(sets[s], {(kSampleFace - 1) * kTile, 0, kTile, kTile}), int(s % 12) * kTile,
         int(s / 12) * kTile);
  const Surface letter_sample = DrawLetterTile(kLetterSampleFace, TileState::kNormal);
  ok = SavePng(samples, ControlPicture(ctx, "clpTileSample")) && ok;
  ok = SavePng(letter_sample, ControlPicture(ctx, "imgWisdomTile")) && ok;

  // Four sets to a page at full size, then every set at half size on one page.
  std::vector<SheetItem> all;
  for (size_t i = 0; i < sets.size(); ++i) {
    std::string label = i < styles.size() ? std::to_string(37 + i) + " " + styles[i].name
                                          : std::string("89 Letters");
    all.push_back({label, sets[i]});
  }
  // The first four sets and the letters at full size, for a close look.
  std::vector<SheetItem> detail(all.begin(), all.begin() + 4);
  detail.push_back(all.back());
  detail.push_back({"clpTileSample", samples});
  detail.push_back({"imgWisdomTile", letter_sample});
  WriteContactSheet(detail, 1500, 1.0, ctx.sheets_dir / "tiles_detail.png");
  WriteContactSheet(all, 1900, 0.5, ctx.sheets_dir / "tiles_all.png");
  return ok;
}

assetgen::AssetStep tiles_step("tiles", 20, MakeTiles);

}  // namespace
}  // namespace art
