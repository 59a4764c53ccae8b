// The 7-character tag each tile image carries: face (2 digits), column
// (2 digits), row (2 digits), layer (1 digit). Columns and rows count
// half-tiles. Play reads faces and positions from the tag, never from the
// image's index, because Mix and Push change faces during a game.
#pragma once

#include <string>
#include <string_view>

// Before placement: the face and "00000" ("0700000" for face 7).
std::string UnplacedTileTag(int face);
// Writes column, row and layer into characters 3..7; the face stays.
void WriteTagPosition(std::string& tag, int col, int row, int layer);
// Replaces the face (characters 1..2); the position stays.
void WriteTagFace(std::string& tag, int face);

// The numeric value of each field; a field that is missing or not all digits reads 0.
int TagFace(std::string_view tag);
int TagColumn(std::string_view tag);
int TagRow(std::string_view tag);
int TagLayer(std::string_view tag);
