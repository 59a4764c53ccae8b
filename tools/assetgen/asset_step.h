// assetgen is one program made of independent steps (layouts, art, sound,
// music, word index...). Each step registers itself with a static
// AssetStep object in its own file, so adding a step touches no other file.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

struct AssetContext {
  std::filesystem::path data_dir;    // the repository's data/ folder (sources such as layouts)
  std::filesystem::path out_dir;     // the program folder being generated (build/game)
  std::filesystem::path sheets_dir;  // where contact sheets and other previews go
};

// A step returns false after writing its reason to standard error; the run then fails.
using StepFn = std::function<bool(const AssetContext&)>;

struct AssetStep {
  // Lower order runs first (the layout data must exist before the thumbnails are drawn).
  AssetStep(std::string name, int order, StepFn fn);
};

struct RegisteredStep {
  std::string name;
  int order;
  StepFn fn;
};
std::vector<RegisteredStep>& Registry();

}  // namespace assetgen
