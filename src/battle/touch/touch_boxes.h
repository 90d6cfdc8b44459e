// The hit boxes of the battle screen's touch handler: closed rectangles in engine points (a point
// on an edge is inside). Boxes that follow a node use its position at the moment of the touch and
// its picture rectangle without its scale. Main thread only.
#pragma once

#include "platform/engine/geometry.h"
#include "platform/engine/sprite.h"

namespace pelmira::touch {

struct Box {
  float left = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  float top = 0.0f;

  bool contains(Point p) const { return left <= p.x && p.x <= right && bottom <= p.y && p.y <= top; }
};

inline Box boxAround(Point centre, float halfWidth, float halfHeight) {
  return {centre.x - halfWidth, centre.x + halfWidth, centre.y - halfHeight, centre.y + halfHeight};
}

// The sprite's position plus or minus half its picture rectangle (the chest, the enemy).
inline Box pictureBox(const Sprite& sprite) {
  const Size size = sprite.textureRect().size;
  return boxAround(sprite.position(), size.width / 2.0f, size.height / 2.0f);
}

// Header buttons and item-page arrows: a fixed 16 points each way from the node's position.
inline constexpr float kButtonReach = 16.0f;
inline Box buttonBox(Point centre) {
  return boxAround(centre, kButtonReach, kButtonReach);
}

// Tab i = 0..5.
inline Box tabBox(int i) {
  const float left = 2.0f + 53.0f * static_cast<float>(i);
  return {left, left + 50.0f, 50.0f, 80.0f};
}

// Acceleration stock icon i = 0..4.
inline Box stockBox(int i) {
  const float left = 2.0f + 24.0f * static_cast<float>(i);
  return {left, left + 24.0f, 430.0f, 454.0f};
}

// The back button of every menu page: a fixed box over the button drawn at the screen's centre.
inline constexpr Box kBackButton{132.0f, 188.0f, 50.0f, 80.0f};

// Menu row i = 0..5 around the screen's centre x `h` (disp_w halved as an integer).
inline Box rowBox(int i, int h) {
  const float centre = static_cast<float>(h);
  const float bottom = 387.0f - 60.0f * static_cast<float>(i);
  return {centre - 100.0f, centre + 100.0f, bottom, bottom + 46.0f};
}

}  // namespace pelmira::touch
