// The software renderer: what lands in the 800 x 600 picture, the PNG
// screenshot, and repainting only what changed.
#include "support/temp_dir.h"
#include "ui_fixture.h"

namespace {

constexpr ui::Argb kBlue = ui::Rgb(0, 0, 255), kRed = ui::Rgb(255, 0, 0),
                   kGreen = ui::Rgb(0, 255, 0), kWhite = ui::Rgb(255, 255, 255),
                   kBlack = ui::Rgb(0, 0, 0);

ui::Picture Plain(int w, int h, ui::Argb c) {
  return ui::Picture(ui::Surface(w, h, c));
}

class Render : public UiTest {
 protected:
  Render() {
    form.BackColor = kBlue;
    Put(form, panel, 100, 100, 300, 200);
    panel.BackColor = kRed;
    panel.SetPicture(Plain(50, 40, kWhite));  // its own size, at the top-left
    Put(panel, tile, 60, 10, 0, 0);
    tile.Border = true;
    tile.SetPicture(Plain(60, 60, kGreen));  // sizes the image to 62 x 62
    Put(form, glass, 500, 100, 10, 10);
    glass.SetPicture(Plain(10, 10, 0x80FF0000u));
    Put(form, caption, 500, 300, 200, 40);
    caption.SetCaption("Quendric");
    caption.LabelFont = {ui::Face::kDisplay, 18, true};
    caption.ForeColor = kWhite;
    Put(form, frame, 20, 400, 50, 30);
    frame.BorderWidth = 2;
    frame.BorderColor = kWhite;
    Put(form, line, 0, 0, 0, 0);
    line.BorderColor = kGreen;
    line.SetEnds(100, 500, 200, 500);
  }
  // Counts the pixels of rectangle r whose colour is not `c`.
  static int Unlike(const ui::Surface& s, int x, int y, int w, int h, ui::Argb c) {
    int n = 0;
    for (int yy = y; yy < y + h; ++yy) {
      for (int xx = x; xx < x + w; ++xx) n += s.at(xx, yy) != c;
    }
    return n;
  }

  ui::Panel panel{"panel"};
  ui::Image tile{"tile"}, glass{"glass"};
  ui::Label caption{"caption"};
  ui::Shape frame{"frame"};
  ui::Line line{"line"};
};

TEST_F(Render, ScreenshotHoldsTheTree) {
  TempDir dir;
  const auto file = dir.path() / "shot.png";
  ASSERT_TRUE(app.SaveScreenshot(file));
  const ui::Picture shot = ui::Picture::Load(file);
  ASSERT_EQ(shot.Width(), 800);
  ASSERT_EQ(shot.Height(), 600);
  struct Case {
    int x, y;
    ui::Argb color;
  } cases[] = {
      {5, 5, kBlue},                     // the form
      {110, 110, kWhite},                // the panel's picture
      {390, 290, kRed},                  // the panel's back colour beyond its picture
      {160, 110, kBlack},                // the tile's border
      {161, 111, kGreen},                // the tile's picture inside it
      {221, 171, kBlack},                // the far corner of the border
      {222, 172, kRed},                  // just outside the tile
      {505, 105, ui::Rgb(128, 0, 127)},  // half-transparent red over blue
      {20, 400, kWhite},                 // the shape's two-pixel outline
      {21, 401, kWhite},
      {22, 402, kBlue},    // its inside is clear
      {150, 500, kGreen},  // the line
      {150, 501, kBlue},
  };
  for (const auto& c : cases) EXPECT_EQ(shot.At(c.x, c.y), c.color) << c.x << "," << c.y;
  // The caption's ink stays inside the label, at its top-left.
  const ui::Surface& s = *shot.surface();
  EXPECT_GT(Unlike(s, 500, 300, 100, 30, kBlue), 100);
  EXPECT_EQ(Unlike(s, 700, 300, 50, 40, kBlue), 0);
}

TEST_F(Render, OnlyTheChangedRectangleIsRepainted) {
  app.RenderAll();
  // Mark the picture outside the tile: a partial repaint leaves the mark.
  auto& screen = const_cast<ui::Surface&>(app.Render());
  screen.at(5, 5) = kWhite;
  tile.SetPicture(Plain(60, 60, kBlack));
  const ui::Surface& after = app.Render();
  EXPECT_EQ(after.at(161, 111), kBlack);
  EXPECT_EQ(after.at(5, 5), kWhite);
  // A field set without a setter is seen as well.
  const int white_ink = 200 * 40 - Unlike(after, 500, 300, 200, 40, kWhite);
  EXPECT_GT(white_ink, 0);
  caption.ForeColor = kBlack;
  app.Render();
  EXPECT_EQ(200 * 40 - Unlike(after, 500, 300, 200, 40, kWhite), 0);
  EXPECT_EQ(after.at(5, 5), kWhite);
}

TEST_F(Render, HidingAndShowingRepaintsTheArea) {
  app.RenderAll();
  panel.SetVisible(false);
  EXPECT_EQ(app.Render().at(161, 111), kBlue);
  panel.SetVisible(true);
  panel.ClearDrawing();
  panel.DrawBox(200, 150, 209, 159, kWhite);
  EXPECT_EQ(app.Render().at(305, 255), kWhite);
  panel.ClearDrawing();  // the picture stays, the box goes
  const ui::Surface& s = app.Render();
  EXPECT_EQ(s.at(305, 255), kRed);
  EXPECT_EQ(s.at(110, 110), kWhite);
}

TEST_F(Render, OpenListIsDrawnAboveEverything) {
  ui::ComboBox combo{"combo"};
  Put(form, combo, 450, 200, 120, 22);
  combo.AddItem("one");
  app.RenderAll();
  const ui::Argb before = app.Render().at(520, 240);
  app.InjectClick(460, 210);
  ASSERT_TRUE(combo.DroppedDown());
  EXPECT_NE(app.Render().at(451, 223), before);  // the list's frame, over the form
  app.InjectClick(700, 500);
  EXPECT_EQ(app.Render().at(451, 223), kBlue);
}

}  // namespace
