/*
 * Arms and carries out the Pair and Peek aids. ArmPair and ArmPeek show the click-a-tile note,
 * grey the buttons and leave a marker: PairHintFace set to kPairArmed, or PeekPending set to 1.
 * The next tile press in frmMain_imgTile_MouseDown sees the marker and hands that tile to
 * PairAction or PeekAction, which count the use. Pair lights every visible tile of the pressed
 * tile's face and lists them in PairHintTiles. Peek puts the face in the peek window and its tile
 * number in the window's Tag, which the pair removal reads so it can close the window.
 */
#include "play/pair_peek.h"

#include <iostream>
#include <string>

#include "board/tile_pictures.h"
#include "board/tile_tag.h"
#include "core/game.h"
#include "core/game_numbers.h"
#include "core/image_button.h"
#include "core/sound_effects.h"
#include "play/aids.h"
#include "play/free_pairs.h"
#include "play/game_panel.h"
#include "play/notes.h"

namespace {

// Tile numbers start at 1, and a number is accepted only below both kMaxTiles+1 and the size of
// the control array.
bool IsTile(const Game& g, int tile) {
  return tile >= 1 && tile <= kMaxTiles && tile < g.frmMain.imgTile.Count();
}

// Both aids wait for a tile with every button greyed and a hint taken down.
void WaitForTile(Game& g) {
  ShowNote(g, kNoteClickTile);
  DisableGameButtons(g, 0);
}

}  // namespace

void ArmPair(Game& g) {
  auto& p = g.play;
  if (p.PairLeft == 0) return;
  // The old hint is cleared before kPairArmed overwrites PairHintFace, which still holds the face
  // that hint lit.
  if (p.PairHintFace > 0) ClearPairHint(g);
  WaitForTile(g);
  // The value 32000 lies outside every face, so the tile press checks for it before its own rule
  // of clearing any PairHintFace above 0.
  p.PairHintFace = kPairArmed;
}

void ArmPeek(Game& g) {
  auto& p = g.play;
  if (p.PeekLeft == 0) return;
  if (p.PairHintFace > 0) ClearPairHint(g);
  // The tile press tests PeekPending before the other armed aids.
  p.PeekPending = 1;
  WaitForTile(g);
}

void PairAction(Game& g, int tile) {
  auto& p = g.play;
  auto& tiles = g.frmMain.imgTile;
  ShowTileState(g, p.SelectedTile, kTileNormal);
  p.TileSelected = 0;
  p.PairLeft -= 1;
  UpdateAidLights(g);
  p.PairHintFace = IsTile(g, tile) ? TagFace(tiles[tile].Tag) : 0;
  if (!IsTile(g, tile)) std::cerr << "Pair: there is no tile " << tile << "; nothing lit\n";

  auto& hint = p.PairHintTiles;
  hint.fill(0);
  int count = 0;
  for (int t = 1; t <= kMaxTiles && t < tiles.Count(); ++t) {
    if (!tiles[t].Visible() || TagFace(tiles[t].Tag) != p.PairHintFace) continue;
    ShowTileState(g, t, kTileSelected);
    // Slot 0 holds the count and tiles go in from slot 1, so with 5 slots at most 4 tiles are
    // listed.
    if (count + 1 < int(hint.size())) {
      hint[std::size_t(++count)] = t;
    } else {
      // Only a board whose faces were changed against the rules gets here; the
      // tile is lit all the same and the hint's clearing finds it by its face.
      std::cerr << "Pair: more than " << hint.size() - 1 << " tiles of face " << p.PairHintFace
                << "; tile " << t << " is lit but not listed\n";
    }
  }
  hint[0] = count;

  RefreshGameButtons(g);
  CountFreePairs(g);
  PlaySoundEffect(g, "PEEK");
}

void PeekAction(Game& g, int tile) {
  auto& p = g.play;
  auto& m = g.frmMain;
  p.PeekLeft -= 1;
  UpdateAidLights(g);
  // Faces run from 1, so cell face-1 of the tile-set strip is drawn, for example cell 0 for face
  // 1.
  const int face = IsTile(g, tile) ? TagFace(m.imgTile[tile].Tag) : 0;
  if (face < 1 || face > kFaces) {
    std::cerr << "Peek: tile " << tile << " has no face 1..36; the peek window stays empty\n";
    m.imgPeekTile.SetPicture(ui::Picture());
  } else {
    m.imgPeekTile.SetPicture(g.frmClips.clpTileSet.Cell(face - 1));
  }
  // PeekedTile in tile_click reads this number back, so the window closes when this tile is taken
  // off in a pair.
  m.imgPeekTile.Tag = std::to_string(tile);
  p.PeekPending = 0;
  m.picPeek.SetVisible(true);
  RefreshGameButtons(g);
  CountFreePairs(g);
  RefreshGameButtons(g);
  PlaySoundEffect(g, "PEEK");
}

void frmMain_picPeek_Click(Game& g) {
  g.frmMain.picPeek.SetVisible(false);
}

void frmMain_imgPeekTile_Click(Game& g) {
  g.frmMain.picPeek.SetVisible(false);
}

void WirePairPeekEvents(Game& g) {
  auto& m = g.frmMain;
  WireImageButton(g, m.imgPair, [&g] { ArmPair(g); });
  WireImageButton(g, m.imgPeek, [&g] { ArmPeek(g); });
  m.picPeek.Click = [&g] { frmMain_picPeek_Click(g); };
  m.imgPeekTile.Click = [&g] { frmMain_imgPeekTile_Click(g); };
}
