#include "core/form_art.h"

#include <iostream>

#include "core/game.h"
#include "core/picture_read.h"

namespace {

std::filesystem::path ArtPath(const Game& g, const std::string& name) {
  return g.platform.ProgramFolder() / "art" / (name + ".png");
}

// The windows' art loads while the game is built, before there is a window to
// show a box over: start-up tells it with the other pictures.
ui::Picture ReadArt(Game& g, const std::filesystem::path& path) {
  std::string why;
  ui::Picture p = ReadPictureFile(path, &why);
  if (p.empty()) g.board.GatheredPictureNotes.Add(path.string() + ": " + why, kShownWithoutPicture);
  return p;
}

}  // namespace

ui::Picture LoadArt(Game& g, const std::string& name) {
  return ReadArt(g, ArtPath(g, name));
}

void LoadFormArt(Game& g, ui::Container& root) {
  for (ui::Control* c : root.Children()) {
    const std::string name = c->Name + (c->Index >= 0 ? std::to_string(c->Index) : "");
    auto path = ArtPath(g, name);
    std::error_code ec;
    const bool exists = std::filesystem::exists(path, ec);
    if (auto* image = dynamic_cast<ui::Image*>(c)) {
      if (exists) image->SetPicture(ReadArt(g, path));
    } else if (auto* panel = dynamic_cast<ui::Panel*>(c)) {
      if (exists) panel->SetPicture(ReadArt(g, path));
      LoadFormArt(g, *panel);
    }
  }
}
