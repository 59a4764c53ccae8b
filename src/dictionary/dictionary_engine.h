// The dictionary engine without the Game: a small command interpreter over the
// word index. The caller passes a word and a command and gets the result back
// in the command. Names of index files resolve below the program folder only.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/dic_state.h"
#include "dictionary/suggest_words.h"
#include "dictionary/word_check.h"
#include "dictionary/word_index_add.h"
#include "platform/files.h"

// Commands. Every number without a name here asks for suggestions (5 for every
// word of the same sound code, the others for those that look alike).
inline constexpr int kDicCmdAddSplitInMiddle = 1;
inline constexpr int kDicCmdCheck = 2;
inline constexpr int kDicCmdAddFill = 4;
inline constexpr int kDicCmdOpen = 98;
inline constexpr int kDicCmdClose = 99;

// The index tried when no open has succeeded and a command other than open comes.
inline constexpr const char* kDicFallbackName = "JQVW.NDX";

// Opens the index named `index_name` (the fallback name when null) read-only:
// a game name below `program_folder`, or the program folder's path followed by
// one. Never creates, changes or deletes a file. False, with the engine not
// ready, when the file is missing, holds no record or is damaged (a damaged
// file is reported on standard error).
bool DicOpenStep(DicState& dic, const std::filesystem::path& program_folder,
                 const std::string* index_name);

// The engine: open (98; the word is the index path) answers -1; close (99)
// answers 0; check (2) answers -1 or 0; add (1, 4) answers -1 when the word was
// added, and writes the whole changed index through `write`; every other
// command suggests into `suggestions` and answers -1 when it found any. Any
// command first opens the index when none is open; when that fails the answer
// is 53.
void RunDictionaryEngine(
    DicState& dic, const std::filesystem::path& program_folder, const std::string& word,
    int& command, int& digits_ok, std::vector<std::string>& ignore_list,
    std::vector<std::string>& suggestions,
    const IndexWriter& write = [](const std::filesystem::path& file,
                                  std::span<const std::uint8_t> bytes) {
      return platform::WriteFileAtomicReal(file, bytes);
    });
