// The word index file: fixed 128-byte records numbered from 1. An indexed file
// starts with a header record (signature "JQV", the first word record of each
// letter, the start of the sound-code section); a plain file is word records
// only. Word records hold sorted upper-case words, each ended by a comma, front
// coded against the word before them, and zero-filled after the last comma.
// Everything here works on the bytes of the file held in memory, so a short or
// damaged file can never make a read go past its end.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/word_index_record.h"

// Records held by a file of `file_size` bytes: the size / 128 rounded to the
// nearest whole number, a half going to the even neighbour (64 bytes -> 0,
// 65 -> 1, 191 -> 1, 192 -> 2).
long long IndexRecordCount(std::size_t file_size);

// Record `record_no` (from 1) of the file. Bytes past the end of the file read
// as 0, so a partial last record never carries anything of another record.
IndexRecord ReadIndexRecord(std::span<const std::uint8_t> file, long long record_no);

DicHeaderRecord DecodeDicHeader(const IndexRecord& record);
IndexRecord EncodeDicHeader(const DicHeaderRecord& header);
bool IsIndexedSignature(const DicHeaderRecord& header);

// Empty when the header of an indexed file fits a file of `record_count`
// records (letter starts rising from record 2 and inside the word records, the
// sound-code section starting inside the file or just past its end, when it is
// empty); otherwise why it does not.
std::string CheckDicHeader(const DicHeaderRecord& header, long long record_count);

// The text of a record up to its first comma; without a comma, the text up to
// the zero fill.
std::string FirstRecordWord(const IndexRecord& record);

// Walks the words of one record in order, undoing the front coding.
class RecordWordReader {
 public:
  explicit RecordWordReader(const IndexRecord& record);
  RecordWordReader(IndexRecord&&) = delete;  // the reader keeps a reference
  // The word the reader stands on (at first the record's first word).
  const std::string& Current() const { return current_; }
  // Moves to the next word; false when the record holds no more words.
  bool Next();

 private:
  const IndexRecord& record_;
  std::string current_;
  // 1-based position of the comma that ends the current word's token
  // (129 when the text ran to the end of the record).
  int comma_pos_ = 0;
};

// Every word of a record, decoded; none for a blank (zero-filled) record.
std::vector<std::string> DecodeRecordWords(const IndexRecord& record);

// `word` as written after `previous` in the same record: a code character for
// the leading characters they share (91 + their number), then the rest; whole
// when they share none.
std::string FrontCodedWord(const std::string& previous, const std::string& word);

// The text of a record holding `words` in order: the first whole, every later
// one front coded against the word before it, each followed by a comma.
std::string EncodeRecordText(std::span<const std::string> words);

// A record holding `text` (at most 128 bytes) and then zeros.
IndexRecord RecordFromText(const std::string& text);
