// Where the generated pictures go: the numbered picture files under DATA (PNG
// whatever the name says) and the windows' own pictures under art/, named
// after the control that shows them.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "asset_step.h"
#include "core/game_numbers.h"

namespace art {

inline std::filesystem::path PictureFile(const assetgen::AssetContext& ctx, int number) {
  char name[32];
  std::snprintf(name, sizeof name, "TOVREK10.D%02d", number);
  return ctx.out_dir / "DATA" / name;
}

inline std::filesystem::path ControlPicture(const assetgen::AssetContext& ctx,
                                            const std::string& control) {
  return ctx.out_dir / "art" / (control + ".png");
}

}  // namespace art
