/*
 * Holds the catalogue's fixed layout names and board origins, and maps a layout number to its
 * size, group and slice of the four position tables, which store three int16 values per tile. The
 * tables mirror the layout data file in four blocks, for the 72-, 144-, 216- and 288-tile layouts,
 * and each table carries an unused element 0 so that a layout's elements count from 1. Loading
 * reads the whole file and decodes it, low byte first, into a scratch catalogue. It then validates
 * every layout that is not built in, and only after that moves the tables in. Any failure leaves
 * zeroed tables and a message on stderr.
 */
#include "board/layout_catalogue.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <type_traits>

#include "board/builtin_layouts.h"
#include "board/layout_positions.h"
#include "board/layout_validate.h"
#include "platform/files.h"
#include "shell/game.h"

namespace {

// Indexed by layout number, with an empty entry 0 so that kNames[1] belongs to layout 1;
// InitLayoutNames copies every entry, including entry 0.
constexpr std::array<std::string_view, kLayoutCount + 1> kNames = {
    "",        "Apex",     "Bottles", "Comet",   "Flat",    "NY",      "Plants",   "Smile",
    "Spill",   "Street",   "Totem",   "Trumpet", "Well",    "Archway", "Arena",    "Balance",
    "Binded",  "Blitz",    "Blocked", "Bridges", "Canopy",  "Cascade", "Castle",   "Clasp",
    "Colony",  "Columns",  "Cone",    "Core",    "Crest",   "Curls",   "Diamonds", "Echo",
    "Explode", "Fence",    "Field",   "Framed",  "Garden",  "Grid",    "Guarded",  "Harvest",
    "Heart",   "Links",    "Locks",   "Matrix",  "Maze",    "Mesh",    "Moth",     "Pillar",
    "Pool",    "Pyramids", "Ramps",   "Rescue",  "Rings",   "Ruins",   "Sailing",  "Scorpion",
    "Shapes",  "Snake",    "Spikes",  "Spire",   "Stars",   "Station", "Tears",    "Token",
    "Towers",  "Trapped",  "Triplet", "Twist",   "Village", "Wall",    "Wave",     "Weave",
    "Worship", "Braced",   "Breaker", "Brick",   "Bundle",  "Caged",   "Capped",   "Circles",
    "Closure", "Covered",  "Crane",   "Cube",    "Dam",     "Diverse", "Dome",     "Factory",
    "Fissure", "Growth",   "Hang",    "Hidden",  "Mold",    "Fungi",   "Noise",    "Passage",
    "Puzzle",  "Reflect",  "Rubble",  "Spiral",  "Stacks",  "Stage",   "Steps",    "Storage",
    "Strange", "Temple",   "Twelve",  "Wafers",  "Web",     "Barrier", "Bars",     "Bell",
    "Boxes",   "Chest",    "City",    "Connect", "Gadget",  "Hexagon", "Rough",    "Terrace",
    "Triangle"};

// Chosen so that every layout sits centred on the 752-pixel-wide board.
constexpr std::array<std::string_view, kLayoutCount + 1> kOrigins = {
    "",     "1127", "1227", "0827", "1427", "1127", "1125", "1125", "1125", "0925", "0925",
    "0915", "1125", "0628", "0330", "1130", "2441", "0928", "1130", "0927", "0625", "1125",
    "0630", "0925", "0628", "1228", "1225", "0930", "0830", "0630", "0927", "0629", "0725",
    "0927", "0927", "1126", "0927", "0925", "0922", "0930", "0927", "1228", "0643", "0635",
    "1125", "0927", "0935", "0935", "0628", "0628", "0928", "0928", "0930", "0630", "0625",
    "0630", "1540", "0930", "1230", "0927", "0628", "0827", "0630", "0928", "0624", "0928",
    "0932", "0628", "0630", "0728", "1530", "0830", "0630", "0631", "0829", "0930", "0830",
    "0828", "0928", "3220", "0630", "0629", "0629", "1429", "1427", "0630", "0630", "0630",
    "0828", "0630", "0640", "0330", "0829", "0330", "0324", "1130", "0328", "0618", "0730",
    "0630", "2030", "0628", "1128", "1128", "0630", "0930", "0630", "0330", "0630", "0316",
    "0326", "0630", "0730", "0930", "1430", "0430", "0530", "0728", "0328", "0328", "0530"};

// LoadLayoutData looks this up under the program folder with a leading backslash, and uses it bare
// to name the file in its failure message.
constexpr const char* kDataFileName = "TOVREK10.DAT";

// Layout numbers run from 1 to kLayoutCount; for anything else, layout 0 included, the layout
// lookups below return 0, an empty view or an empty span.
bool ValidLayout(int layout) {
  return layout >= 1 && layout <= kLayoutCount;
}

// Returns the value of exactly two decimal digits, so "27" gives 27. Any other length or character
// gives -1, which ParseLayoutOffset treats as failure.
int TwoDigits(std::string_view s) {
  if (s.size() != 2 || s[0] < '0' || s[0] > '9' || s[1] < '0' || s[1] > '9') return -1;
  return (s[0] - '0') * 10 + (s[1] - '0');
}

// Group 0 holds the 72-tile layouts, groups 1 to 5 the 144-tile ones, groups 6 to 8 the 216-tile
// ones and any higher group the 288-tile ones; LayoutTileCount and LayoutFirstElement use the same
// cut points.
template <typename Catalogue>
auto& GroupTable(Catalogue& cat, int group) {
  if (group == 0) return cat.LayoutData72;
  if (group <= 5) return cat.LayoutData144;
  if (group <= 8) return cat.LayoutData216;
  return cat.LayoutData288;
}

// Takes the 3 x tile-count elements of one layout from its group's table. An invalid layout, or a
// table too short for the slice (such as one not yet sized by ClearLayoutData), gives an empty
// span instead of reading out of range.
template <typename Element, typename Catalogue>
std::span<Element> TriplesOf(Catalogue& cat, int layout) {
  if (!ValidLayout(layout)) return {};
  auto& table = GroupTable(cat, GetLayoutGroup(layout));
  const std::size_t first = static_cast<std::size_t>(LayoutFirstElement(layout));
  const std::size_t count = 3 * static_cast<std::size_t>(LayoutTileCount(layout));
  if (table.size() < first + count) return {};
  return std::span<Element>(table).subspan(first, count);
}

// The four tables in file order, each without its element 0.
template <typename Catalogue>
auto FileBlocks(Catalogue& cat) {
  using Span = std::conditional_t<std::is_const_v<Catalogue>, std::span<const std::int16_t>,
                                  std::span<std::int16_t>>;
  // Dropping element 0 leaves each span exactly the block stored in the file, so decode and encode
  // walk the same four ranges in the same order.
  return std::array<Span, 4>{Span(cat.LayoutData72).subspan(1), Span(cat.LayoutData144).subspan(1),
                             Span(cat.LayoutData216).subspan(1),
                             Span(cat.LayoutData288).subspan(1)};
}

// Decode writes through the file spans and encode reads them, so both need each table at its full
// size: the count plus the unused element 0.
bool TablesHaveFileSize(const LayoutCatalogue& cat) {
  return cat.LayoutData72.size() == kLayoutData72Count + 1 &&
         cat.LayoutData144.size() == kLayoutData144Count + 1 &&
         cat.LayoutData216.size() == kLayoutData216Count + 1 &&
         cat.LayoutData288.size() == kLayoutData288Count + 1;
}

// Prints the file and the reason on stderr and, when the caller passed a string, also hands the
// same line back through it.
void ReportLoadFailure(const std::filesystem::path& file, const std::string& reason,
                       std::string* why) {
  const std::string line = file.string() + ": " + reason;
  std::fprintf(stderr, "%s\n", line.c_str());
  if (why) *why = line;
}

}  // namespace

