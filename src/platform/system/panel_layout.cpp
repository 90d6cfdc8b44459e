/*
 * Breaks a panel's text into lines by estimated glyph widths and stacks title, text, picture and
 * buttons downwards. layoutPanel first places everything relative to the panel, because centring
 * needs the total height, and then shifts each rectangle into screen coordinates. buttonAt tests
 * points against the shifted button rectangles, so it needs a layout made for the screen size in
 * use.
 */
#include "platform/system/panel_layout.h"

#include <algorithm>

namespace pelmira {
namespace {

constexpr float kSideMargin = 20;
constexpr float kPadding = 12;
constexpr float kTitleLineHeight = 22;
constexpr float kTextLineHeight = 17;
constexpr float kGap = 8;
constexpr float kButtonHeight = 38;
constexpr float kButtonGap = 6;
constexpr float kImageMaxHeight = 220;
constexpr float kScreenMargin = 10;

size_t utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;  // a stray continuation byte stands alone
}

// An estimate, not font metrics: at size 10 a one-byte character counts 5.5 and a longer one 10.
float glyphWidth(size_t bytes, float fontSize) {
  return bytes == 1 ? fontSize * 0.55f : fontSize;
}

void wrapParagraph(const std::string& text, float fontSize, float maxWidth, std::vector<std::string>& out) {
  std::string line;
  float width = 0;
  size_t lastSpace = std::string::npos;  // byte offset in line
  for (size_t i = 0; i < text.size();) {
    // Clamped so that a sequence cut off at the end of the text counts only the bytes present.
    size_t n = std::min(utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
    float w = glyphWidth(n, fontSize);
    const bool space = n == 1 && text[i] == ' ';
    if (width + w > maxWidth && !line.empty() && space) {
      // The space that overflows ends the line and is dropped.
      out.push_back(line);
      line.clear();
      width = 0;
      lastSpace = std::string::npos;
      i += n;
      continue;
    }
    // An empty line takes even a glyph wider than maxWidth, so the loop always advances.
    if (width + w > maxWidth && !line.empty()) {
      // Breaks at the last space, drops it and carries the begun word over: with room for five
      // equal glyphs, "ab cdef" becomes "ab" and "cdef". Without a usable space the word itself is
      // split; a space at offset 0 does not count, since breaking there would put out an empty
      // line.
      if (lastSpace != std::string::npos && lastSpace > 0) {
        std::string rest = line.substr(lastSpace + 1);
        out.push_back(line.substr(0, lastSpace));
        line = rest;
      } else {
        out.push_back(line);
        line.clear();
      }
      lastSpace = std::string::npos;
      width = 0;
      // width covered the whole old line, so the carried part is measured afresh.
      for (size_t j = 0; j < line.size();) {
        size_t m = utf8Length(static_cast<unsigned char>(line[j]));
        width += glyphWidth(m, fontSize);
        j += m;
      }
    }
    if (space) lastSpace = line.size();
    line.append(text, i, n);
    width += w;
    i += n;
  }
  // Pushed even when empty, so an empty paragraph still takes up one line.
  out.push_back(line);
}

}  // namespace

std::vector<std::string> wrapText(const std::string& text, float fontSize, float maxWidth) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    wrapParagraph(text.substr(start, end == std::string::npos ? std::string::npos : end - start), fontSize,
                  maxWidth, out);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

int PanelLayout::buttonAt(ViewPoint p) const {
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i].frame.contains(p)) return static_cast<int>(i);
  }
  return -1;
}

PanelLayout layoutPanel(const Panel& panel, float screenWidth, float screenHeight) {
  PanelLayout layout;
  const float width = screenWidth - 2 * kSideMargin;
  const float inner = width - 2 * kPadding;

  std::vector<PanelText> texts;
  float height = kPadding;
  if (!panel.title.empty()) {
    for (auto& line : wrapText(panel.title, kPanelTitleFontSize, inner)) {
      texts.push_back({line, {0, height, inner, kTitleLineHeight}, kPanelTitleFontSize, true});
      height += kTitleLineHeight;
    }
    height += kGap;
  }
  for (const auto& paragraph : panel.lines) {
    for (auto& line : wrapText(paragraph, kPanelTextFontSize, inner)) {
      texts.push_back({line, {0, height, inner, kTextLineHeight}, kPanelTextFontSize});
      height += kTextLineHeight;
    }
  }
  if (!panel.lines.empty()) height += kGap;

  // Two buttons need 2 * 38 + 6 + 12 = 94. The empty case is separate because size() - 1 would
  // wrap around at zero.
  const float buttonsHeight = panel.buttons.empty() ? 0
                                                    : panel.buttons.size() * kButtonHeight +
                                                          (panel.buttons.size() - 1) * kButtonGap + kPadding;

  ViewRect image;
  if (panel.image && panel.image->valid()) {
    // The picture takes what the screen has left, at most kImageMaxHeight, keeping its proportions.
    float room = screenHeight - 2 * kScreenMargin - height - buttonsHeight - kGap;
    // However little room is left, the limit stays at least 40, so the panel may then exceed the
    // screen height.
    float maxHeight = std::clamp(room, 40.0f, kImageMaxHeight);
    // The tighter side decides: with inner 256 and maxHeight 220, a 512 x 512 picture is scaled by
    // 220 / 512 to 220 x 220.
    float scale = std::min(inner / panel.image->width, maxHeight / panel.image->height);
    image.width = panel.image->width * scale;
    image.height = panel.image->height * scale;
    image.x = (inner - image.width) / 2;
    image.y = height;
    height += image.height + kGap;
  }

  std::vector<PanelText> buttons;
  for (const auto& title : panel.buttons) {
    buttons.push_back({title, {0, height, inner, kButtonHeight}, kPanelButtonFontSize});
    height += kButtonHeight + kButtonGap;
  }
  // Trades the gap added after the last button for the bottom padding.
  if (!panel.buttons.empty()) height += kPadding - kButtonGap;

  // Centred vertically, but a tall panel starts at kScreenMargin rather than above the screen.
  layout.frame = {kSideMargin, std::max(kScreenMargin, (screenHeight - height) / 2), width, height};
  auto place = [&](ViewRect r) {
    return ViewRect{layout.frame.x + kPadding + r.x, layout.frame.y + r.y, r.width, r.height};
  };
  for (auto& t : texts) t.frame = place(t.frame);
  for (auto& b : buttons) b.frame = place(b.frame);
  if (image.width > 0) layout.image = place(image);
  layout.texts = std::move(texts);
  layout.buttons = std::move(buttons);
  return layout;
}

}  // namespace pelmira
