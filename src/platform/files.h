// File helpers shared by every reader of the program folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Maps a name written the game's way ("\DATA\TOVREK10.D07", "\data\tovrek10.d07",
// "tovrek10-ndx") to the file on disk under `folder`, whatever the case of its
// letters. Returns the path of an existing file, or nullopt. Only plain names
// below `folder` are accepted: ".." and absolute escapes are refused.
std::optional<std::filesystem::path> ResolveGamePath(const std::filesystem::path& folder,
                                                     std::string_view game_name);

// The path a file of that name is written to: whatever stands at the name
// whatever the case (a file, a folder, a link, dangling or not), otherwise
// the name as written, below `folder`.
std::filesystem::path GamePathForWriting(const std::filesystem::path& folder,
                                         std::string_view game_name);

// Reads a whole regular file of at most `max_bytes`. The size is measured on
// the open file before a byte is read, so that a huge or sparse file costs
// nothing. Nullopt when the file cannot be opened or read, is not a regular
// file, or is larger than `max_bytes`; `error` (when given) says which.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& file,
                                                       std::uintmax_t max_bytes,
                                                       std::string* error = nullptr);

// The real atomic write (temporary file, flush, rename, folder synced). The
// temporary file is always made afresh: one left at its name (a stale file, a
// link) is removed, never followed or reused. On failure `error` says why.
bool WriteFileAtomicReal(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                         std::string* error = nullptr);

}  // namespace platform
