// Compiles data/layouts/*.txt into the layout data file TOVREK10.DAT of the
// program folder, after checking every layout; any problem fails the build.
#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "asset_step.h"
#include "board/builtin_layouts.h"
#include "board/layout_catalogue.h"
#include "board/layout_loader.h"
#include "board/layout_positions.h"
#include "board/layout_text.h"
#include "board/layout_validate.h"
#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kOutputName = "TOVREK10.DAT";

// "013-archway.txt" for layout 13 Archway.
std::string SourceFileName(int number, const std::string& name) {
  std::string file = std::to_string(number);
  // Pads to three digits: 7 gives "007". The min keeps four-digit numbers from making a negative
  // count.
  file.insert(0, 3 - std::min<std::size_t>(3, file.size()), '0');
  file += '-';
  for (char ch : name) {
    file += ch == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  }
  return file + ".txt";
}

std::optional<std::string> ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  // Only bad() is a failure here; hitting end of file is how the read normally finishes.
  if (in.bad()) return std::nullopt;
  return text.str();
}

// Collects each layout's tile positions, indexed by layout number, and reports every problem
// through Fail without stopping. One run therefore lists all errors, and Write runs only if none
// was found.
class LayoutCompiler {
 public:
  // Every later check, message and file name reads cat_.LayoutName, so the catalogue is filled
  // before Run.
  explicit LayoutCompiler(const assetgen::AssetContext& ctx) : ctx_(ctx) {
    InitLayoutNames(cat_);
    FillLayoutOffsets(cat_);
  }

