// The word check on the shipped index, and the building of that index.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dictionary/dictionary_engine.h"
#include "dictionary/word_check.h"
#include "dictionary/word_index_builder.h"
#include "platform/files.h"
#include "support/temp_dir.h"

namespace {

constexpr const char* kWordList = "/usr/share/dict/american-english";

std::string ReadText(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Words found and not found, spread over the alphabet, none of them common.
const std::vector<std::string> kCheckWords = {
    "ABSOLUTE", "BLORFT",    "CATCHING", "DRAGON",   "EXQUISITE", "FROBNICATE", "GARDENS",
    "HYDRANT",  "IGLOOS",    "JQXZ",     "KNAPSACK", "LANTERN",   "MAHJONGG",   "NEBULA",
    "OPTIMUM",  "QUARTZ",    "RHYTHM",   "STRENGTH", "TURTLE",    "UMBRELLA",   "VORTEX",
    "WIZARDS",  "XYLOPHONE", "YACHTS",   "ZYGOTE",   "ZZZZZ"};

// The engine with the index of `folder` open, and the lists the commands fill.
struct OpenIndex {
  DicState dic;
  int digits = 0;
  std::vector<std::string> ignore = std::vector<std::string>(1);
  std::vector<std::string> suggestions = std::vector<std::string>(1);
  bool Open(const std::filesystem::path& folder) {
    std::string name = folder.string() + "\\tovrek10-ndx";
    int command = kDicCmdOpen;
    RunDictionaryEngine(dic, folder, name, command, digits, ignore, suggestions);
    return command == kDicYes;
  }
};

void BM_CheckWord(benchmark::State& state) {
  OpenIndex index;
  if (!index.Open(GAME_DIR)) {
    state.SkipWithError("no shipped word index");
    return;
  }
  auto& [dic, digits, ignore, suggestions] = index;
  std::size_t i = 0;
  for (auto _ : state) {
    std::string word = kCheckWords[i++ % kCheckWords.size()];
    int cmd = kDicCmdCheck;
    RunDictionaryEngine(dic, GAME_DIR, word, cmd, digits, ignore, suggestions);
    benchmark::DoNotOptimize(cmd);
  }
}
BENCHMARK(BM_CheckWord)->Unit(benchmark::kMicrosecond);

void BM_BuildWordIndex(benchmark::State& state) {
  const std::string text = ReadText(kWordList);
  if (text.empty()) {
    state.SkipWithError("no word list");
    return;
  }
  std::vector<std::uint8_t> file;
  std::string error;
  for (auto _ : state) {
    bool ok = BuildWordIndex(WordsForIndex(text), file, error);
    benchmark::DoNotOptimize(ok);
  }
  state.counters["bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_BuildWordIndex)->Unit(benchmark::kMillisecond);

// Typing slips and sound-alikes spread over the codes.
const std::vector<std::string> kSuggestWords = {"SPELING", "RECIEVE", "TABEL",  "FONE",
                                                "KWIZ",    "MAHJONG", "DRAGUN", "PHANTUM",
                                                "WISDUM",  "AGILTY",  "TILLE",  "ZEBBRA"};

void BM_SuggestWords(benchmark::State& state) {
  OpenIndex index;
  if (!index.Open(GAME_DIR)) {
    state.SkipWithError("no shipped word index");
    return;
  }
  auto& [dic, digits, ignore, suggestions] = index;
  std::size_t i = 0, proposed = 0;
  for (auto _ : state) {
    std::string word = kSuggestWords[i++ % kSuggestWords.size()];
    int cmd = 3;
    RunDictionaryEngine(dic, GAME_DIR, word, cmd, digits, ignore, suggestions);
    proposed += suggestions.size() - 1;
    benchmark::DoNotOptimize(cmd);
  }
  state.counters["proposed"] =
      benchmark::Counter(static_cast<double>(proposed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SuggestWords)->Unit(benchmark::kMicrosecond);

// An add at the end of the Z words: the whole index is rebuilt in memory and
// written to a temporary copy of the shipped index through the atomic write
// (argument 1), or handed to a writer that keeps nothing (argument 0), to tell
// the rebuild from the write.
void BM_AddWord(benchmark::State& state) {
  auto bytes =
      platform::ReadWholeFile(std::filesystem::path(GAME_DIR) / "tovrek10-ndx", kIndexMaxFileBytes);
  if (!bytes) {
    state.SkipWithError("no shipped word index");
    return;
  }
  TempDir folder;
  folder.Write("tovrek10-ndx", std::string(bytes->begin(), bytes->end()));
  OpenIndex index;
  if (!index.Open(folder.path())) {
    state.SkipWithError("the copy of the index does not open");
    return;
  }
  auto& [dic, digits, ignore, suggestions] = index;
  const IndexWriter write = [&state](const std::filesystem::path& file,
                                     std::span<const std::uint8_t> out) {
    return state.range(0) == 0 || platform::WriteFileAtomicReal(file, out);
  };
  int n = 0;
  for (auto _ : state) {
    std::string word = "ZZZZ";
    for (int v = n++, k = 0; k < 4; ++k, v /= 26) word += static_cast<char>('A' + v % 26);
    int cmd = kDicCmdAddFill;
    RunDictionaryEngine(dic, folder.path(), word, cmd, digits, ignore, suggestions, write);
    if (cmd != kDicYes) {
      state.SkipWithError("the add failed");
      return;
    }
  }
  state.counters["bytes"] = static_cast<double>(dic.DicIndexBytes.size());
}
BENCHMARK(BM_AddWord)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
