#include "platform/shell/panel_layout.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>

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

float glyphWidth(size_t bytes, float fontSize) {
  return bytes == 1 ? fontSize * 0.55f : fontSize;
}

// Punctuation that ends a phrase and so never starts a line.
bool closesPhrase(std::string_view glyph) {
  static constexpr std::string_view kClosing[] = {"，", "。", "！", "？", "、", "：", "；", "）", "」", "』",
                                                  "】", "》", "…",  ",",  ".",  "!",  "?",  ":",  ";",  ")"};
  return std::find(std::begin(kClosing), std::end(kClosing), glyph) != std::end(kClosing);
}

size_t lastGlyphStart(const std::string& line) {
  size_t i = line.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(line[i]) & 0xC0) == 0x80) --i;
  return i;
}

// Where a line may end: at a space (the space is dropped) or after a wide character (Chinese
// text has no spaces).
struct LineBreak {
  size_t at = 0;    // bytes kept on the line
  size_t skip = 0;  // bytes dropped after them
};

std::optional<LineBreak> lastBreak(const std::string& line) {
  std::optional<LineBreak> found;
  for (size_t i = 0; i < line.size();) {
    const size_t n = utf8Length(static_cast<unsigned char>(line[i]));
    if (n == 1 && line[i] == ' ' && i > 0) found = LineBreak{i, 1};
    if (n > 1) found = LineBreak{i + n, 0};
    i += n;
  }
  return found;
}

// Breaks a line that `glyph` would overflow: returns the bytes of `line` that stay on it, the rest
// moving down. A Latin word is cut only when it is longer than a whole line, and the glyph or word
// before closing punctuation moves down with it.
size_t lineEnd(const std::string& line, std::string_view glyph, size_t& skip) {
  skip = 0;
  const std::optional<LineBreak> at = lastBreak(line);
  if (closesPhrase(glyph)) {
    if (at && at->at + at->skip < line.size()) {
      skip = at->skip;
      return at->at;
    }
    const size_t last = lastGlyphStart(line);
    return last > 0 ? last : line.size();
  }
  if (glyph.size() > 1 || !at) return line.size();  // a wide character may start a line anywhere
  skip = at->skip;
  return at->at;
}

void wrapParagraph(const std::string& text, float fontSize, float maxWidth, std::vector<std::string>& out) {
  std::string line;
  float width = 0;
  for (size_t i = 0; i < text.size();) {
    const size_t n = std::min(utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
    const std::string_view glyph(text.data() + i, n);
    const float w = glyphWidth(n, fontSize);
    i += n;
    if (width + w > maxWidth && !line.empty()) {
      if (glyph == " ") {  // the space that overflows ends the line and is dropped
        out.push_back(std::move(line));
        line.clear();
        width = 0;
        continue;
      }
      size_t skip = 0;
      const size_t end = lineEnd(line, glyph, skip);
      std::string rest = line.substr(end + skip);
      line.resize(end);
      out.push_back(std::move(line));
      line = std::move(rest);
      width = estimatedTextWidth(line, fontSize);
    }
    line.append(glyph);
    width += w;
  }
  out.push_back(line);
}

}  // namespace

float estimatedTextWidth(const std::string& text, float fontSize) {
  float width = 0;
  for (size_t i = 0; i < text.size();) {
    const size_t n = utf8Length(static_cast<unsigned char>(text[i]));
    width += glyphWidth(n, fontSize);
    i += n;
  }
  return width;
}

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

  const float buttonsHeight = panel.buttons.empty() ? 0
                                                    : panel.buttons.size() * kButtonHeight +
                                                          (panel.buttons.size() - 1) * kButtonGap + kPadding;

  ViewRect image;
  if (panel.image && panel.image->width() > 0 && panel.image->height() > 0) {
    // The picture takes what the screen has left, at most kImageMaxHeight, keeping its proportions.
    float room = screenHeight - 2 * kScreenMargin - height - buttonsHeight - kGap;
    float maxHeight = std::clamp(room, 40.0f, kImageMaxHeight);
    float scale = std::min(inner / panel.image->width(), maxHeight / panel.image->height());
    image.width = panel.image->width() * scale;
    image.height = panel.image->height() * scale;
    image.x = (inner - image.width) / 2;
    image.y = height;
    height += image.height + kGap;
  }

  std::vector<PanelText> buttons;
  for (const auto& title : panel.buttons) {
    buttons.push_back({title, {0, height, inner, kButtonHeight}, kPanelButtonFontSize});
    height += kButtonHeight + kButtonGap;
  }
  if (!panel.buttons.empty()) height += kPadding - kButtonGap;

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
