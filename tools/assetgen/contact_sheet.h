// Contact sheets: pages that show many generated pictures at once, each with
// its name, so the art can be judged as a whole.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "paint.h"

namespace art {

struct SheetItem {
  std::string label;
  Surface picture;
};

// Lays the items out left to right in rows no wider than `page_width`, each
// shrunk by `scale` (1 keeps it), on a neutral grey page, and writes the page.
bool WriteContactSheet(const std::vector<SheetItem>& items, int page_width, double scale,
                       const std::filesystem::path& file);

}  // namespace art
