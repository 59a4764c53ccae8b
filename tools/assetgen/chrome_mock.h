// Mock-ups of the main window from the generated pictures, for the contact sheets.
#pragma once

#include <vector>

#include "chrome.h"

namespace art {

std::vector<Surface> MockScreens(const Pictures& pics);

}  // namespace art
