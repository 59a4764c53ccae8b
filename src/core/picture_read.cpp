/*
 * Reads a picture file whole under a size cap, then decodes the bytes from memory.
 */
#include "core/picture_read.h"

#include <iostream>

#include "platform/files.h"
#include "platform/platform.h"

ui::Picture ReadPictureFile(const std::filesystem::path& file, std::string* error) {
  std::string why;
  const auto bytes = platform::ReadWholeFile(file, platform::kMaxPictureFileBytes, &why);
  if (!bytes) {
    std::cerr << "Cannot load picture " << file.string() << ": " << why << "\n";
    if (error) *error = why;
    return {};
  }
  // Read failures stop above; decoding failures are left to Decode, with `error` passed on.
  return ui::Picture::Decode(*bytes, file.string(), error);
}
