// Writing a generated file whole.
#pragma once

#include <filesystem>
#include <fstream>
#include <span>
#include <string>

namespace assetgen {

// Truncates the file and writes every byte. The stream is tested only after close(), so a failed
// open, a short write or a failed flush all give the same error.
inline bool WriteFileBytes(const std::filesystem::path& file, std::span<const unsigned char> bytes,
                           std::string* error) {
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  f.close();
  if (!f) {
    if (error) *error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace assetgen
