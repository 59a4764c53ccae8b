/*
 * Loads the game's numbered picture files from the program's DATA folder into the clip strips, the
 * tile-set strip and the board background, and tells the player about a file that cannot be
 * loaded. LoadPictureFile resolves and reads one file and describes any failure. The tile-strip
 * path then tries the other tile sets in turn and, failing those, the set the board already has,
 * and picks one sentence saying what the game does instead. Failures go straight to a message box,
 * or, between GatherPictureNotes and EndPictureNotes, into one list for start-up's single box;
 * ToldPictureFiles keeps a numbered file from being reported twice.
 */
#include "board/picture_files.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "core/form_art.h"
#include "core/game.h"
#include "core/game_numbers.h"
#include "core/picture_read.h"
#include "core/two_digits.h"
#include "platform/files.h"

namespace {

// One entry per strip: its FrmClips member, its grid of rows and columns, and whether its picture
// comes from the form's art at once.
struct StripShape {
  ui::PictureStrip FrmClips::*strip;
  const char* name;
  int rows, columns;
  bool from_art;  // false: loaded from a picture file with its screen
};

// The tile-set strip is not loaded from art: LoadClipPictures gives it the first tile set.
constexpr StripShape kStrips[] = {
    {&FrmClips::clpTileSet, "clpTileSet", 9, 12, false},
    {&FrmClips::clpTileSample, "clpTileSample", 2, 12, true},
    {&FrmClips::clpNotes, "clpNotes", 13, 1, true},
    {&FrmClips::clpDigits, "clpDigits", 1, 11, true},
    {&FrmClips::clpBlueDigitsA, "clpBlueDigitsA", 10, 1, true},
    {&FrmClips::clpBlueDigitsB, "clpBlueDigitsB", 10, 1, true},
    {&FrmClips::clpButtons, "clpButtons", 12, 10, false},
    {&FrmClips::clpBackName, "clpBackName", 38, 1, false},
    {&FrmClips::clpTileName, "clpTileName", 26, 1, false},
    {&FrmClips::clpButGroupOff, "clpButGroupOff", 1, 10, true},
    {&FrmClips::clpButGroupOn, "clpButGroupOn", 1, 10, true},
};

// A box names this many files; the rest are counted.
constexpr std::size_t kNamedFiles = 5;

bool IsTileSetFile(int file) {
  return file >= picture_file::kFirstTileSet && file < picture_file::kFirstTileSet + kTileSets;
}

// Tile-set files are counted from 1, so kFirstTileSet + 2 gives "tile set 3".
std::string StripName(int file) {
  return file == picture_file::kLetterTiles
             ? "the letter tiles"
             : "tile set " + std::to_string(file - picture_file::kFirstTileSet + 1);
}

std::string Capitalised(std::string s) {
  // Only an ASCII lower-case first letter is raised; anything else is returned as it is.
  if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = char(s[0] - 'a' + 'A');
  return s;
}

std::string PictureNoteText(const PictureNotes& notes) {
  const std::vector<std::string>& files = notes.files;
  std::string text = files.size() == 1 ? "This picture file cannot be loaded:\n\n"
                                       : "These picture files cannot be loaded:\n\n";
  // With seven files, five are listed and then "and 2 more".
  for (std::size_t i = 0; i < files.size() && i < kNamedFiles; ++i) text += files[i] + "\n";
  if (files.size() > kNamedFiles) {
    text += "and " + std::to_string(files.size() - kNamedFiles) + " more\n";
  }
  // The sentences on what the game does instead follow the file list after one blank line.
  if (!notes.outcomes.empty()) text += "\n";
  for (const std::string& line : notes.outcomes) text += line + "\n";
  return text;
}

// Tells the player of the files not told of yet, with what the game does
// instead: at once in a box, or into start-up's one box while it gathers.
void TellPictureFailures(Game& g, const std::vector<PictureFailure>& failures,
                         const std::string& outcome) {
  BoardState& b = g.board;
  PictureNotes now;
  // While gathering, failures collect in the board state for start-up's one box; otherwise they go
  // into a local list shown at the end of this call.
  PictureNotes& notes = b.GatheringPictureNotes ? b.GatheredPictureNotes : now;
  for (const PictureFailure& f : failures) {
    // A failure whose number falls outside the told-set, such as a negative one, is always
    // reported and never marked.
    const bool numbered = f.number >= 0 && std::size_t(f.number) < b.ToldPictureFiles.size();
    if (numbered && b.ToldPictureFiles[std::size_t(f.number)]) continue;
    if (numbered) b.ToldPictureFiles.set(std::size_t(f.number));
    notes.Add(f.file + ": " + f.why, outcome);
  }
  // While gathering, the local list stays empty, so no box is shown here.
  if (!now.files.empty()) g.platform.ShowMessage("Quendric Mahjongg", PictureNoteText(now));
}

struct StripPicture {
  ui::Picture picture;
  int file = 0;        // the file it came from; 0 when none
  bool loaded = true;  // false: no file loaded, the set the board had stands in
};

// The picture for the tile strip: `wanted` when it loads. Otherwise the next
// tile set that loads (for the letter tiles, the set the board has), or when
// no file loads the set the board has, if any; the player is told once.
StripPicture TileStripPicture(Game& g, int wanted) {
  // Holds one entry per failed load: each try adds an entry first and removes it again when the
  // load works, so only real failures reach the player.
  std::vector<PictureFailure> failed(1);
  ui::Picture p = LoadPictureFile(g, wanted, &failed.back());
  // The wanted file loaded: loaded keeps its default of true.
  if (!p.empty()) return {p, wanted};
  const BoardState& b = g.board;
  // Marked not loaded because no file was read for it this time.
  const StripPicture board_set{b.PlayTileSetPicture, b.PlayTileSetFile, false};
  StripPicture got{{}, 0, false};
  if (wanted == picture_file::kLetterTiles && !board_set.picture.empty()) {
    got = board_set;
  } else {
    // The search starts after the wanted set and wraps: wanting the second set tries the third,
    // fourth and so on, then the first, and skips the second. For a file that is not a tile set it
    // starts at the first set.
    const int first = IsTileSetFile(wanted) ? wanted - picture_file::kFirstTileSet + 1 : 0;
    // Stops at the first set that loads, since its file is then nonzero.
    for (int k = 0; k < kTileSets && got.file == 0; ++k) {
      const int file = picture_file::kFirstTileSet + (first + k) % kTileSets;
      if (file == wanted) continue;
      failed.emplace_back();
      p = LoadPictureFile(g, file, &failed.back());
      if (p.empty()) continue;
      failed.pop_back();
      got = {p, file};
    }
    if (got.file == 0 && !board_set.picture.empty()) got = board_set;
  }
  std::string outcome;
  // The cases are tried in order, so the letter tiles falling back to any set get the Wisdom
  // sentence rather than "keep".
  if (got.file == 0) {
    outcome = "No tile set can be loaded.";
  } else if (wanted == picture_file::kLetterTiles && got.file != wanted) {
    // Wisdom is still played: the tiles show pictures, and the word line
    // spells what the player picks.
    outcome = "Wisdom's tiles show " + StripName(got.file) +
              " in place of their letters; the letter of a picked tile shows in the word line.";
  } else if (!got.loaded) {
    outcome = "The tiles keep " + StripName(got.file) + ".";
  } else {
    outcome = Capitalised(StripName(got.file)) + " is used in place of " + StripName(wanted) + ".";
  }
  TellPictureFailures(g, failed, outcome);
  return got;
}

bool KnownTileStripFile(Game& g, int picture_file) {
  if (IsTileSetFile(picture_file) || picture_file == picture_file::kLetterTiles) return true;
  std::cerr << "There is no tile-set picture file " << picture_file
            << "; the tile-set strip is left empty\n";
  // An unknown file leaves the strip with no picture rather than a stale one.
  g.frmClips.clpTileSet.Release();
  return false;
}

}  // namespace

