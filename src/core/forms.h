// The game's windows. The main window holds every control the player sees;
// the splash window shows the start-up pictures; the picture window is never
// shown and holds the picture strips and small pictures that others copy.
// Positions are set where the forms are built (from places.h; single controls
// through their rows in control_places.cpp, which the large-font layout reuses);
// behaviour is wired by each subsystem on the Game.
#pragma once

#include <string>

#include "ui/application.h"
#include "ui/controls.h"

// A button made of an image and the greyed copy laid over it to disable it.
using ImageArray = ui::ControlArray<ui::Image>;
using LabelArray = ui::ControlArray<ui::Label>;
using PanelArray = ui::ControlArray<ui::Panel>;

// Labels that matter come in pairs: element 1 is the shadow, one pixel off in
// another colour, and always carries the same text as element 0.
inline void SetLabelPair(LabelArray& pair, const std::string& text) {
  pair[0].SetCaption(text);
  pair[1].SetCaption(text);
}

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

  // The layout chooser (inside picLayouts; the thumbnail areas and the cursor
  // frame inside picThumbs). Built by PutLayoutChooser in forms.cpp.
  LabelArray lblThumbs;  // 0..11, click areas over the thumbnails
  ui::Shape shpLayoutCursor{"shpLayoutCursor"};
  ui::Image imgButChooseLayout{"imgButChooseLayout"}, imgButRandomLayout{"imgButRandomLayout"};
  ImageArray imgButGroups;        // 0..9
  ImageArray imgOptRandomLayout;  // 0..5
  LabelArray lblOptRandom;        // 0..5, click areas over each radio and its caption
  ui::Image imgRandomOk{"imgRandomOk"};

  // --- The scores and history screens' own controls (records/record_screen_controls.cpp).
  // Game-type radios and their captions: index = game type (element 0 unused).
  ImageArray imgGameTypeScores;
  LabelArray lblGameTypeScores;
  ui::Label lblScrTitle{"lblScrTitle"};
  ImageArray imgScrLayout;  // 0..11
  ImageArray imgButGrpScr;  // 0..9
  ui::Image imgButPlayThis{"imgButPlayThis"}, imgButPlayThisDIS{"imgButPlayThisDIS"};
  ui::Image imgButHistoryScores{"imgButHistoryScores"}, imgButProfileScores{"imgButProfileScores"},
      imgOKScores{"imgOKScores"};
  ImageArray imgGameTypeHistory;  // 1..3
  LabelArray lblGameTypeHistory;
  ImageArray imgHisView, imgHisPage;  // 0..2
  LabelArray lblHisView;              // 0..2
  ui::Label lblPage{"lblPage"};
  ui::Image imgHisScores{"imgHisScores"}, imgHisProfile{"imgHisProfile"},
      imgHisClearThis{"imgHisClearThis"}, imgHisCancel{"imgHisCancel"}, imgHisOK{"imgHisOK"};
  // --- end of the scores and history screens' controls.

  // --- The options screen's controls, inside picOptions (shell/options_screen_form.cpp).
  ImageArray imgGameType;  // 0..2: Finesse, Agility, Wisdom
  LabelArray lblGameType;  // 0..2, click areas over each radio and its caption
  ui::Image imgOptSoundFX{"imgOptSoundFX"}, imgOptMusic{"imgOptMusic"};
  ui::Label lblOptSoundFX{"lblOptSoundFX"}, lblOptMusic{"lblOptMusic"};
  ui::Image imgTileName{"imgTileName"}, imgBackName{"imgBackName"};
  ImageArray imgOptTileSet, imgOptBackground;        // 0..2: fixed, cycle, random
  LabelArray lblOptTileSet, lblOptBackground;        // 0..2, their click areas
  ui::Panel lblOptionsTileSet{"lblOptionsTileSet"};  // the tile-set thumbnails
  ui::Shape shpOptionsTileSet{"shpOptionsTileSet"};
  ui::Panel imgTileSetSample{"imgTileSetSample"};  // the background thumbnails
  ui::Shape shpOptionsBackground{"shpOptionsBackground"};
  ui::Panel picWisdomSample{"picWisdomSample"}, picBackSample{"picBackSample"};
  ui::Image imgSingleTile{"imgSingleTile"};
  ui::Panel picSample1{"picSample1"}, picSample2{"picSample2"}, picSample3{"picSample3"};
  ui::Label lblOptionsNote{"lblOptionsNote"};
  ui::Image imgButOptionsCancel{"imgButOptionsCancel"}, imgButOptionsAccept{"imgButOptionsAccept"};
  // --- end of the options screen's controls.

  // --- The profile screen's controls, inside picProfile (records/profile_controls.cpp).
  // Arrays are numbered as the screen counts them; element 0 is unused where
  // the count starts at 1.
  ImageArray picBevel;            // 0..13, decorative wells around the lists and readouts
  ImageArray imgPlayerMark;       // 1..10, the colour of each graph row beside its list
  ImageArray imgGameTypeProfile;  // 1..3
  LabelArray lblGameTypeProfile;  // 1..3
  ui::ControlArray<ui::ComboBox> cboPlayerList;  // 1..10 graph rows, 11 and 12 the columns
  LabelArray lblProScore, lblProScoreShadow;     // 1..10
  LabelArray lblStatA, lblStatAShadow, lblStatB, lblStatBShadow;  // 1..10
  LabelArray lblOptLowScore;                                      // 1..4
  ImageArray imgOptLowScore;                                      // 1..4
  ui::Label lblProNote{"lblProNote"};
  ui::Panel picGraph{"picGraph"};
  ui::Line linBotY{"linBotY"}, linTopY{"linTopY"}, linRightX{"linRightX"}, linLeftX{"linLeftX"};
  LabelArray lblGraphLayout, lblGraphScore;  // 0 and its shadow 1
  ImageArray imgGraphType;                   // 1..2
  LabelArray lblGraphType;                   // 1..2
  ui::Image imgProScores{"imgProScores"}, imgProHistory{"imgProHistory"},
      imgProCancel{"imgProCancel"}, imgProOK{"imgProOK"};
  // --- end of the profile screen's controls.

  // --- The help screen's controls, inside picHelp (shell/help_screen.cpp).
  ImageArray imgHelpBut;  // 1..5: the four page tabs and the uninstall tab (element 0 unused)
  ui::Shape shpHelp{"shpHelp"};
  ui::Image imgBackToGame{"imgBackToGame"};
  ui::Label lblYurelDostrik{"lblYurelDostrik"};  // the web link on page 4
  // --- end of the help screen's controls.
};

// Builds the scores and history screens' controls; the constructor calls it last.
void PutRecordScreenControls(FrmMain& m);
// Builds the options screen's controls; the constructor calls it after the others.
void PutOptionsScreenControls(FrmMain& m);
// Builds the profile screen's controls; the constructor calls it after the others.
void PutProfileScreenControls(FrmMain& m);
// Builds the help screen's controls; the constructor calls it after the others.
void PutHelpScreenControls(FrmMain& m);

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
  ui::PictureStrip clpTileSet, clpTileSample, clpNotes, clpDigits, clpBlueDigitsA, clpBlueDigitsB,
      clpButtons, clpBackName, clpTileName, clpButGroupOff, clpButGroupOn;
  ui::Picture imgWisdomTile, imgBackgrounds;
  ui::Picture imgGreenLight[2], imgOptGame[2], imgOption[2], imgRandomLayout[2], imgChooseLayout[2];
};
