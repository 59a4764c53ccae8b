// Reading and writing the player's three files in the program folder. They are
// read whole at start-up and always rewritten whole, atomically.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/platform.h"
#include "records/field_codec.h"

// What a player file may hold past the length the game writes: an older or
// newer game's tail, kept by every save. A file longer than its format's
// length plus this is damaged, and is neither read nor overwritten.
inline constexpr std::size_t kPlayerFileTailBytes = 4096;

// The file's bytes, read without asking for write access. A missing file is
// created empty where the folder allows it; a file that cannot be read, or
// that is longer than `format_bytes` plus kPlayerFileTailBytes, gives no
// bytes, with a message. An existing file is never changed here.
Bytes LoadPlayerFile(platform::Platform& platform, std::string_view name, std::size_t format_bytes);

// Replaces the file's first bytes by `bytes` in one atomic write, keeping what
// an older, longer file held past them. A file that exists but cannot be read
// is left alone. False, with one message on standard error, when nothing was
// written: the caller keeps its tables and the next save tries again.
bool SavePlayerFile(platform::Platform& platform, std::string_view name, Bytes bytes);

// One message when a file read at start-up is not the size the game writes.
void ReportPlayerFileSize(std::string_view name, std::size_t size, std::size_t expected);
