// The game's windows. The main window holds every control the player sees;
// the splash window shows the start-up pictures; the picture window is never
// shown and holds the picture strips and small pictures that others copy.
// Positions are set where the forms are built (forms.cpp, from places.h);
// behaviour is wired by each subsystem on the Game.
#pragma once

#include "ui/application.h"
#include "ui/controls.h"

// A button made of an image and the greyed copy laid over it to disable it.
using ImageArray = ui::ControlArray<ui::Image>;
using LabelArray = ui::ControlArray<ui::Label>;
using PanelArray = ui::ControlArray<ui::Panel>;

struct FrmMain : ui::Form {
  explicit FrmMain(ui::Application& app);

  // The board and its tiles: imgTile(0) is the hidden template, 1..288 are
  // created from it at start-up.
  ui::Panel picBoard{"picBoard"};
  ImageArray imgTile;

  // Full screens (filled by their own code) and the dialog backdrop.
  ui::Panel picHelp{"picHelp"}, picHistory{"picHistory"}, picScores{"picScores"},
      picProfile{"picProfile"}, picOptions{"picOptions"}, picLayouts{"picLayouts"};
  ui::Panel picThumbs{"picThumbs"};
  ui::Panel picBlack{"picBlack"};

  // The three game panels, index = game type (element 0 is unused).
  PanelArray picGamePanel;
  // Finesse
  ui::Image imgMixFinesse{"imgMixFinesse"}, imgUndo{"imgUndo"}, imgPair{"imgPair"},
      imgPeek{"imgPeek"};
  ui::Image imgMixFinesseDIS{"imgMixFinesseDIS"}, imgUndoDIS{"imgUndoDIS"},
      imgPairDIS{"imgPairDIS"}, imgPeekDIS{"imgPeekDIS"};
  ImageArray imgFinesseGreen;  // 0..7
  ui::Panel picPeek{"picPeek"};
  ui::Image imgPeekTile{"imgPeekTile"};
  // Agility
  ui::Image imgMixAgility{"imgMixAgility"}, imgPause{"imgPause"};
  ui::Image imgMixAgilityDIS{"imgMixAgilityDIS"}, imgPauseDIS{"imgPauseDIS"};
  ImageArray imgAgilityGreen;  // 0..3
  ui::Panel picPause{"picPause"};
  ui::Image imgPauseBar{"imgPauseBar"};
  ImageArray imgLED;  // 0..3
  // Wisdom
  ui::Image imgMixWisdom{"imgMixWisdom"}, imgPush{"imgPush"}, imgAcceptWord{"imgAcceptWord"},
      imgUndoWisdom{"imgUndoWisdom"};
  ui::Image imgMixWisdomDIS{"imgMixWisdomDIS"}, imgPushDIS{"imgPushDIS"},
      imgAcceptWordDIS{"imgAcceptWordDIS"}, imgUndoWisdomDIS{"imgUndoWisdomDIS"};
  ImageArray imgWisdomGreen;  // 0..3
  ui::Label lblWord{"lblWord"};

  // The note panel.
  ui::Panel picNote{"picNote"};
  LabelArray lblBonus;  // 0 and its shadow 1
  ui::Image imgBlueDigitA{"imgBlueDigitA"}, imgBlueDigitB{"imgBlueDigitB"};

  // The bottom bar.
  ui::Image imgbutStart{"imgbutStart"}, imgbutEnd{"imgbutEnd"};
  ui::Image imgbutStartDIS{"imgbutStartDIS"}, imgEndDIS{"imgEndDIS"};
  LabelArray lblScore;  // 0 and its shadow 1
  ui::Image imgButLayout{"imgButLayout"}, imgButLayoutDIS{"imgButLayoutDIS"};
  LabelArray lblLayoutMain;  // 0 and its shadow 1
  ui::Image imgButMenu{"imgButMenu"}, imgButMenuDIS{"imgButMenuDIS"};
  ui::Label lblMinimize{"lblMinimize"};

  // The main menu and the exit confirmation.
  ui::Panel picMenu{"picMenu"};
  ui::Image imgMenuScores{"imgMenuScores"}, imgMenuOptions{"imgMenuOptions"},
      imgMenuProfile{"imgMenuProfile"}, imgMenuHistory{"imgMenuHistory"},
      imgMenuHelp{"imgMenuHelp"}, imgExit{"imgExit"}, imgCancel{"imgCancel"};
  ui::Panel picExit{"picExit"};
  ui::Image imgExitYES{"imgExitYES"}, imgExitNO{"imgExitNO"};

  // The end-of-game dialogs.
  ui::Panel picEnd{"picEnd"};
  ui::Image imgEndYES{"imgEndYES"}, imgEndNO{"imgEndNO"};
  ui::Panel picCongrats{"picCongrats"};
  ui::Image imgCongratsOK{"imgCongratsOK"};
  ui::Panel picNoMovesMix{"picNoMovesMix"};
  ui::Image imgNoMovesMixOK{"imgNoMovesMixOK"};
  ui::Panel picNoMoves{"picNoMoves"};
  ui::Image imgNoMovesOK{"imgNoMovesOK"};
  ui::Panel picNewHigh{"picNewHigh"};
  ui::TextBox txtName{"txtName"};
  ui::Image imgNewHighOK{"imgNewHighOK"}, imgNewHighOKDIS{"imgNewHighOKDIS"};

  // The Agility clock and pause.
  ui::Timer tmrAgility;
  ui::Timer tmrPause;

  // The rows of the scores table (0..9) and the history table (0..13); every
  // row starts at row 0's place and InitScreensAndTables lines them up.
  LabelArray lblScrRank, lblScrName, lblScrScore, lblScrDay, lblScrMonth, lblScrYear;
  LabelArray lblHisName, lblHisRank, lblHisLayout, lblHisScore, lblHisDay, lblHisMonth, lblHisYear;
};

struct FrmSplash : ui::Form {
  explicit FrmSplash(ui::Application& app);
  ui::Image imgLogo{"imgLogo"};
  ui::Image imgTitle{"imgTitle"};
  ui::Timer tmrLogo;
  ui::Timer tmrTitle;
};

// The hidden picture window: strips and single pictures, loaded from the
// program folder's art when the game is built.
struct FrmClips {
  ui::PictureStrip clpTileSet, clpTileSample, clpNotes, clpDigits, clpBlueDigitsA,
      clpBlueDigitsB, clpButtons, clpBackName, clpTileName, clpButGroupOff, clpButGroupOn;
  ui::Picture imgWisdomTile, imgBackgrounds;
  ui::Picture imgGreenLight[2], imgOptGame[2], imgOption[2], imgRandomLayout[2],
      imgChooseLayout[2];
};
