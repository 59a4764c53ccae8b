// State owned by the dictionary subsystem; one instance lives in Game.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/word_index_record.h"

struct DicState {
  // The open step has run and an index is open.
  bool DicReady = false;
  // Why the last open step found no index it could use; empty when one opened.
  std::string DicOpenTrouble;
  // What start-up's open of the word index found wrong, kept for the player
  // until the first Wisdom deal tells it; empty once told, or when nothing was.
  std::string IndexTroubleToTell;
  // Path of the open index (as found on disk).
  std::string DicIndexPath;
  // The open index, read whole and read-only at the open; empty when none is
  // open. Checks read their records from here.
  std::vector<std::uint8_t> DicIndexBytes;
  // Number of 128-byte records of the open index.
  int DicRecordCount = 0;
  // The header record as last read, and its letter table as of the last check.
  DicHeaderRecord DicHeader;
  std::array<std::int32_t, 27> DicLetterStart{};
  // The record last read.
  IndexRecord DicRecordBuf{};
  // Work list of the words of one record (elements 0..51).
  std::vector<std::string> DicRecordWords;
  // The word of the last check, in upper case.
  std::string DicWord;
  // The record on which the last check ended its search.
  std::int32_t DicFoundRecord = 0;
  // The further arguments of the engine as the entry procedure passes them.
  int DicDigitsOk = 0;
  std::vector<std::string> DicIgnoreList;
  std::vector<std::string> DicSuggestions;
};
