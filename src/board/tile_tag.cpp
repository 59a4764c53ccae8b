/*
 * Reads and writes the fixed-width digit fields of a tile's tag. Each writer first pads or cuts
 * the tag to 7 characters with '0', so an empty tag becomes "0000000" before its field is
 * replaced. Each reader returns 0 for a field that is cut short or holds a non-digit.
 */
#include "board/tile_tag.h"

#include "core/two_digits.h"

namespace {

constexpr std::size_t kTagLength = 7;

// For example, "0712053" read at (2, 2) gives 12 and at (6, 1) gives 3; "07a2053" at (2, 2) gives
// 0.
int Field(std::string_view tag, std::size_t first, std::size_t length) {
  if (tag.size() < first + length) return 0;
  int value = 0;
  for (char c : tag.substr(first, length)) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

void Normalise(std::string& tag) {
  // For example, "07" becomes "0700000", and a longer tag keeps only its first 7 characters.
  if (tag.size() != kTagLength) tag.resize(kTagLength, '0');
}

}  // namespace

std::string UnplacedTileTag(int face) {
  return TwoDigits(face) + "00000";
}

void WriteTagPosition(std::string& tag, int col, int row, int layer) {
  Normalise(tag);
  // Only the last digit of the layer is written, so layer 12 would be stored as 2.
  tag.replace(2, 5, TwoDigits(col) + TwoDigits(row) + std::to_string(layer % 10));
}

void WriteTagFace(std::string& tag, int face) {
  Normalise(tag);
  tag.replace(0, 2, TwoDigits(face));
}

int TagFace(std::string_view tag) {
  return Field(tag, 0, 2);
}
int TagColumn(std::string_view tag) {
  return Field(tag, 2, 2);
}
int TagRow(std::string_view tag) {
  return Field(tag, 4, 2);
}
int TagLayer(std::string_view tag) {
  return Field(tag, 6, 1);
}
