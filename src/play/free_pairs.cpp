/*
 * Finds the free tiles and pairs them by face. Each tile image's tag is read into a TileSpot,
 * which must be marked on the board grid and pass the free-tile rule. FindFreePairs then matches
 * free tiles of a face in index order. CountFreePairs stores the pairs and their count in the play
 * state.
 */
#include "play/free_pairs.h"

#include <algorithm>

#include "board/free_tile.h"
#include "board/tile_tag.h"
#include "core/game.h"
#include "core/game_numbers.h"
#include "play/notes.h"

namespace {}  // namespace

TileSpot ReadTileSpot(std::string_view tag) {
  return {TagFace(tag), TagColumn(tag), TagRow(tag), TagLayer(tag)};
}

bool IsSpotOnBoard(const BoardGridArray& grid, const TileSpot& t) {
  return BoardGridArray::InRange(t.x, t.y, t.z) && grid(t.x, t.y, t.z) == 1;
}

bool IsSpotFree(const BoardGridArray& grid, const TileSpot& t) {
  if (!IsAnchorInRuleRange(t.x, t.y, t.z)) return false;
  return IsTileFree(grid, t.x, t.y, t.z);
}

int FindFreePairs(const BoardGridArray& grid, std::span<const TileSpot> tiles, TileList& a,
                  TileList& b) {
  // The free tile of each face still waiting for its partner, 0 for none.
  std::array<int, kFaces + 1> waiting{};
  int count = 0;
  // Index 0 of tiles, a and b is never used, and the walk stops at the shorter of tiles and a. For
  // example, free face-5 tiles 3, 7, 9 and 12 give pairs (3,7) and (9,12) and a count of 2.
  const int last = std::min<int>(int(tiles.size()) - 1, int(a.size()) - 1);
  for (int i = 1; i <= last; ++i) {
    const TileSpot& t = tiles[std::size_t(i)];
    if (t.face < 1 || t.face > kFaces) continue;
    if (!IsSpotOnBoard(grid, t) || !IsSpotFree(grid, t)) continue;
    int& first = waiting[std::size_t(t.face)];
    if (first == 0) {
      first = i;
      continue;
    }
    ++count;
    a[std::size_t(count)] = first;
    b[std::size_t(count)] = i;
    first = 0;
  }
  // Entries past the count are zeroed so that pairs left from an earlier call cannot be read as
  // current.
  for (int k = count + 1; k < int(a.size()); ++k) a[std::size_t(k)] = b[std::size_t(k)] = 0;
  return count;
}

void CountFreePairs(Game& g) {
  auto& p = g.play;
  p.TransientNote = 0;
  std::array<TileSpot, kMaxTiles + 1> spots{};
  const int images = g.frmMain.imgTile.Count();
  // Bounded by both kMaxTiles and the number of images. Spots left unread keep face 0, which
  // FindFreePairs skips.
  for (int i = 1; i <= kMaxTiles && i < images; ++i) {
    spots[std::size_t(i)] = ReadTileSpot(g.frmMain.imgTile[i].Tag);
  }
  p.FreePairCount = FindFreePairs(g.board.BoardGrid, spots, p.FreePairA, p.FreePairB);
  const int type = g.shell.GameType;
  if ((type == kFinesse || type == kAgility) && p.GameInProgress == 1)
    ShowMovesLeft(g, p.FreePairCount);
}

bool IsTileFreeNow(const Game& g, int tile) {
  // An index outside the tile images counts as not free.
  if (tile < 1 || tile >= g.frmMain.imgTile.Count()) return false;
  return IsSpotFree(g.board.BoardGrid, ReadTileSpot(g.frmMain.imgTile[tile].Tag));
}
