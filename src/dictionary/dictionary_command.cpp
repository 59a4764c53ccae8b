/*
 * Connects the game to the dictionary engine: calls pass the game's dictionary state and program
 * folder, and index writes go through the platform's atomic writer. Start-up opens the shipped
 * index through the same path. Any trouble stays in the state until the first Wisdom deal shows it
 * once.
 */
#include "dictionary/dictionary_command.h"

#include <iostream>

#include "core/game.h"
#include "dictionary/dictionary_engine.h"

void DictionaryEngine(Game& g, std::string& word, int& command, int& digits_ok,
                      std::vector<std::string>& ignore_list,
                      std::vector<std::string>& suggestions) {
  RunDictionaryEngine(g.dic, g.platform.ProgramFolder(), word, command, digits_ok, ignore_list,
                      suggestions,
                      [&g](const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
                        return g.platform.WriteFileAtomic(file, bytes);
                      });
}

void DictionaryCommand(Game& g, std::string& word, int& command) {
  // Each plain command starts with DicDigitsOk at 0 and with one-element ignore and suggestion
  // lists whose element 0 is empty, so nothing from an earlier call carries over.
  g.dic.DicDigitsOk = 0;
  g.dic.DicIgnoreList.assign(1, std::string());
  g.dic.DicSuggestions.assign(1, std::string());
  DictionaryEngine(g, word, command, g.dic.DicDigitsOk, g.dic.DicIgnoreList, g.dic.DicSuggestions);
}

void OpenWordIndex(Game& g) {
  std::string path = g.platform.ProgramFolder().string() + "\\tovrek10-ndx";
  int command = kDicCmdOpen;
  DictionaryCommand(g, path, command);
  // Any answer other than yes, including 53 for no usable index, counts as failure, and
  // DicOpenTrouble then holds the reason.
  if (command != kDicYes) {
    std::cerr << "Warning: the word index tovrek10-ndx in " << g.platform.ProgramFolder().string()
              << " is missing, empty or damaged; the Wisdom game will accept every word\n";
    g.dic.IndexTroubleToTell = g.dic.DicOpenTrouble;
  } else {
    g.dic.IndexTroubleToTell.clear();
  }
}

void TellWordIndexTrouble(Game& g) {
  if (g.dic.IndexTroubleToTell.empty()) return;
  std::string why;
  // Swapping empties the stored text, so a later call shows nothing unless start-up stores new
  // trouble.
  why.swap(g.dic.IndexTroubleToTell);
  g.platform.ShowMessage("Quendric Mahjongg",
                         "The word index cannot be used:\n\n" +
                             (g.platform.ProgramFolder() / "tovrek10-ndx").string() + ": " + why +
                             "\n\nThe Wisdom game goes on, and accepts every word of three "
                             "letters or more.");
}
