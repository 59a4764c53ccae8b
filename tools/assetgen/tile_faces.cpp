/*
 * Draws the symbols of all 36 tile faces onto a surface, in whichever art a Drawing picks for each
 * family of faces. DrawFaceInk turns the face number into a family and a rank, and each family
 * routine switches on its own Drawing field to choose the shapes. The three suits place their
 * symbols through SuitFrame, which shrinks and shifts them when the drawing asks for a corner
 * numeral. Honours, flower and sun draw around the fixed face centre. Colours come from the Inks
 * that InksOf derives from a TileStyle. Angles run with y growing downward, so 0 degrees points
 * east and 90 south, as the wind order shows.
 */
#include "tile_faces.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace art::tiles {

namespace {

constexpr double kPi = std::numbers::pi;

// Converts degrees to radians; 90 gives pi/2, and the -90 used below for straight up works the
// same way.
double Rad(double degrees) {
  return degrees * kPi / 180;
}

// Ink code 0 gives blue, 1 red, and any other value green.
Argb InkOf(int ink, const Inks& k) {
  return ink == 0 ? k.blue : ink == 1 ? k.red : k.green;
}

// Where the suits' symbols go: a drawing with a corner numeral draws them a
// little smaller and lower, clear of the numeral.
struct Frame {
  double cx, cy, scale;
};

// With d.index set, the centre moves 2.5 left and 3 down and every offset and radius is multiplied
// by 0.84, so a spot at (-15, -15) lands at (kCx - 15.1, kCy - 9.6), away from the top-right
// numeral.
Frame SuitFrame(const Drawing& d) {
  return d.index ? Frame{kCx - 2.5, kCy + 3, 0.84} : Frame{kCx, kCy, 1.0};
}

void CornerNumeral(Surface& s, int n, const Inks& k) {
  // The rank sits 7 in from the face's right edge and 8 below its top, the corner SuitFrame moves
  // the symbols away from.
  TextCentered(s, std::to_string(n), {Font::kSansBold, 12, k.dark}, kFx + kFw - 7, kFy + 8);
}

// Puts the given number of corners evenly on a circle of radius r, the first at turn_degrees; with
// 6 corners and turn 30 they fall at 30, 90, 150 ... degrees, so the hexagon points up and down,
// while turn 0 points it left and right with flat top and bottom.
Points Regular(double x, double y, double r, int corners, double turn_degrees) {
  Points p;
  for (int i = 0; i < corners; ++i) {
    double a = Rad(turn_degrees + 360.0 * i / corners);
    p.push_back({x + r * std::cos(a), y + r * std::sin(a)});
  }
  return p;
}

// --- circles -------------------------------------------------------------------------

void Symbol(Surface& s, DotKind kind, double x, double y, double r, Argb c, const Inks& k) {
  // Draws one suit symbol centred at (x, y) with nominal radius r in colour c, taking cut-outs and
  // highlights from k.light; the star and gem reach past r, to 1.15 r and 1.12 r.
  switch (kind) {
    case DotKind::kCoin:
      FillCircle(s, x, y, r, c);
      // The ring width never drops below 1 pixel, so a coin of r 3 still shows a ring instead of
      // one 0.6 wide.
      StrokeCircle(s, x, y, r * 0.62, std::max(1.0, r * 0.2), k.light);
      FillCircle(s, x, y, r * 0.26, k.light);
      return;
    case DotKind::kDisc:
      FillCircle(s, x, y, r, c);
      // The highlight sits up and to the left, 0.32 r along each axis.
      FillCircle(s, x - r * 0.32, y - r * 0.32, r * 0.26, WithAlpha(k.light, 0.75));
      return;
    case DotKind::kRing:
      StrokeCircle(s, x, y, r * 0.78, r * 0.44, c);
      FillCircle(s, x, y, r * 0.2, c);
      return;
    case DotKind::kFlower:
      // Six petals start at -90 degrees so one is straight up; each is 0.56 r out with radius 0.44
      // r, so they reach r and overlap their neighbours, whose centres are 0.56 r apart.
      for (int i = 0; i < 6; ++i) {
        double a = Rad(60.0 * i - 90);
        FillCircle(s, x + r * 0.56 * std::cos(a), y + r * 0.56 * std::sin(a), r * 0.44, c);
      }
      FillCircle(s, x, y, r * 0.32, k.gold);
      return;
    case DotKind::kGem: {
      double w = r * 0.9, h = r * 1.12;
      // The full diamond goes first; its top-left quarter is then repainted lighter and its
      // bottom-right quarter darker, so this order must be kept.
      FillPolygon(s, {{x, y - h}, {x + w, y}, {x, y + h}, {x - w, y}}, c);
      FillPolygon(s, {{x, y - h}, {x, y}, {x - w, y}}, Lighten(c, 0.35));
      FillPolygon(s, {{x, y + h}, {x, y}, {x + w, y}}, Darken(c, 0.25));
      return;
    }
    case DotKind::kCash: {
      FillCircle(s, x, y, r, c);
      StrokeCircle(s, x, y, r * 0.8, std::max(0.8, r * 0.09), WithAlpha(k.light, 0.8));
      double h = r * 0.3;
      // The square hole is 0.6 r across and centred.
      FillPolygon(s, {{x - h, y - h}, {x + h, y - h}, {x + h, y + h}, {x - h, y + h}}, k.light);
      return;
    }
    case DotKind::kStar: {
      Points p;
      // Ten vertices, 36 degrees apart from straight up, alternate between 1.15 r on even i and
      // 0.5 r on odd i, giving five points; y is nudged 0.5 down.
      for (int i = 0; i < 10; ++i) {
        double a = Rad(-90 + 36.0 * i), rr = i % 2 ? r * 0.5 : r * 1.15;
        p.push_back({x + rr * std::cos(a), y + 0.5 + rr * std::sin(a)});
      }
      FillPolygon(s, p, c);
      return;
    }
    case DotKind::kTarget:
      FillCircle(s, x, y, r, c);
      FillCircle(s, x, y, r * 0.68, k.light);
      FillCircle(s, x, y, r * 0.4, c);
      return;
    case DotKind::kHex:
      // Two pointy-top hexagons, the light one half the size, leave a hexagonal band in colour c.
      FillPolygon(s, Regular(x, y, r * 1.08, 6, 30), c);
      FillPolygon(s, Regular(x, y, r * 0.5, 6, 30), k.light);
      return;
    case DotKind::kPearl:
      // The darkened disc shows only as a rim, mostly lower right: the main disc of 0.82 r is
      // shifted 0.12 r up and left, so it stays inside the base disc.
      FillCircle(s, x, y, r, Darken(c, 0.3));
      FillCircle(s, x - r * 0.12, y - r * 0.12, r * 0.82, c);
      FillCircle(s, x - r * 0.36, y - r * 0.36, r * 0.3, WithAlpha(0xFFFFFFFFu, 0.85));
      return;
  }
}

// Offset from the frame centre in unscaled pixels, plus an ink code for InkOf.
struct Spot {
  double x, y;
  int ink;  // 0 blue, 1 red, 2 green
};

// Every count has its own shape, so no two faces are told apart by counting:
// six is two columns of three, eight a ring, nine a square.
std::vector<Spot> DotLayout(int n, double& r) {
  // Sets r to the unscaled symbol radius, between 9 for two and 5.6 for eight, and returns the
  // offsets; a rank of one never comes here, and any n other than 2 to 8 gets the nine-spot
  // square.
  switch (n) {
    case 2:
      r = 9;
      return {{0, -11, 2}, {0, 11, 0}};
    case 3:
      r = 7.5;
      return {{-13, -13, 0}, {0, 0, 1}, {13, 13, 2}};
    case 4:
      r = 8;
      return {{-10, -10, 0}, {10, -10, 2}, {-10, 10, 2}, {10, 10, 0}};
    case 5:
      r = 7.2;
      return {{-12, -12, 0}, {12, -12, 2}, {0, 0, 1}, {-12, 12, 2}, {12, 12, 0}};
    case 6:
      r = 6.8;
      return {{-9, -15, 2}, {9, -15, 2}, {-9, 1, 1}, {9, 1, 1}, {-9, 16, 1}, {9, 16, 1}};
    case 7:
      r = 5.8;
      return {{-14, -18, 2}, {0, -13, 2}, {14, -8, 2}, {-8, 5, 1},
              {8, 5, 1},     {-8, 18, 1}, {8, 18, 1}};
    case 8: {
      r = 5.6;
      std::vector<Spot> ring;
      // Eight spots on a circle of radius 17, 45 degrees apart from the top, blue on even i and
      // red on odd i.
      for (int i = 0; i < 8; ++i) {
        double a = Rad(-90 + 45.0 * i);
        ring.push_back({17 * std::cos(a), 17 * std::sin(a), i % 2 ? 1 : 0});
      }
      return ring;
    }
    default:
      r = 6.2;
      // Rows at -15, 0 and 15: blue on top, red across the middle, green at the bottom.
      return {{-15, -15, 0}, {0, -15, 0},  {15, -15, 0}, {-15, 0, 1}, {0, 0, 1},
              {15, 0, 1},    {-15, 15, 2}, {0, 15, 2},   {15, 15, 2}};
  }
}

void Circles(Surface& s, int n, const Drawing& d, const Inks& k) {
  Frame f = SuitFrame(d);
  // A rank of one draws a single emblem of radius 20 times the frame scale; other ranks go through
  // DotLayout.
  if (n == 1) {
    double r = 20 * f.scale;
    if (d.dots == DotKind::kCoin) {  // the classic big coin with its ring of studs
      // Each smaller fill is drawn over the larger one, so reversing the order would hide the
      // inner rings.
      FillCircle(s, f.cx, f.cy, r * 0.95, k.green);
      StrokeCircle(s, f.cx, f.cy, r * 0.78, 2.2, k.light);
      FillCircle(s, f.cx, f.cy, r * 0.6, k.red);
      StrokeCircle(s, f.cx, f.cy, r * 0.4, 2, k.light);
      FillCircle(s, f.cx, f.cy, r * 0.25, k.blue);
    } else {
      // Kinds other than the coin get an outline ring with their own symbol at 0.72 r inside, in
      // red.
      StrokeCircle(s, f.cx, f.cy, r, 2.2, k.green);
      Symbol(s, d.dots, f.cx, f.cy, r * 0.72, k.red, k);
    }
  } else {
    double r = 0;
    // DotLayout fills r before the loop body runs; offsets and radius are both scaled, so with
    // d.index an eight uses r 5.6 * 0.84 = 4.704.
    for (const Spot& p : DotLayout(n, r))
      Symbol(s, d.dots, f.cx + p.x * f.scale, f.cy + p.y * f.scale, r * f.scale, InkOf(p.ink, k),
             k);
  }
  // Drawn last so it sits over anything it overlaps.
  if (d.index) CornerNumeral(s, n, k);
}

// --- bamboo --------------------------------------------------------------------------

// One stalk from a to b, as wide as w.
void Stalk(Surface& s, BambooKind kind, double ax, double ay, double bx, double by, double w,
           Argb c, const Inks& k) {
  double len = std::hypot(bx - ax, by - ay);
  double ux = (bx - ax) / len, uy = (by - ay) / len, vx = -uy, vy = ux;
  auto at = [&](double t, double side) {
    return std::pair{ax + ux * len * t + vx * side, ay + uy * len * t + vy * side};
  };
  auto cross = [&](double t, double half, double width, Argb ink) {
    auto [x, y] = at(t, 0);
    Line(s, x - vx * half, y - vy * half, x + vx * half, y + vy * half, width, ink);
  };
  switch (kind) {
    case BambooKind::kSticks: {
      // The stroke is inset by half its width at each end so, as with the round ends under
      // kStalks, it keeps within a to b.
      double h = w / 2;
      auto [x0, y0] = at(h / len, 0);
      auto [x1, y1] = at(1 - h / len, 0);
      Line(s, x0, y0, x1, y1, w, c);
      // A light highlight 0.3 w wide runs 0.18 w off the axis and 1 pixel shorter at each end.
      auto [hx0, hy0] = at((h + 1) / len, w * 0.18);
      auto [hx1, hy1] = at(1 - (h + 1) / len, w * 0.18);
      Line(s, hx0, hy0, hx1, hy1, w * 0.3, WithAlpha(k.light, 0.55));
      // Crossbars 1.2 pixels from each end and at the middle, reaching h + 0.6 either side so they
      // jut 0.6 past the stick's edges.
      for (double t : {1.2 / len, 0.5, 1 - 1.2 / len}) cross(t, h + 0.6, 1.6, c);
      return;
    }
    case BambooKind::kStalks: {
      Argb edge = Darken(c, 0.45);
      double cap = (w * 0.8 + 1.6) / 2 + 0.5;  // the round ends stay inside a to b
      auto [x0, y0] = at(cap / len, 0);
      auto [x1, y1] = at(1 - cap / len, 0);
      // The darker stroke, 1.6 wider, goes first and the fill over it, leaving a 0.8 rim each
      // side; for w 7 the outline is 7.2 wide and cap is 4.1.
      Line(s, x0, y0, x1, y1, w * 0.8 + 1.6, edge);
      Line(s, x0, y0, x1, y1, w * 0.8, c);
      // Nodes at one and two thirds, jutting 1.2 past the fill's half-width of 0.4 w.
      for (double t : {1.0 / 3, 2.0 / 3}) cross(t, w * 0.4 + 1.2, 1.8, edge);
      return;
    }
    case BambooKind::kLeaves: {
      Points p;
      // One edge goes from a to b offset by w * 0.62 * sin(pi t), zero at both tips and widest
      // mid-way.
      for (int i = 0; i <= 12; ++i) {
        double t = i / 12.0;
        p.push_back(at(t, w * 0.62 * std::sin(kPi * t)));
      }
      // The other edge returns on the opposite side for i from 11 to 1, skipping the shared tips,
      // so the leaf has 13 + 11 = 24 vertices.
      for (int i = 11; i >= 1; --i) {
        double t = i / 12.0;
        p.push_back(at(t, -w * 0.62 * std::sin(kPi * t)));
      }
      FillPolygon(s, p, c);
      auto [x0, y0] = at(0.12, 0);
      auto [x1, y1] = at(0.88, 0);
      // A thin light vein stops 12 percent short of each tip.
      Line(s, x0, y0, x1, y1, 0.9, WithAlpha(k.light, 0.8));
      return;
    }
    case BambooKind::kBars: {
      // h is half the 1.1 w stroke, keeping the bar within a to b; the light stripe is 2 pixels
      // shorter at each end.
      double h = w * 0.55;
      auto [x0, y0] = at(h / len, 0);
      auto [x1, y1] = at(1 - h / len, 0);
      Line(s, x0, y0, x1, y1, w * 1.1, c);
      auto [sx0, sy0] = at((h + 2) / len, 0);
      auto [sx1, sy1] = at(1 - (h + 2) / len, 0);
      Line(s, sx0, sy0, sx1, sy1, w * 0.24, WithAlpha(k.light, 0.85));
      return;
    }
    case BambooKind::kBeads: {
      // Beads sit len/3 apart at 1/6, 1/2 and 5/6, so capping r at len/6 keeps them from
      // overlapping and the end beads within a to b; with len 14.5 and w 6.2, 0.62 w is 3.84 and
      // the cap of 2.42 wins.
      double r = std::min(w * 0.62, len / 6);
      for (double t : {1.0 / 6, 0.5, 5.0 / 6}) {
        auto [x, y] = at(t, 0);
        FillCircle(s, x, y, r, c);
        FillCircle(s, x - r * 0.3, y - r * 0.3, r * 0.3, WithAlpha(k.light, 0.7));
      }
      return;
    }
  }
}

// One stalk of a bamboo layout: centre offset in unscaled pixels, an ink code for InkOf and a
// tilt.
struct Cane {
  double x, y;
  int ink;
  double tilt = 0;  // degrees from upright; positive leans the top to the left
};

std::vector<Cane> BambooLayout(int n, double& len, double& w) {
  // Most ranks override only part of these 20 and 6.2 defaults; seven and nine shorten to 14.5 to
  // fit three rows, and any n outside 2 to 8 gets nine.
  len = 20, w = 6.2;
  switch (n) {
    case 2:
      w = 7.5, len = 21;
      return {{0, -11, 2}, {0, 11, 0}};
    case 3:
      w = 7;
      return {{0, -11, 0}, {-9, 11, 2}, {9, 11, 2}};
    case 4:
      w = 7;
      return {{-9, -11, 0}, {9, -11, 2}, {-9, 11, 2}, {9, 11, 0}};
    case 5:
      w = 6.5;
      return {{-14, -11, 2}, {14, -11, 0}, {0, 0, 1}, {-14, 11, 0}, {14, 11, 2}};
    case 6:
      return {{-13, -11, 2}, {0, -11, 2}, {13, -11, 2}, {-13, 11, 0}, {0, 11, 0}, {13, 11, 0}};
    case 7:
      len = 14.5;
      return {{0, -16, 1},  {-13, 0, 2}, {0, 0, 2},  {13, 0, 2},
              {-13, 16, 0}, {0, 16, 0},  {13, 16, 0}};
    case 8:  // an M over a W: nothing like the upright rows of six
      w = 5.6;
      // In the top row the inner pair lean their tops apart; in the bottom row they lean them
      // together.
      return {{-16, -11, 2}, {-6, -11, 0, 24}, {6, -11, 0, -24}, {16, -11, 2},
              {-16, 11, 2},  {-6, 11, 0, -24}, {6, 11, 0, 24},   {16, 11, 2}};
    default:  // nine: a full square, a colour to each column
      len = 14.5;
      return {{-13, -16, 2}, {0, -16, 1},  {13, -16, 0}, {-13, 0, 2}, {0, 0, 1},
              {13, 0, 0},    {-13, 16, 2}, {0, 16, 1},   {13, 16, 0}};
  }
}

void Bamboo(Surface& s, int n, const Drawing& d, const Inks& k) {
  Frame f = SuitFrame(d);
  if (n == 1) {
    // One tall stalk with two leaves and a red bud.
    double x = f.cx - 3 * f.scale, top = f.cy - 22 * f.scale, bottom = f.cy + 22 * f.scale;
    // The main stalk follows the drawing's bamboo kind, while the leaves are always kLeaves and
    // the bud sits at its top left.
    Stalk(s, d.bamboo, x, top, x, bottom, 8.5 * f.scale, k.green, k);
    auto leaf = [&](double x0, double y0, double x1, double y1) {
      Stalk(s, BambooKind::kLeaves, x0, y0, x1, y1, 8 * f.scale, k.green, k);
    };
    leaf(x + 3, f.cy - 4 * f.scale, x + 22 * f.scale, f.cy - 15 * f.scale);
    leaf(x + 3, f.cy + 6 * f.scale, x + 21 * f.scale, f.cy + 9 * f.scale);
    FillCircle(s, x - 8 * f.scale, top + 5 * f.scale, 3.4 * f.scale, k.red);
  } else {
    double len = 0, w = 0;
    for (const Cane& c : BambooLayout(n, len, w)) {
      // Each cane runs through its centre; tilt 0 gives dx 0 and dy -half, so a is above b, and
      // with len 20, scale 1 and tilt 24 the top end sits about 4.07 left and 9.14 up from the
      // centre.
      double a = Rad(c.tilt), half = len * f.scale / 2;
      double dx = -std::sin(a) * half, dy = -std::cos(a) * half;
      double x = f.cx + c.x * f.scale, y = f.cy + c.y * f.scale;
      Stalk(s, d.bamboo, x + dx, y + dy, x - dx, y - dy, w * f.scale, InkOf(c.ink, k), k);
    }
  }
  if (d.index) CornerNumeral(s, n, k);
}

// --- numerals ------------------------------------------------------------------------

void Numeral(Surface& s, int n, const Drawing& d, const Inks& k) {
  // n is the rank 1..9, so text is one digit; each kind sets it near the centre with a small mark
  // below it or in the corner.
  const std::string text = std::to_string(n);
  switch (d.numerals) {
    case NumeralKind::kSansSeal:
      TextCentered(s, text, {Font::kSansBold, 30, k.dark}, kCx, kCy - 6);
      // A red seal 26 by 10 under the digit, with a light diamond in its middle and a short light
      // dash each side.
      FillRoundRect(s, kCx - 13, kCy + 12, 26, 10, 3, k.red);
      FillPolygon(s,
                  {{kCx, kCy + 13.5}, {kCx + 4, kCy + 17}, {kCx, kCy + 20.5}, {kCx - 4, kCy + 17}},
                  k.light);
      Line(s, kCx - 10, kCy + 17, kCx - 6, kCy + 17, 1.3, k.light);
      Line(s, kCx + 6, kCy + 17, kCx + 10, kCy + 17, 1.3, k.light);
      return;
    case NumeralKind::kSerifRound:
      TextCentered(s, text, {Font::kSerifBold, 32, k.dark}, kCx, kCy - 7);
      FillCircle(s, kCx, kCy + 17, 6.5, k.red);
      StrokeCircle(s, kCx, kCy + 17, 3.4, 1.3, k.light);
      return;
    case NumeralKind::kComicBrush:
      TextCentered(s, text, {Font::kDisplayBold, 40, k.dark}, kCx, kCy - 5);
      FillPolygon(s,
                  {{kCx - 17, kCy + 15},
                   {kCx + 16, kCy + 13},
                   {kCx + 17, kCy + 15.5},
                   {kCx - 16, kCy + 21}},
                  k.red);
      FillCircle(s, kCx - 16, kCy + 18, 3, k.red);
      return;
    case NumeralKind::kMonoSquare:
      TextCentered(s, text, {Font::kMonoBold, 30, k.dark}, kCx - 4, kCy - 5);
      // A 12-pixel red square 5 in from the face's bottom-right corner; the light lines cross at
      // its centre, 11 in from each edge, and the digit moves 4 left.
      FillRoundRect(s, kFx + kFw - 17, kFy + kFh - 17, 12, 12, 1.5, k.red);
      Line(s, kFx + kFw - 11, kFy + kFh - 14.5, kFx + kFw - 11, kFy + kFh - 7.5, 1.4, k.light);
      Line(s, kFx + kFw - 14.5, kFy + kFh - 11, kFx + kFw - 7.5, kFy + kFh - 11, 1.4, k.light);
      return;
    case NumeralKind::kSerifBanner:
      // The block is painted before the text so the light digit lands on top.
      FillRoundRect(s, kCx - 15, kCy - 22, 30, 34, 4, k.red);
      TextCentered(s, text, {Font::kSerifBold, 26, k.light}, kCx, kCy - 5);
      Line(s, kCx - 12, kCy + 19, kCx + 12, kCy + 19, 2.2, k.dark);
      return;
    case NumeralKind::kOutline: {
      // The digit is filled red with a dark outline; three dark dots, 7 apart, sit below.
      TextStyle st{Font::kDisplayBold, 40, k.red};
      st.outline = k.dark;
      TextCentered(s, text, st, kCx, kCy - 4);
      for (int i = -1; i <= 1; ++i) FillCircle(s, kCx + 7 * i, kCy + 20, 2, k.dark);
      return;
    }
  }
}

// --- winds ---------------------------------------------------------------------------

void Pointer(Surface& s, double a, double tip, double base, double half, Argb c) {
  // A triangle aimed along angle a from the face centre: tip at distance tip, base corners at
  // distance base, half to each side; in the compass the tip at 25 passes the ring of radius 20
  // while the base at 17 stays inside.
  double ux = std::cos(a), uy = std::sin(a), vx = -uy, vy = ux;
  FillPolygon(s,
              {{kCx + ux * tip, kCy + uy * tip},
               {kCx + ux * base + vx * half, kCy + uy * base + vy * half},
               {kCx + ux * base - vx * half, kCy + uy * base - vy * half}},
              c);
}

void Wind(Surface& s, int w, const Drawing& d, const Inks& k) {
  // Indexed directly by w, so w must be 0 to 3; 90 * w degrees then points the same way on screen,
  // w 1 giving straight down for south.
  static const char* kLetters[] = {"E", "S", "W", "N"};
  const double a = Rad(90.0 * w);  // east, south, west, north
  switch (d.winds) {
    case WindKind::kCompass:
      StrokeCircle(s, kCx, kCy, 20, 1.4, WithAlpha(k.dark, 0.45));
      TextCentered(s, kLetters[w], {Font::kSansBold, 28, k.dark}, kCx, kCy);
      Pointer(s, a, 25, 17, 6, k.red);
      return;
    case WindKind::kArrow: {
      TextCentered(s, kLetters[w], {Font::kSerifBold, 26, k.dark}, kCx, kCy - 7);
      // An arrow under the letter that points the wind's way.
      double x = kCx, y = kCy + 17, ux = std::cos(a), uy = std::sin(a);
      double half = uy != 0 ? 5.5 : 11;
      // The shaft runs from half behind the centre to 3 short of half ahead.
      Line(s, x - ux * half, y - uy * half, x + ux * (half - 3), y + uy * (half - 3), 2.6, k.red);
      // The head's tip is 2 beyond half and its base 7 back, so it overlaps the shaft's end by 2.
      double tx = x + ux * (half + 2), ty = y + uy * (half + 2), vx = -uy, vy = ux;
      FillPolygon(s,
                  {{tx, ty},
                   {tx - ux * 7 + vx * 5, ty - uy * 7 + vy * 5},
                   {tx - ux * 7 - vx * 5, ty - uy * 7 - vy * 5}},
                  k.red);
      return;
    }
    case WindKind::kDisc:
      FillCircle(s, kCx, kCy, 17, k.dark);
      TextCentered(s, kLetters[w], {Font::kSansBold, 22, k.light}, kCx, kCy);
      Pointer(s, a, 26.5, 19, 5.5, k.red);
      return;
    case WindKind::kEdge: {
      TextCentered(s, kLetters[w], {Font::kDisplayBold, 36, k.dark}, kCx, kCy);
      // A red bar along the side of the face the wind blows from.
      double ux = std::cos(a), uy = std::sin(a), vx = -uy, vy = ux;
      // The bar's centre is 22 from the face centre in the wind's direction, and it runs 14 either
      // way across that direction.
      double x = kCx + ux * 22, y = kCy + uy * 22;
      Line(s, x - vx * 14, y - vy * 14, x + vx * 14, y + vy * 14, 4, k.red);
      return;
    }
  }
}

// --- dragons -------------------------------------------------------------------------

void Dragon(Surface& s, int which, const Drawing& d, const Inks& k) {
  switch (d.dragons) {
    case DragonKind::kFlame:
      if (which == 0) {  // red: a flame
        // The disc and pointed polygon form the flame; a smaller core in a red-gold mix is drawn
        // over them.
        FillCircle(s, kCx, kCy + 7, 12, k.red);
        FillPolygon(s,
                    {{kCx - 11.5, kCy + 3},
                     {kCx - 4, kCy - 12},
                     {kCx, kCy - 22},
                     {kCx + 5, kCy - 10},
                     {kCx + 11.5, kCy + 3}},
                    k.red);
        FillCircle(s, kCx, kCy + 10, 6, Mix(k.red, k.gold, 0.75));
        FillPolygon(s, {{kCx - 5.6, kCy + 8}, {kCx, kCy - 6}, {kCx + 5.6, kCy + 8}},
                    Mix(k.red, k.gold, 0.75));
      } else if (which == 1) {  // green: a jade lozenge
        FillPolygon(s, {{kCx, kCy - 22}, {kCx + 16, kCy}, {kCx, kCy + 22}, {kCx - 16, kCy}},
                    k.green);
        FillPolygon(s, {{kCx, kCy - 13}, {kCx + 9.5, kCy}, {kCx, kCy + 13}, {kCx - 9.5, kCy}},
                    k.light);
        FillPolygon(s, {{kCx, kCy - 7}, {kCx + 5, kCy}, {kCx, kCy + 7}, {kCx - 5, kCy}}, k.green);
      } else {  // white: the double frame
        // Two nested blue outlines, 30 by 40 and 18 by 28.
        StrokeRoundRect(s, kCx - 15, kCy - 20, 30, 40, 3, 3.2, k.blue);
        StrokeRoundRect(s, kCx - 9, kCy - 14, 18, 28, 2, 1.8, k.blue);
      }
      return;
    case DragonKind::kSeal:
      if (which == 0) {  // red: a seal stone set on its corner (no circle: the suits have those)
        FillPolygon(s, {{kCx, kCy - 21}, {kCx + 19, kCy}, {kCx, kCy + 21}, {kCx - 19, kCy}}, k.red);
        const Points in = {{kCx, kCy - 10}, {kCx + 9, kCy}, {kCx, kCy + 10}, {kCx - 9, kCy}};
        // Joins each corner of the inner diamond to the next; the modulo takes the last back to
        // the first and closes the outline.
        for (size_t i = 0; i < in.size(); ++i) {
          auto [ax, ay] = in[i];
          auto [bx, by] = in[(i + 1) % in.size()];
          Line(s, ax, ay, bx, by, 2.2, k.light);
        }
        FillCircle(s, kCx, kCy, 3, k.light);
      } else if (which == 1) {  // green: a pine of three tiers
        // The trunk goes first so the lowest tier covers its top.
        Line(s, kCx, kCy + 10, kCx, kCy + 22, 4, Darken(k.green, 0.3));
        for (int i = 0; i < 3; ++i) {
          // Tier i starts 9 i lower and is 14 tall, so tiers overlap by 5 and widen with
          // half-widths 8, 12 and 16.
          double top = kCy - 22 + 9 * i, half = 8 + 4 * i;
          FillPolygon(s, {{kCx, top}, {kCx + half, top + 14}, {kCx - half, top + 14}}, k.green);
        }
      } else {  // white: a square frame with studded corners
        StrokeRoundRect(s, kCx - 16, kCy - 16, 32, 32, 1, 3, k.blue);
        // An 8-pixel square is centred on each of the frame's four corners.
        for (double x : {kCx - 16, kCx + 16})
          for (double y : {kCy - 16, kCy + 16}) FillRoundRect(s, x - 4, y - 4, 8, 8, 1, k.blue);
      }
      return;
    case DragonKind::kShield:
      if (which == 0) {  // red: a shield with a chevron
        FillPolygon(s,
                    {{kCx - 15, kCy - 19},
                     {kCx + 15, kCy - 19},
                     {kCx + 15, kCy + 2},
                     {kCx, kCy + 21},
                     {kCx - 15, kCy + 2}},
                    k.red);
        // The chevron is a light band between two downward V shapes 6 pixels apart.
        FillPolygon(s,
                    {{kCx - 10, kCy - 6},
                     {kCx, kCy + 3},
                     {kCx + 10, kCy - 6},
                     {kCx + 10, kCy},
                     {kCx, kCy + 9},
                     {kCx - 10, kCy}},
                    k.light);
      } else if (which == 1) {  // green: a hexagon within a hexagon
        // Turn 0 puts corners left and right, so these nested hexagons, green, light and green,
        // have flat tops.
        FillPolygon(s, Regular(kCx, kCy, 21, 6, 0), k.green);
        FillPolygon(s, Regular(kCx, kCy, 13, 6, 0), k.light);
        FillPolygon(s, Regular(kCx, kCy, 7, 6, 0), k.green);
      } else {  // white: two brackets
        for (int side : {-1, 1}) {
          // Each side has an upright stroke 14 from centre with feet turning in to 7 from centre
          // at top and bottom.
          double x = kCx + side * 14, in = kCx + side * 7;
          Line(s, x, kCy - 19, x, kCy + 19, 3.6, k.blue);
          Line(s, x, kCy - 19, in, kCy - 19, 3.6, k.blue);
          Line(s, x, kCy + 19, in, kCy + 19, 3.6, k.blue);
        }
      }
      return;
  }
}

// --- the flower and the sun ----------------------------------------------------------

void Flower(Surface& s, const Drawing& d, const Inks& k) {
  // The petal colour blends the style's red with a fixed colour, so it follows each style's red.
  Argb petal = Mix(k.red, Hex(0xE040A0), 0.45);
  switch (d.bonus) {
    case BonusKind::kPetals: {
      double cx = kCx, cy = kCy - 5;
      Line(s, cx, cy + 6, cx - 2, cy + 26, 2.4, k.green);
      FillPolygon(s, {{cx - 1, cy + 18}, {cx - 12, cy + 12}, {cx - 14, cy + 17}}, k.green);
      for (int i = 0; i < 5; ++i) {
        // Five petals of radius 7.2 at 9.5 from the flower centre, 72 degrees apart from straight
        // up; neighbours are about 11.2 apart, so they overlap.
        double a = Rad(-90 + 72 * i);
        FillCircle(s, cx + 9.5 * std::cos(a), cy + 9.5 * std::sin(a), 7.2, petal);
      }
      FillCircle(s, cx, cy, 5.2, k.gold);
      FillCircle(s, cx, cy, 2.2, Darken(k.gold, 0.35));
      return;
    }
    case BonusKind::kTulip: {
      double cx = kCx, cy = kCy - 8;
      Line(s, cx, cy + 8, cx, cy + 30, 2.6, k.green);
      // Both leaves reuse Stalk's kLeaves shape from the stem's foot.
      Stalk(s, BambooKind::kLeaves, cx, cy + 30, cx - 13, cy + 12, 9, k.green, k);
      Stalk(s, BambooKind::kLeaves, cx, cy + 30, cx + 12, cy + 16, 8, k.green, k);
      FillPolygon(s,
                  {{cx - 12, cy - 12},
                   {cx - 5, cy - 5},
                   {cx, cy - 14},
                   {cx + 5, cy - 5},
                   {cx + 12, cy - 12},
                   {cx + 11, cy + 4},
                   {cx, cy + 11},
                   {cx - 11, cy + 4}},
                  petal);
      return;
    }
    case BonusKind::kDaisy:
      for (int i = 0; i < 12; ++i) {
        // Twelve blue rays, 30 degrees apart, from radius 7 to 19; the gold centre of radius 7
        // drawn after covers their inner ends.
        double a = Rad(30.0 * i), c = std::cos(a), sn = std::sin(a);
        Line(s, kCx + 7 * c, kCy + 7 * sn, kCx + 19 * c, kCy + 19 * sn, 5, k.blue);
      }
      FillCircle(s, kCx, kCy, 7, k.gold);
      StrokeCircle(s, kCx, kCy, 7, 1.2, Darken(k.gold, 0.35));
      return;
  }
}

void Sun(Surface& s, const Drawing& d, const Inks& k) {
  // The sun colour blends the style's red with a fixed colour.
  Argb sun = Mix(k.red, Hex(0xFF9F1A), 0.6);
  switch (d.bonus) {
    case BonusKind::kPetals:
      for (int i = 0; i < 12; ++i) {
        // Twelve triangular rays, pi/6 apart, tip at radius 23 and base corners at 13, 0.16
        // radians either side, alternating sun colour and gold.
        double a = i * kPi / 6, da = 0.16;
        FillPolygon(s,
                    {{kCx + 23 * std::cos(a), kCy + 23 * std::sin(a)},
                     {kCx + 13 * std::cos(a - da), kCy + 13 * std::sin(a - da)},
                     {kCx + 13 * std::cos(a + da), kCy + 13 * std::sin(a + da)}},
                    i % 2 ? k.gold : sun);
      }
      FillCircle(s, kCx, kCy, 11, sun);
      FillCircle(s, kCx, kCy, 6.5, k.gold);
      return;
    case BonusKind::kTulip:
      for (int i = 0; i < 8; ++i) {
        // The 22.5-degree offset puts the eight rays between the axes.
        double a = Rad(45.0 * i + 22.5), c = std::cos(a), sn = std::sin(a);
        Line(s, kCx + 15 * c, kCy + 15 * sn, kCx + 23 * c, kCy + 23 * sn, 3, sun);
      }
      FillCircle(s, kCx, kCy, 12, sun);
      FillCircle(s, kCx - 3, kCy - 3, 4, WithAlpha(k.gold, 0.9));
      return;
    case BonusKind::kDaisy:
      FillCircle(s, kCx, kCy, 10, sun);
      StrokeCircle(s, kCx, kCy, 15.5, 2.2, k.gold);
      // Sixteen dots of radius 2 on a circle of 21, outside the gold ring at 15.5.
      for (int i = 0; i < 16; ++i) {
        double a = Rad(22.5 * i);
        FillCircle(s, kCx + 21 * std::cos(a), kCy + 21 * std::sin(a), 2, sun);
      }
      return;
  }
}

}  // namespace

