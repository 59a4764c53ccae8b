/*
 * Draws the Finesse bonuses through a DrawBetween. The same-face bonus depends on the last four
 * pair faces, and the end bonus on the layout group. The Game wrappers supply the game's generator
 * and its FaceHistory.
 */
#include "play/scoring.h"

#include "board/layout_catalogue.h"
#include "board/random.h"
#include "core/game.h"

namespace {

// A bonus never ends in 0: those values move up by one.
int SkipTens(int bonus) {
  // For example, 30 becomes 31 and 27 stays 27.
  return bonus % 10 == 0 ? bonus + 1 : bonus;
}

DrawBetween GameDraw(Game& g) {
  return [&g](int lo, int hi) { return RandomBetween(g, lo, hi); };
}

}  // namespace

int SameFaceBonus(FaceRun& history, int face, const DrawBetween& draw) {
  // Shift the run to hold the newest face. For example, with [_,7,7,3,0] and face 7 the array
  // becomes [_,7,7,7,3], which counts as three in a row and draws 5 to 9.
  history[4] = history[3];
  history[3] = history[2];
  history[2] = history[1];
  history[1] = face;
  const bool two = history[2] == face;
  const bool three = two && history[3] == face;
  const bool four = three && history[4] == face;
  if (four) {
    const int bonus = draw(14, 22);
    // A draw of 20 becomes 21, so this bonus also never ends in 0.
    return bonus == 20 ? 21 : bonus;
  }
  if (three) return draw(5, 9);
  if (two) return draw(1, 3);
  return 0;
}

int FinesseEndBonus(int group, const DrawBetween& draw) {
  if (group == 0) return SkipTens(draw(5, 78));
  if (group >= 1 && group <= 5) return SkipTens(draw(8, 16));
  if (group >= 6 && group <= 8) return SkipTens(draw(21, 39));
  // Group 9 and any group outside 0 to 8 draw from 41 to 79.
  return SkipTens(draw(41, 79));
}

int ComboBonus(Game& g, int face) {
  return SameFaceBonus(g.play.FaceHistory, face, GameDraw(g));
}

int DrawFinesseEndBonus(Game& g) {
  return FinesseEndBonus(GetLayoutGroup(g.shell.CurLayout), GameDraw(g));
}
