// What one frame draws: a flat list of commands in drawing order (first is at the back),
// built by the director and handed to the Renderer. Valid only during Renderer::render.
//
// Coordinates are engine points: origin at the window's bottom left, y up. A renderer that draws
// with y down flips them with the window height (winSize.height - y).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/geometry.h"

namespace pelmira {

class Node;
class Texture;

enum class DrawKind {
  Sprite,     // a rectangle of a texture
  Label,      // a line of text
  ColorQuad,  // a solid full-window colour (the fade of a scene transition)
};

struct DrawCommand {
  DrawKind kind = DrawKind::Sprite;

  // The node that produced the command (null for the fade quad). For identity only, e.g. as the
  // key of a renderer's cache of rendered text; do not keep it past render().
  const Node* node = nullptr;

  // Maps the node's anchor space (origin on its anchor point, y up, unscaled points) to the
  // world. Includes every parent's position, rotation and scale.
  AffineTransform transform;
  // The node's anchor point (fractions of its content size) and content size in points.
  // A sprite's box spans [-anchor.x * w, (1 - anchor.x) * w] x [-anchor.y * h, (1 - anchor.y) * h]
  // in anchor space. A label's size is (0, 0): the renderer measures the text and places that box
  // by the same rule.
  Point anchor;
  Size size;
  // Sprite and ColorQuad: the box's corners in world points, in the order bottom left,
  // bottom right, top right, top left (already transformed).
  std::array<Point, 4> corners{};

  // Sprite: the texture and the rectangle of it to show (points from the picture's top left,
  // y down). Sprite and Label: with flipX the picture or text is mirrored horizontally inside the
  // same box.
  const Texture* texture = nullptr;
  Rect textureRect;
  bool flipX = false;

  // Sprite: tint multiplied into the picture. Label: text colour. ColorQuad: the fill colour.
  Color3 color;
  // Effective opacity 0..255 (the node's opacity times its ancestors'); for ColorQuad its alpha.
  std::uint8_t opacity = 255;
  BlendMode blend = BlendMode::Normal;

  // Label only: the text (UTF-8), the font name as the game gives it ("Helvetica") and the
  // integer font size in points. Views into the node, valid during render() only.
  std::string_view text;
  std::string_view fontName;
  int fontSize = 0;
};

struct DrawList {
  Size winSize;  // the window in points
  std::vector<DrawCommand> commands;

  void clear() { commands.clear(); }
};

// The world corners (bottom left, bottom right, top right, top left) of a box of `size` placed
// by `anchor` in the anchor space that `transform` maps to the world. Renderers use it for labels
// once they know the text's size.
std::array<Point, 4> boxCorners(const AffineTransform& transform, Point anchor, Size size);

}  // namespace pelmira