// Twelve layouts make a group: layouts 1 to 12 give group 0, layouts 13 to 24 give group 1, and
// layout 109 gives (109 - 1) / 12 = 9, a 288-tile group.
int GetLayoutGroup(int layout) {
  return ValidLayout(layout) ? (layout - 1) / 12 : 0;
}

int LayoutTileCount(int layout) {
  if (!ValidLayout(layout)) return 0;
  const int group = GetLayoutGroup(layout);
  if (group == 0) return 72;
  if (group <= 5) return 144;
  if (group <= 8) return 216;
  return 288;
}

// The class boundaries fall at the same numbers as the tile-count groups: 1 to 12, 13 to 72, 73 to
// 108, then the rest.
int LayoutClass(int layout) {
  if (!ValidLayout(layout)) return 0;
  if (layout <= 12) return 1;
  if (layout <= 72) return 2;
  if (layout <= 108) return 3;
  return 4;
}

void InitLayoutNames(LayoutCatalogue& cat) {
  for (int i = 0; i <= kLayoutCount; ++i) cat.LayoutName[i] = kNames[i];
}

std::string_view LayoutOrigin(int layout) {
  return ValidLayout(layout) ? kOrigins[layout] : "";
}

void FillLayoutOffsets(LayoutCatalogue& cat) {
  for (int i = 0; i <= kLayoutCount; ++i) cat.LayoutOffset[i] = kOrigins[i];
}

