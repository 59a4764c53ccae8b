// Where every control of the main window's bottom bar, game panels, note
// panel, menu, dialogs and layout chooser stands, in pixels inside its
// container. The forms place their controls from these values and assetgen
// paints slots and captions from them, so pictures and click areas agree.
#pragma once

#include <array>

namespace places {

struct Place {
  int left, top, width, height;
  constexpr int right() const { return left + width; }
  constexpr int bottom() const { return top + height; }
};

// Container: the main window (800 x 600).
namespace main_window {
inline constexpr Place frmMain{0, 0, 800, 600};
inline constexpr Place picBoard{24, 24, 752, 482};
inline constexpr Place picBlack{24, 24, 752, 482};
// Help, history, scores, profile, options and layouts: the board and the bottom bar.
inline constexpr Place fullScreen{24, 24, 752, 552};
inline constexpr Place picGamePanel{24, 507, 283, 69};
inline constexpr Place picNote{343, 518, 115, 48};
inline constexpr Place imgbutStart{497, 516, 93, 29};
inline constexpr Place imgbutEnd{497, 516, 93, 29};
inline constexpr Place lblScore0{497, 547, 93, 19};
inline constexpr Place lblScore1{498, 548, 93, 19};
inline constexpr Place imgButLayout{600, 516, 93, 29};
inline constexpr Place lblLayoutMain0{599, 547, 95, 18};
inline constexpr Place lblLayoutMain1{600, 548, 95, 18};
inline constexpr Place imgButMenu{703, 516, 64, 52};
inline constexpr Place lblMinimize{775, -1, 25, 22};
}  // namespace main_window

// Container: picGamePanel(1), Finesse.
namespace finesse_panel {
inline constexpr Place imgMixFinesse{9, 9, 65, 29};
inline constexpr Place imgUndo{78, 9, 65, 29};
inline constexpr Place imgPair{147, 9, 65, 29};
inline constexpr Place imgPeek{216, 9, 65, 29};
inline constexpr std::array<Place, 8> imgFinesseGreen{{{11, 44, 30, 16},
                                                       {42, 44, 30, 16},
                                                       {80, 44, 30, 16},
                                                       {111, 44, 30, 16},
                                                       {149, 44, 30, 16},
                                                       {180, 44, 30, 16},
                                                       {218, 44, 30, 16},
                                                       {249, 44, 30, 16}}};
inline constexpr Place picPeek{214, 0, 69, 69};
}  // namespace finesse_panel

// Container: picPeek, the Peek window.
namespace peek_window {
inline constexpr Place imgPeekTile{4, 4, 60, 60};
}  // namespace peek_window

// Container: picGamePanel(2), Agility.
namespace agility_panel {
inline constexpr Place imgMixAgility{9, 9, 65, 29};
inline constexpr Place imgPause{78, 9, 65, 29};
inline constexpr std::array<Place, 4> imgAgilityGreen{
    {{11, 44, 30, 16}, {42, 44, 30, 16}, {80, 44, 30, 16}, {111, 44, 30, 16}}};
inline constexpr Place picPause{150, 10, 13, 50};
inline constexpr std::array<Place, 4> imgLED{
    {{175, 14, 22, 42}, {201, 14, 22, 42}, {227, 14, 22, 42}, {253, 14, 22, 42}}};
}  // namespace agility_panel

// Container: picPause, the pause gauge; the bar drops 5 pixels a second.
namespace pause_gauge {
inline constexpr Place imgPauseBar{0, 0, 13, 50};
inline constexpr int kBarStep = 5;
}  // namespace pause_gauge

// Container: picGamePanel(3), Wisdom.
namespace wisdom_panel {
inline constexpr Place imgMixWisdom{9, 9, 65, 29};
inline constexpr Place imgPush{78, 9, 65, 29};
inline constexpr Place imgAcceptWord{155, 29, 89, 29};
inline constexpr Place imgUndoWisdom{245, 29, 34, 29};
inline constexpr std::array<Place, 4> imgWisdomGreen{
    {{11, 44, 30, 16}, {42, 44, 30, 16}, {80, 44, 30, 16}, {111, 44, 30, 16}}};
inline constexpr Place lblWord{153, 6, 127, 22};
}  // namespace wisdom_panel

// Container: picNote, the note panel.
namespace note_panel {
inline constexpr Place lblBonus0{73, 20, 28, 22};
inline constexpr Place lblBonus1{77, 21, 25, 22};
inline constexpr Place imgBlueDigitA{72, 11, 17, 24};
inline constexpr Place imgBlueDigitB{88, 11, 15, 24};
inline constexpr int kSingleDigitLeft = 82;  // imgBlueDigitB alone, centred in the box
}  // namespace note_panel

// Container: picBlack, the dialog backdrop.
namespace backdrop {
inline constexpr Place picMenu{241, 96, 272, 272};
inline constexpr Place picExit{268, 179, 216, 108};
inline constexpr Place picEnd{268, 179, 216, 108};
inline constexpr Place picCongrats{268, 179, 216, 108};
inline constexpr Place picNoMovesMix{268, 179, 216, 108};
inline constexpr Place picNoMoves{268, 179, 216, 108};
inline constexpr Place picNewHigh{268, 179, 216, 153};
}  // namespace backdrop

// Container: picMenu.
namespace menu {
inline constexpr Place imgMenuScores{38, 92, 93, 29};
inline constexpr Place imgMenuOptions{140, 92, 93, 29};
inline constexpr Place imgMenuProfile{38, 130, 93, 29};
inline constexpr Place imgMenuHistory{140, 130, 93, 29};
inline constexpr Place imgMenuHelp{38, 168, 93, 29};
inline constexpr Place imgExit{140, 168, 93, 29};
inline constexpr Place imgCancel{89, 206, 93, 29};
}  // namespace menu

// Containers: the six dialogs on picBlack.
namespace dialogs {
inline constexpr Place imgExitYES{36, 63, 64, 29};  // in picExit
inline constexpr Place imgExitNO{116, 63, 64, 29};
inline constexpr Place imgEndYES{36, 63, 64, 29};  // in picEnd
inline constexpr Place imgEndNO{116, 63, 64, 29};
inline constexpr Place imgCongratsOK{76, 63, 64, 29};    // in picCongrats
inline constexpr Place imgNoMovesMixOK{76, 63, 64, 29};  // in picNoMovesMix
inline constexpr Place imgNoMovesOK{76, 63, 64, 29};     // in picNoMoves
inline constexpr Place txtName{33, 68, 149, 23};         // in picNewHigh
inline constexpr Place imgNewHighOK{76, 104, 64, 29};
}  // namespace dialogs

// Container: frmSplash.
namespace splash {
inline constexpr Place imgLogo{80, 133, 640, 270};
inline constexpr Place imgTitle{67, 30, 665, 508};
}  // namespace splash

// Container: picLayouts, the layout chooser (picThumbs holds the thumbnail areas).
namespace layout_chooser {
inline constexpr Place picThumbs{0, 0, 752, 448};
// Thumbnail i (0..11) in column i mod 4, row i / 4, inside picThumbs.
constexpr Place lblThumbs(int i) {
  return {16 + 184 * (i % 4), 16 + 149 * (i / 4), 167, 106};
}
inline constexpr Place shpLayoutCursor{0, 0, 164, 104};  // moved to a thumbnail's left + 2, top + 2
inline constexpr int kCursorBorder = 4;
inline constexpr Place imgButChooseLayout{115, 481, 175, 29};
inline constexpr Place imgButRandomLayout{115, 514, 175, 29};
constexpr Place imgButGroups(int g) {
  return {300 + 34 * g, 481, 30, 62};
}
inline constexpr std::array<Place, 6> imgOptRandomLayout{{{287, 179, 14, 13},
                                                          {287, 201, 14, 13},
                                                          {287, 223, 14, 13},
                                                          {287, 245, 14, 13},
                                                          {287, 267, 14, 13},
                                                          {287, 288, 14, 13}}};
constexpr Place lblOptRandom(int k) {
  return {282, 176 + 22 * k, 188, 20};
}
inline constexpr Place imgRandomOk{350, 315, 55, 29};
}  // namespace layout_chooser

// Container: picScores, the scores screen.
namespace scores_screen {
inline constexpr std::array<Place, 4> imgGameTypeScores{
    {{0, 0, 0, 0}, {235, 12, 14, 13}, {333, 12, 14, 13}, {431, 12, 14, 13}}};  // 1..3
inline constexpr std::array<Place, 4> lblGameTypeScores{
    {{0, 0, 0, 0}, {231, 7, 92, 23}, {330, 7, 92, 23}, {428, 7, 92, 23}}};
inline constexpr const char* kGameTypeWords[4] = {"", "FINESSE", "AGILITY", "WISDOM"};
inline constexpr Place lblScrTitle{206, 88, 205, 33};
inline constexpr Place tableRow0{99, 155, 442, 24};  // rank to year, row 0; rows 26 apart
inline constexpr int kRowStep = 26;
constexpr Place imgScrLayout(int j) {
  return {599, 56 + 33 * j, 115, 29};
}
constexpr Place imgButGrpScr(int g) {
  return {244 + 34 * g, 481, 30, 62};
}
inline constexpr Place imgButPlayThis{36, 481, 198, 29};
inline constexpr Place imgButHistoryScores{36, 514, 97, 29};
inline constexpr Place imgButProfileScores{137, 514, 97, 29};
inline constexpr Place imgOKScores{599, 514, 115, 29};
}  // namespace scores_screen

// Container: picHistory, the history screen.
namespace history_screen {
inline constexpr std::array<Place, 4> imgGameTypeHistory{
    {{0, 0, 0, 0}, {235, 11, 14, 13}, {333, 11, 14, 13}, {431, 11, 14, 13}}};  // 1..3
inline constexpr std::array<Place, 4> lblGameTypeHistory{
    {{0, 0, 0, 0}, {230, 7, 94, 22}, {330, 7, 94, 22}, {426, 7, 94, 22}}};
inline constexpr Place tableRow0{63, 121, 611, 21};  // name to year, row 0; rows 21 apart
inline constexpr int kRowStep = 21;
inline constexpr std::array<Place, 3> imgHisView{
    {{35, 466, 14, 13}, {226, 466, 14, 13}, {415, 466, 14, 13}}};
inline constexpr std::array<Place, 3> lblHisView{
    {{32, 463, 180, 22}, {222, 463, 180, 22}, {410, 463, 180, 22}}};
inline constexpr const char* kListWords[3] = {"ALL GAMES", "UNRANKED GAMES", "TOP 10 GAMES"};
inline constexpr std::array<Place, 3> imgHisPage{
    {{609, 466, 14, 13}, {631, 466, 14, 13}, {653, 466, 14, 13}}};
inline constexpr Place lblPage{674, 464, 48, 18};
inline constexpr Place imgHisScores{36, 514, 97, 29};
inline constexpr Place imgHisProfile{137, 514, 97, 29};
inline constexpr Place imgHisClearThis{277, 514, 196, 29};
inline constexpr Place imgHisCancel{516, 514, 97, 29};
inline constexpr Place imgHisOK{617, 514, 97, 29};
}  // namespace history_screen

// Container: picOptions, the options screen (752 x 552).
namespace options_screen {
inline constexpr Place title{0, 4, 752, 32};  // painted only
constexpr Place imgGameType(int i) {
  return {237 + 98 * i, 43, 11, 11};
}
constexpr Place lblGameType(int i) {
  return {233 + 98 * i, 40, 90, 19};
}
inline constexpr Place imgOptSoundFX{59, 84, 14, 13};
inline constexpr Place lblOptSoundFX{57, 81, 118, 20};
inline constexpr Place imgOptMusic{621, 84, 14, 13};
inline constexpr Place lblOptMusic{618, 81, 76, 20};
inline constexpr Place imgTileName{136, 118, 190, 30};
// The mode radios of a section (fixed, cycle, random) and their caption areas.
inline constexpr std::array<int, 3> kModeLeft{16, 518, 629};
inline constexpr std::array<int, 3> kModeCaptionWidth{116, 106, 100};
constexpr Place imgOptTileSet(int i) {
  return {kModeLeft[i], 126, 14, 13};
}
constexpr Place lblOptTileSet(int i) {
  return {kModeLeft[i] - 3, 123, kModeCaptionWidth[i], 20};
}
inline constexpr Place lblOptionsTileSet{16, 150, 720, 120};
inline constexpr Place picWisdomSample{16, 150, 720, 120};
inline constexpr Place picSample3{14, 118, 724, 30};
inline constexpr Place picBackSample{16, 150, 720, 120};
inline constexpr Place imgSingleTile{329, 29, 60, 60};  // in picBackSample
inline constexpr Place picSample1{14, 118, 724, 30};
inline constexpr Place picSample2{14, 279, 724, 30};
inline constexpr Place imgBackName{190, 283, 220, 26};
constexpr Place imgOptBackground(int i) {
  return {kModeLeft[i], 287, 14, 13};
}
constexpr Place lblOptBackground(int i) {
  return {kModeLeft[i] - 3, 284, i == 0 ? 170 : kModeCaptionWidth[i], 20};
}
inline constexpr Place imgTileSetSample{16, 311, 720, 180};
// The yellow frame over the chosen thumbnail: cell (c, r) at 60c + 3, 60r + 3.
inline constexpr int kCell = 60, kFrameInset = 3, kFrameSize = 55, kFrameBorder = 6;
inline constexpr Place lblOptionsNote{161, 509, 430, 29};
inline constexpr Place imgButOptionsCancel{15, 508, 92, 29};
inline constexpr Place imgButOptionsAccept{645, 508, 92, 29};
}  // namespace options_screen

// Container: picProfile, the profile screen (752 x 552).
namespace profile_screen {
inline constexpr std::array<Place, 4> imgGameTypeProfile{
    {{0, 0, 0, 0}, {235, 11, 14, 13}, {333, 11, 14, 13}, {431, 11, 14, 13}}};  // 1..3
inline constexpr std::array<Place, 4> lblGameTypeProfile{
    {{0, 0, 0, 0}, {232, 8, 90, 21}, {330, 8, 90, 21}, {428, 8, 94, 21}}};
inline constexpr const char* kGameTypeWords[4] = {"", "FINESSE", "AGILITY", "WISDOM"};
// Player lists: graph rows 1..10 down the right, the two statistics columns' above them.
constexpr Place cboPlayerList(int k) {
  if (k == 11) return {299, 50, 110, 21};
  if (k == 12) return {415, 50, 110, 21};
  return {552, 72 + 22 * (k - 1), 110, 21};
}
constexpr Place lblProScore(int r) {
  return {669, r == 10 ? 267 : 69 + 22 * (r - 1), 67, 19};
}
constexpr Place lblStat(int column_left, int r) {
  return {column_left, r == 10 ? 270 : 69 + 22 * (r - 1), 107, 19};
}
inline constexpr int kStatALeft = 300, kStatBLeft = 415;
inline constexpr const char* kStatWords[11] = {"",
                                               "AVERAGE PLACE",
                                               "PLACES HELD",
                                               "FIRST PLACES",
                                               "PER LAYOUT",
                                               "CLASS 1 POINTS",
                                               "CLASS 2 POINTS",
                                               "CLASS 3 POINTS",
                                               "CLASS 4 POINTS",
                                               "LOWEST SCORE",
                                               "CLOSEST RIVAL"};
constexpr Place lblOptLowScore(int k) {
  return {214 + 20 * (k - 1), 246, 19, 20};
}
constexpr Place imgOptLowScore(int k) {
  return {218 + 20 * (k - 1), 251, 11, 11};
}
inline constexpr Place lblProNote{255, 517, 240, 19};
// The rank graph: 6 pixels a layout, 14 a place, 2 pixels of margin.
inline constexpr Place picGraph{14, 335, 722, 142};
inline constexpr int kLayoutStep = 6, kPlaceStep = 14;
inline constexpr Place lblGraphLayout{439, 306, 106, 19};
inline constexpr Place lblGraphScore{630, 306, 106, 19};
// Fourteen decorative bevel strips: the wells around the twelve player lists
// (strips 0..11 for lists 1..12) and around the two graph readouts (12, 13).
inline constexpr int kBevelStrips = 14;
constexpr Place picBevel(int k) {
  const Place inside = k < 12 ? cboPlayerList(k + 1) : k == 12 ? lblGraphLayout : lblGraphScore;
  return {inside.left - 1, inside.top - 1, inside.width + 2, inside.height + 2};
}
// The colour mark of graph row r stands beside its list, wherever the list stands.
constexpr Place imgPlayerMark(int list_top) {
  return {542, list_top + 3, 7, 15};
}
inline constexpr std::array<Place, 3> imgGraphType{
    {{0, 0, 0, 0}, {12, 310, 14, 13}, {187, 310, 14, 13}}};
inline constexpr std::array<Place, 3> lblGraphType{
    {{0, 0, 0, 0}, {10, 307, 166, 21}, {183, 307, 135, 21}}};
inline constexpr const char* kGraphTypeWords[3] = {"", "EVERY PLACE", "BEST PLACE"};
inline constexpr Place imgProScores{12, 514, 97, 29};
inline constexpr Place imgProHistory{113, 514, 97, 29};
inline constexpr Place imgProCancel{540, 514, 97, 29};
inline constexpr Place imgProOK{641, 514, 97, 29};
}  // namespace profile_screen

// Container: picHelp, the help screen (752 x 552).
namespace help_screen {
// Tab k (1..5): tabs 1..4 show help pages 1..4, tab 5 uninstalls.
constexpr Place imgHelpBut(int k) {
  return {67 + 126 * (k - 1), 13, 113, 29};
}
// The yellow frame around the current tab, at the tab's left and top minus 2.
inline constexpr Place shpHelp{0, 0, 117, 33};
inline constexpr int kFrameBorder = 2;
inline constexpr Place imgBackToGame{299, 510, 154, 29};
inline constexpr Place lblYurelDostrik{328, 420, 97, 25};  // the web link, on page 4 only
}  // namespace help_screen

}  // namespace places
