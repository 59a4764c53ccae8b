// Every picture file the game shows is read through here: measured on the
// open file, read whole only when it is no larger than a picture can be, and
// decoded from memory.
#pragma once

#include <filesystem>
#include <string>

#include "ui/picture.h"

// The picture of `file`, or the empty picture with one message on standard
// error, and `error` (when given) saying why: missing, not a regular file,
// larger than platform::kMaxPictureFileBytes, or no picture.
ui::Picture ReadPictureFile(const std::filesystem::path& file, std::string* error = nullptr);