// The four characters hold two two-digit numbers, x then y, so "0927" gives {9, 27}. A wrong
// length or any non-digit gives a default BoardOrigin.
BoardOrigin ParseLayoutOffset(std::string_view offset) {
  if (offset.size() != 4) return {};
  const int x = TwoDigits(offset.substr(0, 2));
  const int y = TwoDigits(offset.substr(2, 2));
  if (x < 0 || y < 0) return {};
  return {x, y};
}

// Each layout takes 3 elements per tile in its table, starting at element 1. Layout 1 starts at
// 216 * 1 - 215 = 1 and layout 2 at 217. Layout 110 starts at 864 * 2 - 863 = 865, right after the
// 864 elements of layout 109.
int LayoutFirstElement(int layout) {
  if (!ValidLayout(layout)) return 0;
  const int group = GetLayoutGroup(layout);
  if (group == 0) return 216 * layout - 215;
  if (group <= 5) return 432 * (layout - 12) - 431;
  if (group <= 8) return 648 * (layout - 72) - 647;
  return 864 * (layout - 108) - 863;
}

std::span<const std::int16_t> LayoutTriples(const LayoutCatalogue& cat, int layout) {
  return TriplesOf<const std::int16_t>(cat, layout);
}

std::span<std::int16_t> LayoutTriples(LayoutCatalogue& cat, int layout) {
  return TriplesOf<std::int16_t>(cat, layout);
}

// Sizes every table to its file count plus element 0 and zeroes it, discarding whatever was loaded
// before.
void ClearLayoutData(LayoutCatalogue& cat) {
  cat.LayoutData72.assign(kLayoutData72Count + 1, 0);
  cat.LayoutData144.assign(kLayoutData144Count + 1, 0);
  cat.LayoutData216.assign(kLayoutData216Count + 1, 0);
  cat.LayoutData288.assign(kLayoutData288Count + 1, 0);
}

// Rejects a buffer of the wrong size before touching cat. Each value is two bytes, low byte first:
// 0x34 then 0x12 gives 0x1234, and a high byte of 0x80 or more gives a negative int16.
bool DecodeLayoutData(std::span<const std::uint8_t> bytes, LayoutCatalogue& cat) {
  if (bytes.size() != kLayoutDataFileBytes) return false;
  // Tables of any other size are reset first; otherwise the four blocks would not add up to the
  // file size.
  if (!TablesHaveFileSize(cat)) ClearLayoutData(cat);
  for (std::span<std::int16_t> block : FileBlocks(cat)) {
    // The sizes add up to the file size checked above, so every take is inside the buffer.
    const std::span<const std::uint8_t> source = bytes.first(2 * block.size());
    bytes = bytes.subspan(source.size());
    for (std::size_t i = 0; i < block.size(); ++i) {
      const unsigned value = source[2 * i] | (static_cast<unsigned>(source[2 * i + 1]) << 8);
      block[i] = static_cast<std::int16_t>(value);
    }
  }
  return true;
}

