// Step "options": the options screen (picture file 76), its tile-set and
// background thumbnail strips (77, 78), the Wisdom letter sample (79), the
// name strips of the backgrounds and tile sets (86, 87), its two buttons and
// its three "SAMPLE" title bars. Painted from the same places table as the
// game's controls, so captions sit beside their radios and click areas.
#include <iostream>
#include <string>
#include <vector>

#include "art_files.h"
#include "asset_step.h"
#include "background_art.h"
#include "chrome.h"
#include "contact_sheet.h"
#include "tile_art.h"

namespace art {
namespace {

using namespace colours;
namespace os = places::options_screen;
using places::Place;

constexpr int kScreenW = 752, kScreenH = 552;
constexpr int kTileNameCells = 26, kBackNameCells = 38;

// Captions of the radios, left-aligned just right of the radio, centred in height.
void RadioCaption(Surface& s, const std::string& text, const Place& area, int radio_right) {
  const int width = area.right() - radio_right - 6;
  const int px = FitPx(text, Font::kDisplayBold, 14, width);
  Surface ink = TextInk(text, Font::kDisplayBold, px, kCream);
  const int y = area.top + (area.height - ink.height) / 2;
  Blit(s, Tinted(ink, WithAlpha(0xFF000000u, 0.75)), radio_right + 5, y + 1);
  Blit(s, ink, radio_right + 4, y);
}

// A thin gold rule with a diamond at each end, across a section's title row.
void Rule(Surface& s, int y) {
  Line(s, 24, y, kScreenW - 24, y, 1.2, WithAlpha(kGold, 0.6));
  for (double x : {20.0, kScreenW - 20.0})
    FillPolygon(s, {{x, y - 4.0}, {x + 4, double(y)}, {x, y + 4.0}, {x - 4, double(y)}}, kGold);
}

Surface ScreenPicture() {
  Surface s(kScreenW, kScreenH, kScreen);
  // The radios' own pictures stand on kScreen, so the plate stays flat inside.
  StrokeRoundRect(s, 2, 2, kScreenW - 4, kScreenH - 4, 10, 2.0, kGold);
  StrokeRoundRect(s, 6, 6, kScreenW - 12, kScreenH - 12, 7, 1.0, WithAlpha(kGoldDeep, 0.8));
  Caption(s, "OPTIONS", 26, kGoldLight, 120, 48);

  const char* types[] = {"FINESSE", "AGILITY", "WISDOM"};
  for (int i = 0; i < 3; ++i)
    RadioCaption(s, types[i], os::lblGameType(i), os::imgGameType(i).right());
  RadioCaption(s, "SOUND EFFECTS", os::lblOptSoundFX, os::imgOptSoundFX.right());
  RadioCaption(s, "MUSIC", os::lblOptMusic, os::imgOptMusic.right());

  Rule(s, 112);
  const char* tile_modes[] = {"TILE SET", "CYCLE", "RANDOM"};
  const char* back_modes[] = {"BACKGROUND", "CYCLE", "RANDOM"};
  for (int i = 0; i < 3; ++i) {
    RadioCaption(s, tile_modes[i], os::lblOptTileSet(i), os::imgOptTileSet(i).right());
    RadioCaption(s, back_modes[i], os::lblOptBackground(i), os::imgOptBackground(i).right());
  }
  PaintSlot(s, os::imgTileName, 1, kWell);
  PaintSlot(s, os::lblOptionsTileSet, 2, kWell);
  Rule(s, 276);
  PaintSlot(s, os::imgBackName, 1, kWell);
  PaintSlot(s, os::imgTileSetSample, 2, kWell);
  Rule(s, 500);
  PaintSlot(s, os::lblOptionsNote, 1, kWell);
  PaintSlot(s, os::imgButOptionsCancel, 2, kWell);
  PaintSlot(s, os::imgButOptionsAccept, 2, kWell);
  return s;
}

// One name of a strip: gold-cream text in a dark well of the cell's size.
void NameCell(Surface& strip, int top, int w, int h, const std::string& name) {
  Well(strip, 0.5, top + 0.5, w - 1, h - 1, 5, kWell, WithAlpha(kGoldLight, 0.35));
  const int px = FitPx(name, Font::kDisplayBold, h - 10, w - 14);
  Caption(strip, name, px, kGoldLight, w / 2.0, top + h / 2.0);
}

Surface NameStrip(const std::vector<std::string>& names, Place cell) {
  Surface s(cell.width, cell.height * int(names.size()), kScreen);
  for (size_t i = 0; i < names.size(); ++i)
    NameCell(s, int(i) * cell.height, cell.width, cell.height, names[i]);
  return s;
}

Surface TitleBar(const std::string& text) {
  Surface s(os::picSample1.width, os::picSample1.height, kScreen);
  Bevel(s, 0.5, 0.5, s.width - 1, s.height - 1, 6, kPanelTop, kPanelBottom,
        WithAlpha(kGoldLight, 0.6), WithAlpha(kGoldDeep, 0.9), 1.5);
  Caption(s, text, 17, kGoldLight, s.width / 2.0, s.height / 2.0);
  return s;
}

bool MakeOptionsScreen(const assetgen::AssetContext& ctx) {
  // 77: one tile of each set (its sample face), sets 1..12 above 13..24.
  const auto& sets = TileStyles();
  Surface tile_strip(12 * kTile, 2 * kTile, 0);
  for (size_t i = 0; i < sets.size(); ++i)
    Blit(tile_strip, DrawTile(sets[i], kSampleFace, TileState::kNormal), int(i % 12) * kTile,
         int(i / 12) * kTile);

  // 78: the backgrounds' thumbnails, drawn once by the backgrounds step.
  const auto thumbs_file = ControlPicture(ctx, "imgBackgrounds");
  const ui::Picture thumbs = ui::Picture::Load(thumbs_file);
  if (thumbs.empty() || thumbs.surface() == nullptr) {
    std::cerr << "options: " << thumbs_file.string() << " is missing (backgrounds step)\n";
    return false;
  }
  const Surface& back_strip = *thumbs.surface();

  // 79: the letter tiles that cover the tile-set strip while Wisdom is chosen.
  Surface letters(12 * kTile, 2 * kTile, 0);
  for (int f = 1; f <= 24; ++f)
    Blit(letters, DrawLetterTile(f, TileState::kNormal), ((f - 1) % 12) * kTile,
         ((f - 1) / 12) * kTile);

  std::vector<std::string> tile_names, back_names;
  for (const auto& t : sets) tile_names.push_back(t.name);
  tile_names.push_back("CYCLE EACH GAME");
  tile_names.push_back("RANDOM EACH GAME");
  for (const auto& b : BackgroundStyles()) back_names.push_back(b.name);
  back_names.push_back("CYCLE EACH GAME");
  back_names.push_back("RANDOM EACH GAME");
  if (int(tile_names.size()) != kTileNameCells || int(back_names.size()) != kBackNameCells) {
    std::cerr << "options: the name strips need " << kTileNameCells << " and " << kBackNameCells
              << " cells\n";
    return false;
  }
  const Surface tile_name_strip = NameStrip(tile_names, os::imgTileName);
  const Surface back_name_strip = NameStrip(back_names, os::imgBackName);

  const Surface screen = ScreenPicture();
  Pictures controls = {
      {"imgButOptionsCancel",
       PaintButton(screen, os::imgButOptionsCancel, "CANCEL", Tone::kLacquer, false)},
      {"imgButOptionsAccept",
       PaintButton(screen, os::imgButOptionsAccept, "ACCEPT", Tone::kJade, false)},
      {"picSample1", TitleBar("SAMPLE")},
      {"picSample2", TitleBar("SAMPLE")},
      {"picSample3", TitleBar("WISDOM TILE SET")},
  };

  bool ok = true;
  const std::pair<int, const Surface*> files[] = {
      {picture_file::kOptionsScreen, &screen},
      {picture_file::kTileSetStrip, &tile_strip},
      {picture_file::kBackgroundStrip, &back_strip},
      {picture_file::kWisdomSample, &letters},
      {picture_file::kBackgroundNames, &back_name_strip},
      {picture_file::kTileSetNames, &tile_name_strip},
  };
  for (const auto& [number, picture] : files)
    ok = SavePng(*picture, PictureFile(ctx, number)) && ok;
  for (const auto& c : controls) ok = SavePng(c.picture, ControlPicture(ctx, c.name)) && ok;

  std::vector<SheetItem> sheet = {{"76 options screen", screen},
                                  {"77 tile sets", tile_strip},
                                  {"79 letter sample", letters},
                                  {"86 background names", back_name_strip},
                                  {"87 tile-set names", tile_name_strip}};
  for (const auto& c : controls) sheet.push_back({c.name, c.picture});
  WriteContactSheet(sheet, 1600, 1.0, ctx.sheets_dir / "options_screen.png");
  return ok;
}

assetgen::AssetStep step("options", 30, MakeOptionsScreen);

}  // namespace
}  // namespace art
