/*
 * Opens a word index file into memory and dispatches the engine's commands over it. DicOpenStep
 * resolves the name below the program folder, reads the whole file within the size cap, counts its
 * records and checks the header of an indexed file before keeping the bytes. Every failure leaves
 * the engine not ready, with DicOpenTrouble set. RunDictionaryEngine opens first on an open
 * command or when nothing is open, then hands check, add and suggestion commands to their own
 * modules, which work on the kept bytes.
 */
#include "dictionary/dictionary_engine.h"

#include <iostream>
#include <optional>
#include <string_view>

#include "dictionary/suggest_words.h"
#include "dictionary/word_check.h"
#include "dictionary/word_index_file.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

// The open index name as a name below the program folder: the folder's own
// path in front of it is dropped; whatever is left may not leave the folder.
std::optional<fs::path> ResolveIndexName(const fs::path& folder, const std::string& name) {
  std::string_view rest = name;
  const std::string prefix = folder.string();
  // The folder prefix is dropped only at a path boundary. With folder C:\Game, the name
  // C:\Game\x.ndx leaves \x.ndx, while C:\Gamex.ndx is kept whole.
  if (!prefix.empty() && rest.starts_with(prefix)) {
    std::string_view after = rest.substr(prefix.size());
    if (after.empty() || after[0] == '\\' || after[0] == '/' || prefix.back() == '/') rest = after;
  }
  return platform::ResolveGamePath(folder, rest);
}

void CloseIndex(DicState& dic) {
  dic.DicReady = false;
  // shrink_to_fit after clear asks to hand back the memory of a large index instead of keeping its
  // capacity.
  dic.DicIndexBytes.clear();
  dic.DicIndexBytes.shrink_to_fit();
  dic.DicRecordCount = 0;
}

bool Reject(DicState& dic, const fs::path& file, const std::string& why) {
  std::cerr << "Word index " << file.string() << ": " << why << "; it is not used\n";
  CloseIndex(dic);
  dic.DicOpenTrouble = why;
  return false;
}

// No index at the name, or an empty one: said by the caller, if at all.
bool NoIndex(DicState& dic, const std::string& why) {
  dic.DicOpenTrouble = why;
  return false;
}

}  // namespace

bool DicOpenStep(DicState& dic, const fs::path& program_folder, const std::string* index_name) {
  // The 52 record words are set up before anything else, so they are in place even when the open
  // fails.
  dic.DicRecordWords.assign(52, std::string());
  CloseIndex(dic);
  const std::string name = index_name ? *index_name : std::string(kDicFallbackName);
  dic.DicIndexPath = name;

  // A missing or empty index is no fault of the player's files: the caller
  // decides whether to say so.
  auto file = ResolveIndexName(program_folder, name);
  if (!file) return NoIndex(dic, "missing, or not a file");
  dic.DicIndexPath = file->string();
  std::string error;
  auto bytes = platform::ReadWholeFile(*file, kIndexMaxFileBytes, &error);
  if (!bytes) {
    return Reject(
        dic, *file,
        "cannot be read (" + error + "; at most " + std::to_string(kIndexMaxRecords) + " records)");
  }
  long long count = IndexRecordCount(bytes->size());
  if (count < 1) return NoIndex(dic, "empty");
  // The count is checked against the 16-bit maximum before it is narrowed to int further down.
  if (count > kIndexMaxRecords) {
    return Reject(dic, *file, "more than " + std::to_string(kIndexMaxRecords) + " records");
  }
  DicHeaderRecord header = DecodeDicHeader(ReadIndexRecord(*bytes, 1));
  // Only a file with the indexed signature gets its header checked; a file with any other
  // signature is kept as read.
  if (IsIndexedSignature(header)) {
    std::string why = CheckDicHeader(header, count);
    if (!why.empty()) return Reject(dic, *file, "damaged header: " + why);
  }

  // The state is filled only here, after every check has passed; each earlier return leaves the
  // index closed by the CloseIndex call above.
  dic.DicHeader = header;
  dic.DicIndexBytes = std::move(*bytes);
  dic.DicRecordCount = static_cast<int>(count);
  dic.DicReady = true;
  dic.DicOpenTrouble.clear();
  return true;
}

void RunDictionaryEngine(DicState& dic, const fs::path& program_folder, const std::string& word,
                         int& command, int& digits_ok, std::vector<std::string>& ignore_list,
                         std::vector<std::string>& suggestions, const IndexWriter& write) {
  // An open command always reopens, using the word as the name. Any other command opens the
  // fallback name only when nothing is ready, so after a failed open every later command tries
  // again.
  if (command == kDicCmdOpen || !dic.DicReady) {
    if (!DicOpenStep(dic, program_folder, command == kDicCmdOpen ? &word : nullptr)) {
      command = kDicNoIndex;
      return;
    }
  }
  switch (command) {
    case kDicCmdOpen:
      command = kDicYes;
      break;
    case kDicCmdClose:
      // Close also drops the record words, word and path, so a later command starts with a fresh
      // open of the fallback name.
      CloseIndex(dic);
      dic.DicRecordWords.clear();
      dic.DicWord.clear();
      dic.DicIndexPath.clear();
      command = kDicNo;
      break;
    case kDicCmdCheck:
      command = DicCheckWord(dic, word, digits_ok, ignore_list);
      break;
    case kDicCmdAddSplitInMiddle:
    case kDicCmdAddFill:
      command = DicAddWord(dic, word, command, write);
      break;
    // Every command number not named above lands here as a suggestion request.
    default:
      command = DicSuggest(dic, word, command, digits_ok, ignore_list, suggestions);
      break;
  }
}