ui::Picture LoadPictureFile(const Game& g, int number, PictureFailure* failure) {
  // The name uses backslashes and is resolved under the program folder; the path reported when it
  // is missing is built with the platform's separator instead.
  const std::string name = "\\DATA\\TOVREK10.D" + TwoDigits(number);
  const auto path = platform::ResolveGamePath(g.platform.ProgramFolder(), name);
  if (!path) {
    std::cerr << "Missing picture file " << name << " in " << g.platform.ProgramFolder().string()
              << "\n";
    if (failure) {
      *failure = {
          number,
          (g.platform.ProgramFolder() / "DATA" / ("TOVREK10.D" + TwoDigits(number))).string(),
          "missing"};
    }
    return {};
  }
  std::string why;
  ui::Picture p = ReadPictureFile(*path, &why);  // says so itself when the file is unreadable
  // A picture that loads leaves failure untouched.
  if (p.empty() && failure) *failure = {number, path->string(), why};
  return p;
}

void LoadClipPictures(Game& g) {
  FrmClips& c = g.frmClips;
  for (const StripShape& s : kStrips) {
    ui::PictureStrip& strip = c.*s.strip;
    strip.Name = s.name;
    strip.SetRows(s.rows);
    strip.SetColumns(s.columns);
    // Strips not drawn from art only get their grid here; their pictures come from picture files.
    if (s.from_art) strip.SetPicture(LoadArt(g, s.name));
  }
  // The window's own tile set until start-up loads the chosen one, and tells
  // the player when that cannot be done.
  g.board.PlayTileSetPicture = LoadPictureFile(g, picture_file::kFirstTileSet);
  g.board.PlayTileSetFile =
      g.board.PlayTileSetPicture.empty() ? 0 : int(picture_file::kFirstTileSet);
  c.clpTileSet.SetPicture(g.board.PlayTileSetPicture);

  c.imgWisdomTile = LoadArt(g, "imgWisdomTile");
  c.imgBackgrounds = LoadArt(g, "imgBackgrounds");
  const std::pair<ui::Picture*, const char*> pairs[] = {
      {c.imgGreenLight, "imgGreenLight"},
      {c.imgOptGame, "imgOptGame"},
      {c.imgOption, "imgOption"},
      {c.imgRandomLayout, "imgRandomLayout"},
      {c.imgChooseLayout, "imgChooseLayout"},
  };
  for (const auto& [pictures, name] : pairs) {
    // Each entry holds two pictures, from art named with suffix 0 and 1, as "imgOption0" and
    // "imgOption1".
    for (int k = 0; k < 2; ++k) pictures[k] = LoadArt(g, name + std::to_string(k));
  }
}

