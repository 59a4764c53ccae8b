/*
 * Lays pictures out in rows on one grey page, each under its label, and saves the page as a PNG.
 * Every item is measured and, when scale is not 1, resized in a first pass that records a position
 * for it and grows the page size. A second pass paints the labels, a checker under each picture
 * and the pictures.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <cmath>

namespace art {

bool WriteContactSheet(const std::vector<SheetItem>& items, int page_width, double scale,
                       const std::filesystem::path& file) {
  constexpr int kGap = 12, kLabel = 16;
  const TextStyle st{Font::kSansBold, 10, Hex(0x101010)};
  struct Spot {
    Surface shown, label;
    int x, y;
  };
  std::vector<Spot> spots;
  int x = kGap, y = kGap, row_h = 0, width = 0;
  for (const auto& it : items) {
    int w = std::max(1, int(std::lround(it.picture.width * scale)));
    int h = std::max(1, int(std::lround(it.picture.height * scale)));
    Surface label = TextInk(it.label, st.font, st.px, st.fill);
    int cell_w = std::max(w, label.width);
    // A cell moves to a new row only if it is not already first in its row, so a cell wider than
    // the page still gets a row of its own. Example: page_width 200 with a first cell of 150
    // leaves x at 174, and a 50-wide cell needs 174+50+12 = 236 > 200, so it wraps.
    if (x > kGap && x + cell_w + kGap > page_width) x = kGap, y += row_h + kGap, row_h = 0;
    spots.push_back({scale == 1.0 ? it.picture : Scale(it.picture, w, h), label, x, y});
    x += cell_w + kGap;
    width = std::max(width, x);
    row_h = std::max(row_h, h + kLabel);
  }
  Surface page(std::max(width, 2 * kGap), y + row_h + kGap, Hex(0x808080));
  for (const auto& s : spots) {
    // TextInk crops to the ink, so the label's bottom sits 3 px above the picture whatever its
    // height.
    Blit(page, s.label, s.x, s.y + (kLabel - 3 - s.label.height));
    // A checker behind each picture shows any transparency.
    for (int j = 0; j < s.shown.height; ++j)
      for (int k = 0; k < s.shown.width; ++k)
        page.at(s.x + k, s.y + kLabel + j) = ((j / 8 + k / 8) % 2) ? Hex(0x9A9A9A) : Hex(0x6A6A6A);
    Blit(page, s.shown, s.x, s.y + kLabel);
  }
  return SavePng(page, file);
}

}  // namespace art
