#include "records/player_files.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>

#include "core/game.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kBoxTitle = "Quendric Mahjongg";

// Something stands at the path, judged on the entry itself: following a
// dangling link or a loop would find nothing and replace the link. An entry
// that cannot even be looked at counts too, so that it is never replaced.
bool EntryExists(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

bool UnreadAtStartUp(const Game& g, std::string_view name) {
  return std::ranges::any_of(g.records.FileTrouble, [&](const PlayerFileTrouble& t) {
    return t.unread && t.name == name;
  });
}

// The player must know that what this run changed is not on disk; standard
// error alone is unseen on a desktop. At exit there is no game left to go on.
void TellSaveFailed(Game& g, const fs::path& path, const std::string& why) {
  g.platform.ShowMessage(kBoxTitle,
                         "Could not save " + path.string() + ":\n" + why + "\n\n" +
                             (g.shell.Exiting ? "This change is not kept."
                                              : "The game goes on, but this change is not kept."));
}

}  // namespace

Bytes LoadPlayerFile(Game& g, std::string_view name, std::size_t format_bytes) {
  auto& trouble = g.records.FileTrouble;
  std::erase_if(trouble, [&](const PlayerFileTrouble& t) { return t.name == name; });
  const auto path = platform::GamePathForWriting(g.platform.ProgramFolder(), name);
  if (EntryExists(path)) {
    std::string error;
    if (auto bytes = platform::ReadWholeFile(path, format_bytes + kPlayerFileTailBytes, &error))
      return std::move(*bytes);
    std::cerr << "Cannot read " << path.string() << " (" << error
              << "): starting with empty tables and leaving the file as it is\n";
    // A link names where the records were meant to be (a drive not mounted, say).
    std::error_code ec;
    const fs::path target =
        fs::is_symlink(fs::symlink_status(path, ec)) ? fs::read_symlink(path, ec) : fs::path();
    trouble.push_back({std::string(name), path.string(),
                       (target.empty() ? "it cannot be read (" + error + ")"
                                       : "it links to " + target.string() +
                                             ", which cannot be read (" + error + ")") +
                           ", so it is left as it is",
                       true});
    return {};
  }
  // A first start: nothing stands at the name, so the file begins empty. In a
  // read-only folder the write fails with its own message and the game goes
  // on with empty tables; the player is told once the start-up is done.
  std::string error;
  if (!g.platform.WriteFileAtomic(path, {}, &error)) {
    trouble.push_back(
        {std::string(name), path.string(), "it cannot be created (" + error + ")", false});
  }
  return {};
}

bool SavePlayerFile(Game& g, std::string_view name, Bytes bytes) {
  const auto path = platform::GamePathForWriting(g.platform.ProgramFolder(), name);
  if (EntryExists(path)) {
    // Only the tail is wanted, but an oversized file is damaged as a whole.
    const auto old = platform::ReadWholeFile(path, bytes.size() + kPlayerFileTailBytes);
    if (!old) {
      // What it holds was never read: replacing it could lose the player's records.
      std::cerr << "Cannot read " << path.string()
                << ": not overwriting it; this run's changes are kept in memory only\n";
      TellSaveFailed(g, path, "the file there cannot be read, so it is left as it is");
      return false;
    }
    if (UnreadAtStartUp(g, name)) {
      // Readable now (a drive mounted since, say), but the tables started
      // empty without it: writing them would replace the player's records.
      std::cerr << "Not overwriting " << path.string()
                << ": it could not be read at start-up; this run's changes are kept in memory"
                   " only\n";
      TellSaveFailed(g, path,
                     "the file there could not be read when the game started, so it is left as "
                     "it is");
      return false;
    }
    if (old->size() > bytes.size())
      bytes.insert(bytes.end(), old->begin() + bytes.size(), old->end());
  }
  std::string why;
  if (g.platform.WriteFileAtomic(path, bytes, &why)) return true;
  TellSaveFailed(g, path, why);
  return false;
}

void TellPlayerFileTrouble(Game& g) {
  const auto& trouble = g.records.FileTrouble;
  if (trouble.empty()) return;
  // One box for them all: a read-only folder fails all three files at once.
  const bool one = trouble.size() == 1;
  std::string text = std::string("Quendric Mahjongg cannot use ") +
                     (one ? "this file" : "these files") + " of yours:\n";
  // A blank line between the files: a long path wraps in the box.
  for (const auto& t : trouble) text += "\n" + t.path + ": " + t.why + "\n";
  text += std::string("\nThe game goes on, but what it would save in ") + (one ? "it" : "them") +
          " is not kept.";
  g.platform.ShowMessage(kBoxTitle, text);
}

void ReportPlayerFileSize(std::string_view name, std::size_t size, std::size_t expected) {
  if (size == 0 || size == expected) return;  // empty: a first start
  std::cerr << name << " is " << size << " bytes, expected " << expected << ": "
            << (size < expected ? "what it does not cover reads empty"
                                : "the bytes past the end are ignored and kept")
            << "\n";
}
