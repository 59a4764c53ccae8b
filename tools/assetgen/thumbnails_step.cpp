// Step "thumbnails": the layout chooser's ten sheets (picture files 61..70),
// drawn from the layout data itself: the built-in layouts from their runs,
// the others from the compiled TOVREK10.DAT, so a sheet never disagrees with
// the board it promises.
#include <algorithm>
#include <atomic>
#include <cstdio>

#include "art_files.h"
#include "asset_step.h"
#include "board/layout_catalogue.h"
#include "board/layout_positions.h"
#include "chrome.h"
#include "contact_sheet.h"
#include "platform/files.h"

namespace art {
namespace {

namespace lc = places::layout_chooser;
using namespace colours;

// The sheet's size comes from the chooser's picture place, so the drawn sheet has the dimensions
// the screen lays out.
constexpr int kSheetW = lc::picThumbs.width, kSheetH = lc::picThumbs.height;
// Inside each click area, clear of the 4-pixel cursor frame that stands 2 pixels in.
constexpr int kInset = 8;
// Height kept free at the bottom of each card for the layout's name; the tile area shrinks by it
// plus two pixels.
constexpr int kNameH = 15;

// Layers from deep to light, so every layer of a stack shows.
Argb LayerColour(int layer) {
  static const Argb kLayers[] = {Hex(0xB89A6A), Hex(0xD8BE86), Hex(0xECD9A4), Hex(0xF6EAC4),
                                 Hex(0xFFF6DE), Hex(0xFFFFF4), Hex(0xFFFFFF)};
  // Layer 1 takes the deepest colour; the clamp sends layers above 7 to the lightest, so layer 9
  // reads index 6.
  return kLayers[std::clamp(layer - 1, 0, 6)];
}

// Draws one card: a shadow, a gradient body, a gold outline, the name, then the layout's tiles
// scaled into the space above the name. A layout with no tile on layer 1 or higher shows only its
// card and name.
void Thumbnail(Surface& sheet, const LayoutCatalogue& cat, int layout, places::Place area) {
  // The card.
  FillRoundRect(sheet, area.left + 1, area.top + 2, area.width - 1, area.height - 1, 7,
                WithAlpha(0xFF000000u, 0.5));
  FillRoundRect(sheet, area.left, area.top, area.width - 1, area.height - 1, 7,
                [&](double, double y) {
                  return Mix(Hex(0x2C3650), Hex(0x161B2A), (y - area.top) / area.height);
                });
  StrokeRoundRect(sheet, area.left, area.top, area.width - 1, area.height - 1, 7, 1,
                  WithAlpha(kGold, 0.6));

  // The name is centred in its strip: half the strip's height up from the inset at the card's
  // bottom.
  const auto name_y = area.bottom() - kInset - kNameH / 2.0;
  Caption(sheet, cat.LayoutName[layout], 14, kCream, area.left + area.width / 2.0, name_y);

  std::vector<TilePos> tiles = LayoutPositions(cat, layout);
  // Tiles below layer 1 are dropped before the bounds are taken, so they neither draw nor widen
  // the box.
  std::erase_if(tiles, [](const TilePos& t) { return t.layer < 1; });
  if (tiles.empty()) return;
  const BoardOrigin origin = ParseLayoutOffset(cat.LayoutOffset[layout]);
  // The box starts inverted at plus and minus 2^20, so the first tile sets both ends; adding
  // kTileSpan makes it cover each tile's whole square.
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -x0, y1 = -y0;
  for (const auto& t : tiles) {
    int l = TileLeft(origin, t.col, t.layer), tp = TileTop(origin, t.row, t.layer);
    x0 = std::min(x0, l), y0 = std::min(y0, tp);
    x1 = std::max(x1, l + kTileSpan), y1 = std::max(y1, tp + kTileSpan);
  }
  const double room_w = area.width - 2 * kInset, room_h = area.height - 2 * kInset - kNameH - 2;
  // The scale fits both directions and is capped at 0.22 so small layouts are not blown up: a 400
  // by 300 box in 100 by 60 of room gives min(0.25, 0.2, 0.22) = 0.2.
  const double scale = std::min({room_w / (x1 - x0), room_h / (y1 - y0), 0.22});
  // The offsets centre the scaled box in the room.
  const double ox = area.left + kInset + (room_w - (x1 - x0) * scale) / 2;
  const double oy = area.top + kInset + (room_h - (y1 - y0) * scale) / 2;
  // Bottom layer first, as the board places them: later tiles cover earlier ones.
  std::stable_sort(tiles.begin(), tiles.end(),
                   [](const TilePos& a, const TilePos& b) { return a.layer < b.layer; });
  const double side = kTileSpan * scale;
  // Each tile is three squares: a darker copy one pixel left and one down, a dark outline, then
  // the layer colour inset by one pixel.
  for (const auto& t : tiles) {
    double x = ox + (TileLeft(origin, t.col, t.layer) - x0) * scale;
    double y = oy + (TileTop(origin, t.row, t.layer) - y0) * scale;
    Argb c = LayerColour(t.layer);
    FillRect(sheet,
             {int(std::lround(x)) - 1, int(std::lround(y)) + 1, int(std::lround(side)),
              int(std::lround(side))},
             Darken(c, 0.55));
    FillRect(
        sheet,
        {int(std::lround(x)), int(std::lround(y)), int(std::lround(side)), int(std::lround(side))},
        Hex(0x3A2C18));
    FillRect(sheet,
             {int(std::lround(x)) + 1, int(std::lround(y)) + 1, int(std::lround(side)) - 2,
              int(std::lround(side)) - 2},
             c);
  }
}

Surface Sheet(const LayoutCatalogue& cat, int group) {
  Surface s(kSheetW, kSheetH, 0);
  GradientRect(s, {0, 0, kSheetW, kSheetH}, kScreen, Darken(kScreen, 0.35));
  // Group g fills its twelve click areas with layouts 12g + 1 to 12g + 12; group 3 shows 37 to 48.
  for (int i = 0; i < 12; ++i) Thumbnail(s, cat, 12 * group + i + 1, lc::lblThumbs(i));
  // The count shown is that of the group's first layout.
  const int tiles = LayoutTileCount(12 * group + 1);
  const int last = lc::lblThumbs(11).bottom();
  Caption(s, "GROUP " + std::to_string(group) + "  \xC2\xB7  " + std::to_string(tiles) + " TILES",
          15, WithAlpha(kGold, 0.9), kSheetW / 2.0, (last + kSheetH) / 2.0);
  return s;
}

// A failed read or decode of the layout data only warns, and the sheets still draw the built-in
// layouts. The step fails only when a PNG cannot be saved.
bool MakeThumbnails(const assetgen::AssetContext& ctx) {
  LayoutCatalogue cat;
  InitLayoutNames(cat);
  FillLayoutOffsets(cat);
  const auto file = ctx.out_dir / "TOVREK10.DAT";
  const auto bytes = platform::ReadWholeFile(file, kLayoutDataFileBytes);
  if (!bytes || !DecodeLayoutData(*bytes, cat)) {
    std::fprintf(stderr, "assetgen: thumbnails: cannot read %s; only the built-in layouts show\n",
                 file.c_str());
  }
  // The sheets are sized first, so each parallel task writes only its own slot; ok is atomic
  // because several tasks may clear it at once.
  std::vector<Surface> sheets(10);
  std::atomic<bool> ok{true};
  ParallelFor(10, [&](int g) {
    sheets[g] = Sheet(cat, g);
    if (!SavePng(sheets[g], PictureFile(ctx, picture_file::kFirstThumbSheet + g))) ok = false;
  });
  std::vector<SheetItem> items;
  for (int g = 0; g < 10; ++g) items.push_back({std::to_string(61 + g), sheets[g]});
  WriteContactSheet(items, 1600, 0.5, ctx.sheets_dir / "thumbnails_all.png");
  return ok;
}

assetgen::AssetStep thumbnails_step("thumbnails", 30, MakeThumbnails);

}  // namespace
}  // namespace art
