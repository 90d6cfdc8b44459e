// Enemy and chest pictures: each enemy drawn at its nominal size and scaled to the picture.
#include <cmath>

#include "monster_kit.h"
#include "monsters.h"
#include "picture_painters.h"

namespace pelmira::assetgen {
namespace {

// A paint function with the size it draws at, which PaintMonster needs to work out the scale.
struct MonsterArt {
  void (*paint)(cairo_t*);
  double width;
  double height;
};

// The order is the enemy numbering: the first entry is enemy 1.
constexpr MonsterArt kMonsters[] = {
    {monster::Slime, 96, 80},        {monster::Bat, 128, 88},       {monster::Mushroom, 100, 112},
    {monster::Goblin, 110, 124},     {monster::Ghost, 104, 120},    {monster::Golem, 124, 132},
    {monster::Salamander, 140, 108}, {monster::Skeleton, 100, 140}, {monster::Dragon, 180, 180},
    {monster::IceWolf, 136, 112},    {monster::EvilEye, 120, 120},  {monster::DemonKnight, 172, 180},
    {monster::Treant, 124, 144},     {monster::Kraken, 132, 140},   {monster::Lich, 116, 144},
    {monster::DemonKing, 180, 180},
};

}  // namespace

void PaintMonster(cairo_t* cr, int enemy, double width, double height) {
  // Enemy numbers start at 1: 1 gives Slime, 16 gives DemonKing and 17 wraps round to Slime.
  // Anything below 1 would index outside the table.
  const MonsterArt& art = kMonsters[(enemy - 1) % 16];
  cairo_save(cr);
  // Width and height scale separately, so a picture of other proportions stretches the monster.
  cairo_scale(cr, width / art.width, height / art.height);
  art.paint(cr);
  cairo_restore(cr);
}

void PaintChest(cairo_t* cr, double width, double height) {
  constexpr double kPi = 3.14159265358979323846;
  cairo_save(cr);
  // The chest is laid out on a 56 x 48 grid, and later shapes cover earlier ones.
  cairo_scale(cr, width / 56, height / 48);
  monster::GroundShadow(cr, 28, 45, 24);
  const Rgb wood = Hex(0xA0602A);
  const Rgb gold = Hex(0xF2C230);
  PathRoundedRect(cr, 5, 22, 46, 22, 3);
  monster::ShadedFill(cr, wood, 1.4);
  cairo_move_to(cr, 5, 24);
  // With its ends at y = 24 and both control points at y = 4, the lid peaks at y = 9.
  cairo_curve_to(cr, 5, 4, 51, 4, 51, 24);
  cairo_close_path(cr);
  monster::ShadedFill(cr, Shade(wood, 0.08), 1.4);
  for (double x : {13.0, 43.0}) {
    // The bands run from the lid's peak at y = 9 to the bottom of the box at y = 44.
    cairo_rectangle(cr, x - 2.5, 9, 5, 35);
    FillOutlined(cr, gold, 0.8);
  }
  // Covers the seam where the lid overlaps the box, between y = 22 and 24.
  cairo_rectangle(cr, 5, 21, 46, 4);
  FillOutlined(cr, gold, 0.8);
  PathRoundedRect(cr, 23, 19, 10, 12, 2);
  FillOutlined(cr, gold, 0.9);
  cairo_arc(cr, 28, 24, 1.6, 0, 2 * kPi);
  // The slot joins the round hole in one path, so a single fill makes the keyhole.
  cairo_rectangle(cr, 27.3, 24, 1.4, 4);
  SetColour(cr, Hex(0x3A2A0A));
  cairo_fill(cr);
  for (int k = 0; k < 3; ++k) {
    // Puts the three sparkles at (8, 8), (48, 12) and (40, 3), around the lid.
    double x = k == 0 ? 8 : (k == 1 ? 48 : 40), y = k == 0 ? 8 : (k == 1 ? 12 : 3);
    Glow(cr, x, y, 4.5, Hex(0xFFF3A0), 0.9);
    PathStar(cr, x, y, 3.5, 0.8, 4, 0);
    SetColour(cr, Rgb{1, 1, 1});
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

}  // namespace pelmira::assetgen
