// The node-building helpers: each makes one new node, sets it up, adds it to `layer` at z order `wz`
// and returns it; the layer owns the node, the caller keeps the returned plain pointer. `name`
// (optional) becomes the node's name, the field that holds it ("bg", "menu_bg[6]"), shown by
// inspection dumps. Nothing else is set: the anchor stays centred, opacity full, the node visible.
// Points and sizes in points; colours as 8-bit channels. Main thread only.
#pragma once

#include <string>

#include "platform/engine/color.h"
#include "platform/engine/geometry.h"

namespace pelmira {

class Label;
class Layer;
class Sprite;

// A sprite of the whole picture `file`, at `point`.
Sprite* setSp(const std::string& file, Point point, int wz, Layer* layer, std::string name = {});
// A sprite showing only `rect` of the picture (points from its top-left corner).
Sprite* setSp(const std::string& file, Point point, Rect rect, int wz, Layer* layer, std::string name = {});
// A text label in "Helvetica" at font size `size`, in `color`.
Label* setLbl(const std::string& str, Point point, int size, Color3 color, int wz, Layer* layer,
              std::string name = {});
// A solid box: "dot_white.png" (a white square of one point) scaled to `size` and tinted `color`.
Sprite* setTexBox(Point point, Size size, Color3 color, int wz, Layer* layer, std::string name = {});

}  // namespace pelmira
