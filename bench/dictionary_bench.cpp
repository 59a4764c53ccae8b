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

void BM_CheckWord(benchmark::State& state) {
  DicState dic;
  std::string name = std::string(GAME_DIR) + "\\tovrek10-ndx";
  int command = kDicCmdOpen, digits = 0;
  std::vector<std::string> ignore(1), suggestions(1);
  RunDictionaryEngine(dic, GAME_DIR, name, command, digits, ignore, suggestions);
  if (command != kDicYes) {
    state.SkipWithError("no shipped word index");
    return;
  }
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

}  // namespace
