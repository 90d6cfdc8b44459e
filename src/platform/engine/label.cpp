/*
 * Holds a line of text and adds one draw command for it whenever the node is drawn, leaving the
 * command's size at (0, 0) for the renderer to work out.
 */
#include "platform/engine/label.h"

#include "platform/engine/draw_list.h"

namespace pelmira {

std::shared_ptr<Label> Label::create(std::string text, std::string fontName, int fontSize) {
  return std::make_shared<Label>(std::move(text), std::move(fontName), fontSize);
}

Label::Label(std::string text, std::string fontName, int fontSize)
    : text_(std::move(text)), fontName_(std::move(fontName)), fontSize_(fontSize) {}

void Label::draw(DrawList& list, const AffineTransform& anchorToWorld, std::uint8_t opacity) const {
  DrawCommand& command = list.commands.emplace_back();
  command.kind = DrawKind::Label;
  command.node = this;
  command.transform = anchorToWorld;
  command.anchor = anchorPoint();
  command.color = color();
  command.opacity = opacity;
  command.blend = blend();
  command.flipX = isFlipX();
  // Views, not copies: changing the text or destroying the label before the list has been rendered
  // would leave them dangling.
  command.text = text_;
  command.fontName = fontName_;
  command.fontSize = fontSize_;
}

}  // namespace pelmira
