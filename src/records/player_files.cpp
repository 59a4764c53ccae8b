#include "records/player_files.h"

#include <filesystem>
#include <iostream>
#include <string>

#include "platform/files.h"

Bytes LoadPlayerFile(platform::Platform& platform, std::string_view name,
                     std::size_t format_bytes) {
  const auto folder = platform.ProgramFolder();
  if (auto path = platform::ResolveGamePath(folder, name)) {
    std::string error;
    if (auto bytes = platform::ReadWholeFile(*path, format_bytes + kPlayerFileTailBytes, &error))
      return std::move(*bytes);
    std::cerr << "Cannot read " << path->string() << " (" << error
              << "): starting with empty tables and leaving the file as it is\n";
    return {};
  }
  // A first start: the file begins empty. In a read-only folder the write
  // fails with its own message and the game goes on with empty tables.
  platform.WriteFileAtomic(platform::GamePathForWriting(folder, name), {});
  return {};
}

namespace {

// The player must know that what this run changed is not on disk; standard
// error alone is unseen on a desktop.
void TellSaveFailed(platform::Platform& platform, const std::filesystem::path& path,
                    const std::string& why) {
  platform.ShowMessage("Quendric Mahjongg",
                       "Could not save " + path.string() + ":\n" + why +
                           "\n\nThe game goes on, but this change is not kept.");
}

}  // namespace

bool SavePlayerFile(platform::Platform& platform, std::string_view name, Bytes bytes) {
  const auto path = platform::GamePathForWriting(platform.ProgramFolder(), name);
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) {
    // Only the tail is wanted, but an oversized file is damaged as a whole.
    const auto old = platform::ReadWholeFile(path, bytes.size() + kPlayerFileTailBytes);
    if (!old) {
      // What it holds was never read: replacing it could lose the player's records.
      std::cerr << "Cannot read " << path.string()
                << ": not overwriting it; this run's changes are kept in memory only\n";
      TellSaveFailed(platform, path, "the file there cannot be read, so it is left as it is");
      return false;
    }
    if (old->size() > bytes.size())
      bytes.insert(bytes.end(), old->begin() + bytes.size(), old->end());
  }
  std::string why;
  if (platform.WriteFileAtomic(path, bytes, &why)) return true;
  TellSaveFailed(platform, path, why);
  return false;
}

void ReportPlayerFileSize(std::string_view name, std::size_t size, std::size_t expected) {
  if (size == 0 || size == expected) return;  // empty: a first start
  std::cerr << name << " is " << size << " bytes, expected " << expected << ": "
            << (size < expected ? "what it does not cover reads empty"
                                : "the bytes past the end are ignored and kept")
            << "\n";
}
