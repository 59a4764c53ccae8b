// The word index: the Debian word list (package wamerican), filtered to the
// words the Wisdom tiles can spell, written as the program folder's tovrek10-ndx.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "asset_step.h"
#include "dictionary/word_index_builder.h"
#include "platform/files.h"

namespace {

constexpr const char* kWordList = "/usr/share/dict/american-english";

bool BuildIndexStep(const assetgen::AssetContext& ctx) {
  std::ifstream in(kWordList, std::ios::binary);
  if (!in) {
    std::cerr << "wordindex: cannot read " << kWordList
              << " (install the package wamerican: bash scripts/deps.sh)\n";
    return false;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::uint8_t> file;
  std::string error;
  if (!BuildWordIndex(WordsForIndex(text), file, error)) {
    std::cerr << "wordindex: " << kWordList << ": " << error << "\n";
    return false;
  }
  return platform::WriteFileAtomicReal(ctx.out_dir / "tovrek10-ndx", file);
}

assetgen::AssetStep step("wordindex", 20, BuildIndexStep);

}  // namespace
