// The layout data file TOVREK10.DAT: read, checked layout by layout, and
// taken into the catalogue only when every layout passes.
#pragma once

#include <filesystem>
#include <string>

#include "board/layout_catalogue.h"

struct Game;

// Reads and checks a layout data file. On any problem (missing, wrong size, a
// layout that fails the layout checks) it writes the reason, the file and the
// first bad layout to standard error, leaves the tables all zero and returns
// false, with the same line in `why` when given. The origins are filled
// either way: the built-in layouts need them.
bool LoadLayoutDataFromFile(LayoutCatalogue& cat, const std::filesystem::path& file,
                            std::string* why = nullptr);

// Start-up: the names, then the data file "TOVREK10.DAT" of the program folder.
void InitLayoutNames(Game& g);
bool LoadLayoutData(Game& g, std::string* why = nullptr);