// Writes the same four blocks, element 0 left out and low byte first, so decoding the result
// restores a catalogue that was at file size. When cat's tables are not at file size, a
// default-constructed catalogue is encoded in its place and cat's contents are not written.
std::vector<std::uint8_t> EncodeLayoutData(const LayoutCatalogue& cat) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(kLayoutDataFileBytes);
  LayoutCatalogue sized;
  const LayoutCatalogue& source = TablesHaveFileSize(cat) ? cat : sized;
  for (std::span<const std::int16_t> block : FileBlocks(source)) {
    for (std::int16_t v : block) {
      const auto u = static_cast<std::uint16_t>(v);
      bytes.push_back(static_cast<std::uint8_t>(u & 0xff));
      bytes.push_back(static_cast<std::uint8_t>(u >> 8));
    }
  }
  return bytes;
}

bool LoadLayoutDataFromFile(LayoutCatalogue& cat, const std::filesystem::path& file,
                            std::string* why) {
  // Offsets are filled and tables cleared before anything can fail, so every failure return below
  // leaves zeroed tables rather than data from an earlier load.
  FillLayoutOffsets(cat);
  ClearLayoutData(cat);
  const std::optional<std::vector<std::uint8_t>> bytes = platform::ReadWholeFile(file);
  if (!bytes) {
    ReportLoadFailure(file, "layout data file missing or unreadable", why);
    return false;
  }
  if (bytes->size() != kLayoutDataFileBytes) {
    ReportLoadFailure(file,
                      "layout data file has " + std::to_string(bytes->size()) +
                          " bytes instead of " + std::to_string(kLayoutDataFileBytes),
                      why);
    return false;
  }
  // Decoding into a separate catalogue keeps cat zeroed when a layout fails validation; the decode
  // cannot reject the buffer here, since its size was checked just above.
  LayoutCatalogue read;
  DecodeLayoutData(*bytes, read);
  for (int layout = 1; layout <= kLayoutCount; ++layout) {
    // The file also holds slots for the built-in layouts; the game never reads them.
    if (IsBuiltinLayout(layout)) continue;
    const std::vector<TilePos> tiles = LayoutPositions(read, layout);
    const std::vector<std::string> problems = ValidateLayout(layout, tiles);
    if (problems.empty()) continue;
    // The first invalid layout stops the load; only its first problem is quoted, followed by the
    // count of the rest.
    std::string reason = "layout " + std::to_string(layout) + " " + std::string(kNames[layout]) +
                         ": " + problems.front();
    if (problems.size() > 1) {
      reason += " (and " + std::to_string(problems.size() - 1) + " more problems)";
    }
    ReportLoadFailure(file, reason, why);
    return false;
  }
  // Only the four tables come from the scratch copy; the offsets filled above and the names stay
  // as they were.
  cat.LayoutData72 = std::move(read.LayoutData72);
  cat.LayoutData144 = std::move(read.LayoutData144);
  cat.LayoutData216 = std::move(read.LayoutData216);
  cat.LayoutData288 = std::move(read.LayoutData288);
  return true;
}

// Forwards the board's catalogue part to the catalogue overload.
void InitLayoutNames(Game& g) {
  InitLayoutNames(static_cast<LayoutCatalogue&>(g.board));
}

// Resolves the file under the program folder. When that fails, the tables end up in the same
// cleared state as after any failure of LoadLayoutDataFromFile, and the message names the file
// under the folder.
bool LoadLayoutData(Game& g, std::string* why) {
  LayoutCatalogue& cat = g.board;
  const std::filesystem::path folder = g.platform.ProgramFolder();
  const std::optional<std::filesystem::path> file =
      platform::ResolveGamePath(folder, std::string("\\") + kDataFileName);
  if (!file) {
    FillLayoutOffsets(cat);
    ClearLayoutData(cat);
    ReportLoadFailure(folder / kDataFileName, "layout data file missing", why);
    return false;
  }
  return LoadLayoutDataFromFile(cat, *file, why);
}