bool LoadTileSetStrip(Game& g, int picture_file) {
  BoardState& b = g.board;
  if (!KnownTileStripFile(g, picture_file)) {
    // Clearing the board's set means later fallbacks have no board set to stand in.
    b.PlayTileSetFile = 0;
    b.PlayTileSetPicture = {};
    return false;
  }
  StripPicture got = TileStripPicture(g, picture_file);
  b.PlayTileSetFile = got.file;
  b.PlayTileSetPicture = got.picture;
  g.frmClips.clpTileSet.SetPicture(got.picture);
  // True only when a file was read this time, the wanted one or another tile set; false when the
  // board's set stands in or nothing loads.
  return got.loaded;
}

void PreviewTileSetStrip(Game& g, int picture_file) {
  if (!KnownTileStripFile(g, picture_file)) return;
  // Only the strip changes; the board's set is left alone so RestorePlayTileSet can put it back.
  g.frmClips.clpTileSet.SetPicture(TileStripPicture(g, picture_file).picture);
}

void RestorePlayTileSet(Game& g) {
  g.frmClips.clpTileSet.SetPicture(g.board.PlayTileSetPicture);
}

ui::Picture LoadBackgroundPicture(Game& g, int background) {
  PictureFailure failure;
  ui::Picture p = LoadPictureFile(g, background, &failure);
  if (p.empty()) {
    TellPictureFailures(g, {failure},
                        "Background " + std::to_string(background) + " shows as a plain colour.");
  }
  return p;
}

void LoadBoardBackground(Game& g, int background) {
  if (background < 1 || background > kBackgrounds) {
    std::cerr << "There is no background " << background << "; the board is left bare\n";
    g.frmMain.picBoard.SetPicture({});
    g.board.BoardBackground = 0;
    return;
  }
  // A failed load still records the number: the board is then empty and the player has been told
  // it shows as a plain colour.
  g.frmMain.picBoard.SetPicture(LoadBackgroundPicture(g, background));
  g.board.BoardBackground = background;
}

ui::Picture LoadScreenPicture(Game& g, int number) {
  PictureFailure failure;
  ui::Picture p = LoadPictureFile(g, number, &failure);
  if (p.empty()) TellPictureFailures(g, {failure}, kShownWithoutPicture);
  return p;
}

void GatherPictureNotes(Game& g) {
  g.board.GatheringPictureNotes = true;
}

std::string EndPictureNotes(Game& g) {
  BoardState& b = g.board;
  b.GatheringPictureNotes = false;
  std::string text;
  // The gathered list is emptied so the next gathering starts fresh; ToldPictureFiles is not, so a
  // file told at start-up is not told again.
  if (!b.GatheredPictureNotes.files.empty()) text = PictureNoteText(b.GatheredPictureNotes);
  b.GatheredPictureNotes = {};
  return text;
}

void ShowPictureNotes(Game& g) {
  // Nothing is shown when no failure was gathered.
  if (const std::string notes = EndPictureNotes(g); !notes.empty()) {
    g.platform.ShowMessage("Quendric Mahjongg", notes);
  }
}
