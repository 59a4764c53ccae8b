// Reading and writing the player's three files in the program folder. They are
// read whole at start-up and always rewritten whole, atomically.
#pragma once

#include <cstddef>
#include <string_view>

#include "records/field_codec.h"

struct Game;

// What a player file may hold past the length the game writes: an older or
// newer game's tail, kept by every save. A file longer than its format's
// length plus this is damaged, and is neither read nor overwritten.
inline constexpr std::size_t kPlayerFileTailBytes = 4096;

// The file's bytes, read without asking for write access. Only where nothing
// at all stands at the name (whatever the case) is the file created empty, as
// a first start. Whatever stands there and cannot be read as a regular file
// (a folder, a pipe, a device, a dangling link, a link loop, a file longer
// than `format_bytes` plus kPlayerFileTailBytes) gives no bytes and is left as
// it is. Either trouble goes to standard error and into the list that
// TellPlayerFileTrouble shows. An existing file is never changed here.
Bytes LoadPlayerFile(Game& g, std::string_view name, std::size_t format_bytes);

// Replaces the file's first bytes by `bytes` in one atomic write, keeping what
// an older, longer file held past them. A file that exists but cannot be read,
// or could not be read at start-up, is left alone. False, with one message on
// standard error and one box, when nothing was written: the caller keeps its
// tables and the next save tries again.
bool SavePlayerFile(Game& g, std::string_view name, Bytes bytes);

// One box, once the start-up has read the three files, naming every one it
// could not read or create; nothing when all went well.
void TellPlayerFileTrouble(Game& g);

// One message when a file read at start-up is not the size the game writes.
void ReportPlayerFileSize(std::string_view name, std::size_t size, std::size_t expected);