bool DarkFace(const TileStyle& st) {
  // Judges the colour halfway between top and bottom face colours; a luma under 0.45 counts as
  // dark.
  return Luma(Mix(st.face_top, st.face_bottom, 0.5)) < 0.45;
}

Inks InksOf(const TileStyle& st) {
  // Red, green, blue and dark come straight from the style; only light and gold depend on the
  // face, light becoming the top face colour mixed 0.3 with opaque black on a dark face.
  bool dark = DarkFace(st);
  return {st.red,
          st.green,
          st.blue,
          st.dark,
          dark ? Mix(st.face_top, 0xFF000000u, 0.3) : Hex(0xFFFDF4),
          dark ? Hex(0xFFD24A) : Hex(0xD89A10)};
}

void DrawFaceInk(Surface& s, int face, const Drawing& d, const Inks& k) {
  // Faces 1 to 9 are circles, 10 to 18 bamboo and 19 to 27 numerals, each given its rank 1..9; 28
  // to 31 are winds as 0..3, 32 to 34 dragons as 0..2, 35 the flower and any higher face the sun;
  // face 14 draws five bamboo, face 30 the west wind, face 33 the green dragon.
  if (face <= 9) return Circles(s, face, d, k);
  if (face <= 18) return Bamboo(s, face - 9, d, k);
  if (face <= 27) return Numeral(s, face - 18, d, k);
  if (face <= 31) return Wind(s, face - 28, d, k);
  if (face <= 34) return Dragon(s, face - 32, d, k);
  if (face == 35) return Flower(s, d, k);
  Sun(s, d, k);
}

}  // namespace art::tiles
