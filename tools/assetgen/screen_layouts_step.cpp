// Step "layouts screen": the layout chooser's own picture (picture file 84)
// and its OK button. The picture shows at the foot behind the mode buttons
// and group buttons, and, where the thumbnail sheet is hidden in random
// mode, the captions of the six random-layout radios.
#include <array>

#include "art_files.h"
#include "asset_step.h"
#include "chrome.h"

namespace art {
namespace {

using namespace colours;
namespace lc = places::layout_chooser;
using places::Place;

constexpr std::array<const char*, 6> kModeCaptions = {"ANY LAYOUT",       "72-TILE LAYOUTS",
                                                      "144-TILE LAYOUTS", "216-TILE LAYOUTS",
                                                      "288-TILE LAYOUTS", "MARKED GROUPS ONLY"};

void LeftCaption(Surface& s, const std::string& text, int px, Argb fill, double x, double cy) {
  Surface shadow = TextInk(text, Font::kDisplayBold, px, WithAlpha(0xFF000000u, 0.75));
  Surface ink = TextInk(text, Font::kDisplayBold, px, fill);
  const int top = int(cy - ink.height / 2.0 + 0.5);
  Blit(s, shadow, int(x) + 1, top + 1);
  Blit(s, ink, int(x), top);
}

Surface LayoutsScreen() {
  const Place& screen = places::main_window::fullScreen;
  Surface s(screen.width, screen.height, kScreen);
  // The frame: a gold rim round the whole screen and a rule over the foot.
  StrokeRoundRect(s, 1.5, 1.5, screen.width - 3, screen.height - 3, 8, 1.5, kGold);
  StrokeRoundRect(s, 4.5, 4.5, screen.width - 9, screen.height - 9, 6, 1, WithAlpha(kGold, 0.35));
  const double rule_y = lc::picThumbs.height + 14;
  Line(s, 24, rule_y, screen.width - 24, rule_y, 1.2, WithAlpha(kGold, 0.7));
  for (double x : {18.0, screen.width - 18.0})
    FillPolygon(s, {{x, rule_y - 4}, {x + 4, rule_y}, {x, rule_y + 4}, {x - 4, rule_y}}, kGold);

  // Foot: a caption over the group buttons.
  const Place first = lc::imgButGroups(0), last = lc::imgButGroups(9);
  Caption(s, "LAYOUT GROUPS", 13, kGoldLight, (first.left + last.right()) / 2.0, first.top - 9);

  // Random mode: a gold-ruled box round the six radios, their captions and OK.
  const Place top_radio = lc::lblOptRandom(0);
  const double box_x = top_radio.left - 40, box_w = top_radio.width + 80;
  const double box_y = top_radio.top - 86, box_h = lc::imgRandomOk.bottom() + 26 - box_y;
  FillRoundRect(s, box_x + 2, box_y + 3, box_w, box_h, 10, WithAlpha(0xFF000000u, 0.35));
  FillRoundRect(s, box_x, box_y, box_w, box_h, 10, kScreen);
  StrokeRoundRect(s, box_x, box_y, box_w, box_h, 10, 1.5, kGold);
  const double cx = box_x + box_w / 2;
  const TextStyle hint{Font::kDisplay, 13, kCream, WithAlpha(0xFF000000u, 0.7)};
  Caption(s, "RANDOM LAYOUT", 22, kGoldLight, cx, box_y + 28);
  TextCentered(s, "Each new game deals", hint, cx, box_y + 52);
  TextCentered(s, "a layout drawn from:", hint, cx, box_y + 68);
  for (size_t k = 0; k < kModeCaptions.size(); ++k) {
    const Place radio = lc::imgOptRandomLayout[k];
    LeftCaption(s, kModeCaptions[k], 14, kCream, radio.right() + 8, radio.top + radio.height / 2.0);
  }
  PaintSlot(s, lc::imgRandomOk, 2, kWell);
  return s;
}

bool MakeLayoutsScreen(const assetgen::AssetContext& ctx) {
  Surface screen = LayoutsScreen();
  Surface ok = PaintButton(screen, lc::imgRandomOk, "OK", Tone::kJade, false);
  bool saved = SavePng(screen, PictureFile(ctx, picture_file::kLayoutsScreen));
  saved = SavePng(ok, ControlPicture(ctx, "imgRandomOk")) && saved;
  return saved;
}

assetgen::AssetStep step("layouts screen", 30, MakeLayoutsScreen);

}  // namespace
}  // namespace art
