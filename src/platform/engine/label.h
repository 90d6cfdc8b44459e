// A line of system-font text drawn in the node's colour. Main thread only.
// The engine does not measure text: its content size stays (0, 0) and the renderer places the
// rendered text box by the node's anchor point.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/node.h"

namespace pelmira {

class Label : public Node {
 public:
  static std::shared_ptr<Label> create(std::string text, std::string fontName, int fontSize);

  Label(std::string text, std::string fontName, int fontSize);

  const char* kind() const override { return "label"; }

  const std::string& string() const { return text_; }
  void setString(std::string text) { text_ = std::move(text); }
  const std::string& fontName() const { return fontName_; }
  int fontSize() const { return fontSize_; }  // points
  void setFontSize(int size) { fontSize_ = size; }

 protected:
  void draw(DrawList& list, const AffineTransform& anchorToWorld, std::uint8_t opacity) const override;

 private:
  std::string text_;
  std::string fontName_;
  int fontSize_;
};

}  // namespace pelmira
