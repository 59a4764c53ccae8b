// The ends of a game: End and its confirmation, the no-moves, game-over,
// congratulations and new-high-score boxes, and the name box.
#pragma once

struct Game;

// No free pair is left: the no-moves box while a Mix is left (the game goes
// on), else the game is over and the game-over box opens.
void OpenNoMovesBox(Game& g);
// A cleared board once its score is final: the new-high-score box when the
// score takes a top-10 place, else the congratulations box, with the game
// recorded unranked.
void CloseClearedBoard(Game& g);
// The reset that brings Start back after a game has ended or been given up.
void ResetForNextGame(Game& g);

// Releases of the buttons (after the press idiom).
void EndButton(Game& g);
void EndConfirmYes(Game& g);
void EndConfirmNo(Game& g);
void CongratsOK(Game& g);
void NoMovesMixOK(Game& g);
void NoMovesOK(Game& g);

// The new-high-score box.
void OpenNewHighBox(Game& g);
// Enters the named game into the history and the top ten, writes the file and
// resets; a blank name does nothing. Acts once per box opened.
void NewHighOK(Game& g);
// OK is greyed while the name box is empty.
void frmMain_txtName_Change(Game& g);
// Enter with a name runs OK; characters that cannot be a name are refused.
void frmMain_txtName_KeyPress(Game& g, int& KeyAscii);
// A name character: printable and one byte of Windows-1252.
bool IsNameCharacter(int code);
