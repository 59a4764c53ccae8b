// Reading the layout data file at start-up: the tables are taken only when
// every layout in them passes the same checks the layout compiler applies.
#include "board/layout_loader.h"

#include <cstdio>
#include <optional>
#include <string>

#include "board/builtin_layouts.h"
#include "board/layout_positions.h"
#include "board/layout_validate.h"
#include "core/game.h"
#include "platform/files.h"

namespace {

constexpr const char* kDataFileName = "TOVREK10.DAT";

void ReportLoadFailure(const std::filesystem::path& file, const std::string& reason,
                       std::string* why) {
  const std::string line = file.string() + ": " + reason;
  std::fprintf(stderr, "%s\n", line.c_str());
  if (why) *why = line;
}

}  // namespace

bool LoadLayoutDataFromFile(LayoutCatalogue& cat, const std::filesystem::path& file,
                            std::string* why) {
  // The origins are filled before anything can fail, so every return below leaves them set, and
  // the tables are zeroed first so each failure return leaves them all zero.
  FillLayoutOffsets(cat);
  ClearLayoutData(cat);
  // A longer file is damaged: it is refused before a byte of it is read.
  std::string error;
  const std::optional<std::vector<std::uint8_t>> bytes =
      platform::ReadWholeFile(file, kLayoutDataFileBytes, &error);
  if (!bytes) {
    ReportLoadFailure(file, "layout data file missing or unreadable (" + error + ")", why);
    return false;
  }
  // The read may still return a shorter file, so the size must match exactly; for example a file
  // of 124414 bytes is reported here with both sizes.
  if (bytes->size() != kLayoutDataFileBytes) {
    ReportLoadFailure(file,
                      "layout data file has " + std::to_string(bytes->size()) +
                          " bytes instead of " + std::to_string(kLayoutDataFileBytes),
                      why);
    return false;
  }
  // Decoding goes into a separate catalogue so that cat's tables stay zero until every layout has
  // passed; a failure part way never leaves them half filled. Its names are set because the
  // failure message quotes read.LayoutName.
  LayoutCatalogue read;
  InitLayoutNames(read);
  // The result can be ignored: the size was matched above, and a wrong size is the only refusal
  // the decoder's header names.
  DecodeLayoutData(*bytes, read);
  for (int layout = 1; layout <= kLayoutCount; ++layout) {
    // The file also holds slots for the built-in layouts; the game never reads them.
    if (IsBuiltinLayout(layout)) continue;
    const std::vector<TilePos> tiles = LayoutPositions(read, layout);
    const std::vector<std::string> problems = ValidateLayout(layout, tiles);
    if (problems.empty()) continue;
    // Only the first problem of the first bad layout is quoted; three problems give "layout N
    // Name: <first> (and 2 more problems)".
    std::string reason = "layout " + std::to_string(layout) + " " + read.LayoutName[layout] + ": " +
                         problems.front();
    if (problems.size() > 1) {
      reason += " (and " + std::to_string(problems.size() - 1) + " more problems)";
    }
    ReportLoadFailure(file, reason, why);
    return false;
  }
  // Only the four position tables are taken from read; cat's names and origins are left as they
  // are.
  cat.LayoutData72 = std::move(read.LayoutData72);
  cat.LayoutData144 = std::move(read.LayoutData144);
  cat.LayoutData216 = std::move(read.LayoutData216);
  cat.LayoutData288 = std::move(read.LayoutData288);
  return true;
}

void InitLayoutNames(Game& g) {
  // The cast selects the catalogue overload for the board's catalogue part.
  InitLayoutNames(static_cast<LayoutCatalogue&>(g.board));
}

bool LoadLayoutData(Game& g, std::string* why) {
  LayoutCatalogue& cat = g.board;
  const std::filesystem::path folder = g.platform.ProgramFolder();
  const std::optional<std::filesystem::path> file =
      platform::ResolveGamePath(folder, std::string("\\") + kDataFileName);
  // A file that cannot be found gets the same resets as any other failure, so the catalogue ends
  // with origins filled and tables zero; the reported path is where the file was looked for.
  if (!file) {
    FillLayoutOffsets(cat);
    ClearLayoutData(cat);
    ReportLoadFailure(folder / kDataFileName, "layout data file missing", why);
    return false;
  }
  return LoadLayoutDataFromFile(cat, *file, why);
}
