/*
 * Implements Push. ArmPush sets PushPending, and the next tile press goes to PushAction, which
 * writes NextLetterFace of the tile's face into its tag and redraws it.
 */
#include "play/push.h"

#include <iostream>

#include "board/tile_pictures.h"
#include "board/tile_tag.h"
#include "core/game.h"
#include "core/game_numbers.h"
#include "core/image_button.h"
#include "core/sound_effects.h"
#include "play/aids.h"
#include "play/game_panel.h"
#include "play/notes.h"

namespace {}  // namespace

void ArmPush(Game& g) {
  if (g.play.PushLeft == 0) return;
  g.play.PushPending = 1;
  ShowNote(g, kNoteClickTile);
  DisableGameButtons(g, 0);
}

// Any tile takes the push, free or blocked; the note stays until the next one.
void PushAction(Game& g, int tile) {
  auto& p = g.play;
  auto& tiles = g.frmMain.imgTile;
  // The use is counted before the face is checked, so a press that pushes nothing still spends
  // one.
  p.PushLeft -= 1;
  UpdateAidLights(g);
  const bool is_tile = tile >= 1 && tile <= kMaxTiles && tile < tiles.Count();
  const int face = is_tile ? TagFace(tiles[tile].Tag) : 0;
  // NextLetterFace is read only for faces 1 to kFaces, and the new face must also fall in that
  // range.
  const int next = face >= 1 && face <= kFaces ? g.shell.NextLetterFace[std::size_t(face)] : 0;
  if (next < 1 || next > kFaces) {
    std::cerr << "Push: tile " << tile << " has no face 1..36 with a next letter; nothing pushed\n";
  } else {
    WriteTagFace(tiles[tile].Tag, next);
    ShowTileState(g, tile, kTileNormal);
  }
  RefreshGameButtons(g);
  p.PushPending = 0;
  PlaySoundEffect(g, "PUSH");
}

void WirePushButton(Game& g) {
  WireImageButton(g, g.frmMain.imgPush, [&g] { ArmPush(g); });
}