  bool Run() {
    const fs::path dir = ctx_.data_dir / "layouts";
    std::vector<fs::path> files;
    std::error_code ec;
    // The error-code form reports a missing or unreadable directory through ec instead of
    // throwing. The loop ends on the first error.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
      if (it->path().extension() == ".txt") files.push_back(it->path());
    }
    if (ec) Fail(dir.string() + ": " + ec.message());
    // Directory order is unspecified; sorting makes the messages and duplicate reports the same on
    // every run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) ReadSource(file);
    AddBuiltinLayouts();
    CheckAllPresent();
    CheckNoTwinLayouts();
    return ok_ && Write();
  }

 private:
  std::string Label(int n) const {
    return "layout " + std::to_string(n) + " " + cat_.LayoutName[n];
  }

  void Fail(const std::string& message) {
    std::cerr << message << "\n";
    ok_ = false;
  }

  void ReadSource(const fs::path& file) {
    const std::optional<std::string> text = ReadText(file);
    if (!text) return Fail(file.string() + ": cannot be read");
    ParsedLayoutText parsed = ParseLayoutText(*text);
    for (const std::string& error : parsed.errors) Fail(file.string() + ": " + error);
    if (!parsed.errors.empty()) return;

    const int n = parsed.layout.number;
    // Checked before n indexes cat_.LayoutName, source_ or tiles_.
    if (n < 1 || n > kLayoutCount) {
      return Fail(file.string() + ": layout number " + std::to_string(n) + " is outside 1..120");
    }
    // A wrong name is reported, but the file still goes through the remaining checks so that all
    // of its problems show.
    if (parsed.layout.name != cat_.LayoutName[n]) {
      Fail(file.string() + ": layout " + std::to_string(n) + " is called " + cat_.LayoutName[n] +
           ", not " + parsed.layout.name);
    }
    if (IsBuiltinLayout(n)) {
      return Fail(Label(n) + ": built into the program; it must not have a text file (" +
                  file.filename().string() + ")");
    }
    const std::string expected = SourceFileName(n, cat_.LayoutName[n]);
    if (file.filename() != expected) {
      Fail(file.string() + ": the file of " + Label(n) + " must be named " + expected);
    }
    // A second file with the same number is rejected, and the first one is kept.
    if (source_[n]) {
      return Fail(Label(n) + ": in both " + source_[n]->filename().string() + " and " +
                  file.filename().string());
    }
    // Set before validation, so a layout whose tiles fail ValidateLayout still counts as present
    // and CheckAllPresent does not also call it missing.
    source_[n] = file;
    for (const std::string& problem : ValidateLayout(n, parsed.layout.tiles)) {
      Fail(Label(n) + ": " + problem);
    }
    // Stored even after validation problems; ok_ is already false then, so Write never runs.
    tiles_[n] = std::move(parsed.layout.tiles);
  }

  // Their slots in the file are never read by the game, but holding their real
  // positions keeps every slot of the file a valid layout.
  void AddBuiltinLayouts() {
    for (int n = 1; n <= kLayoutCount; ++n) {
      if (!IsBuiltinLayout(n)) continue;
      tiles_[n] = LayoutPositions(cat_, n);
      for (const std::string& problem : ValidateLayout(n, tiles_[n])) {
        Fail(Label(n) + " (built in): " + problem);
      }
    }
  }

  // If a file with the expected name exists but never reached source_, it failed earlier.
  // Otherwise it is missing, or it is only present under a wrong name.
  void CheckAllPresent() {
    for (int n = 1; n <= kLayoutCount; ++n) {
      if (IsBuiltinLayout(n) || source_[n]) continue;
      const std::string expected = SourceFileName(n, cat_.LayoutName[n]);
      std::error_code ec;
      if (fs::exists(ctx_.data_dir / "layouts" / expected, ec)) {
        Fail(Label(n) + ": not compiled; see the errors of " + expected + " above");
      } else {
        Fail(Label(n) + ": missing (expected data/layouts/" + expected + ")");
      }
    }
  }

  void CheckNoTwinLayouts() {
    // Sorting a copy makes two layouts that list the same positions in a different order match.
    // Each later layout is reported against the lowest number with those positions.
    std::map<std::vector<TilePos>, int> seen;
    for (int n = 1; n <= kLayoutCount; ++n) {
      // Empty for layouts that were missing or failed to parse; those are already reported.
      if (tiles_[n].empty()) continue;
      std::vector<TilePos> key = tiles_[n];
      std::sort(key.begin(), key.end());
      const auto [it, added] = seen.emplace(std::move(key), n);
      if (!added) Fail(Label(n) + ": same tile positions as " + Label(it->second));
    }
  }

  bool Write() {
    for (int n = 1; n <= kLayoutCount; ++n) {
      // Each tile fills three int16 values: col, row, layer. The slot must hold exactly three per
      // tile, so a layout of 144 tiles needs 432 values.
      const std::span<std::int16_t> triples = LayoutTriples(cat_, n);
      if (triples.size() != 3 * tiles_[n].size()) {
        Fail(Label(n) + ": does not fit its slot in the layout data file");
        return false;
      }
      for (std::size_t k = 0; k < tiles_[n].size(); ++k) {
        triples[3 * k] = static_cast<std::int16_t>(tiles_[n][k].col);
        triples[3 * k + 1] = static_cast<std::int16_t>(tiles_[n][k].row);
        triples[3 * k + 2] = static_cast<std::int16_t>(tiles_[n][k].layer);
      }
    }
    // Encoded only after every slot has been filled from tiles_.
    const std::vector<std::uint8_t> bytes = EncodeLayoutData(cat_);
    const fs::path out = ctx_.out_dir / kOutputName;
    if (!platform::WriteFileAtomicReal(out, bytes)) {
      Fail(out.string() + ": cannot be written");
      return false;
    }
    // Read it back the way the game does, so a file the game would refuse never ships.
    LayoutCatalogue check;
    if (!LoadLayoutDataFromFile(check, out) || check.LayoutData72 != cat_.LayoutData72 ||
        check.LayoutData144 != cat_.LayoutData144 || check.LayoutData216 != cat_.LayoutData216 ||
        check.LayoutData288 != cat_.LayoutData288) {
      Fail(out.string() + ": does not read back as written");
      return false;
    }
    return true;
  }

  // Held by reference; the compiler lives only for the CompileLayouts call.
  const assetgen::AssetContext& ctx_;
  LayoutCatalogue cat_;
  // Both arrays have one extra entry so a layout number indexes them directly. Entry 0 is never
  // used.
  std::array<std::optional<fs::path>, kLayoutCount + 1> source_;
  std::array<std::vector<TilePos>, kLayoutCount + 1> tiles_;
  bool ok_ = true;
};

bool CompileLayouts(const assetgen::AssetContext& ctx) {
  return LayoutCompiler(ctx).Run();
}

// Order 10 runs and finishes before any step of a higher order starts.
const assetgen::AssetStep step("layouts", 10, CompileLayouts);

}  // namespace
