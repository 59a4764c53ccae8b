#include "core/form_art.h"

#include <iostream>

#include "core/game.h"
#include "core/picture_read.h"

namespace {

std::filesystem::path ArtPath(const Game& g, const std::string& name) {
  return g.platform.ProgramFolder() / "art" / (name + ".png");
}

}  // namespace

ui::Picture LoadArt(const Game& g, const std::string& name) {
  auto path = ArtPath(g, name);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    std::cerr << "Missing picture " << path.string() << "\n";
    return {};
  }
  return ReadPictureFile(path);
}

void LoadFormArt(const Game& g, ui::Container& root) {
  for (ui::Control* c : root.Children()) {
    const std::string name = c->Name + (c->Index >= 0 ? std::to_string(c->Index) : "");
    auto path = ArtPath(g, name);
    std::error_code ec;
    const bool exists = std::filesystem::exists(path, ec);
    if (auto* image = dynamic_cast<ui::Image*>(c)) {
      if (exists) image->SetPicture(ReadPictureFile(path));
    } else if (auto* panel = dynamic_cast<ui::Panel*>(c)) {
      if (exists) panel->SetPicture(ReadPictureFile(path));
      LoadFormArt(g, *panel);
    }
  }
}
