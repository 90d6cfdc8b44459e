// One formation unit drawn in a pose: a small figure in a 32 x 32 point box, feet near its
// bottom. Each kind has its own colours and silhouette: 1 hero (blue tunic, red cape, spiky hair),
// 2 warrior (steel armour, horned helmet, shield), 3 mage (red robe, pointed hat, orb staff),
// 4 swordsman (green, ponytail, long blade), 5 curse-user (purple hood, glowing eyes, skull staff),
// 6 sorcerer (white and gold robe, beard, crystal staff). Side views face left, towards the enemy.
#pragma once

#include <cairo.h>

namespace pelmira::assetgen {

enum class Facing { kLeft, kRight, kFront, kBack };

// Angles are radians of a limb or weapon from hanging straight down: pi/2 points forward (the
// way the figure faces; outwards in front and back views), pi straight up. Distances in points.
struct Pose {
  Facing facing = Facing::kLeft;
  double lift = 0;    // the whole figure raised (jumps, hops)
  double crouch = 0;  // 0 straight legs .. 1 knees bent deep
  double stride = 0;  // -1 .. 1: the front foot back .. forward
  double lean = 0;    // the body tipped forward
  double front_arm = 0.35;
  double back_arm = 0.2;
  double weapon = 2.4;  // direction of the held weapon or staff
  bool tucked = false;  // legs drawn up in the air
  double glow = 0;      // 0 .. 1 magic gathered at the front hand
  double flutter = 0;   // 0 .. 1 cape and hair blown back
  bool cheer = false;   // open mouth
};

// Draws the unit of `kind` (1..6) in `pose` into the box (0, 0)-(32, 32) of the current user space.
void DrawUnit(cairo_t* cr, int kind, const Pose& pose);

}  // namespace pelmira::assetgen
