// The sixteen enemies, each drawn at its own nominal size in points (the sizes of the picture
// table); PaintMonster scales them to the size asked for.
#pragma once

#include <cairo.h>

#include <initializer_list>

namespace pelmira::assetgen::monster {

struct Vertex {
  double x;
  double y;
};

// Adds a closed polygon to the current path.
void Polygon(cairo_t* cr, std::initializer_list<Vertex> points);

void Slime(cairo_t* cr);        // 96 x 80
void Bat(cairo_t* cr);          // 128 x 88
void Mushroom(cairo_t* cr);     // 100 x 112
void Goblin(cairo_t* cr);       // 110 x 124
void Ghost(cairo_t* cr);        // 104 x 120
void Golem(cairo_t* cr);        // 124 x 132
void Salamander(cairo_t* cr);   // 140 x 108
void Skeleton(cairo_t* cr);     // 100 x 140
void Dragon(cairo_t* cr);       // 180 x 180
void IceWolf(cairo_t* cr);      // 136 x 112
void EvilEye(cairo_t* cr);      // 120 x 120
void DemonKnight(cairo_t* cr);  // 172 x 180
void Treant(cairo_t* cr);       // 124 x 144
void Kraken(cairo_t* cr);       // 132 x 140
void Lich(cairo_t* cr);         // 116 x 144
void DemonKing(cairo_t* cr);    // 180 x 180

}  // namespace pelmira::assetgen::monster
