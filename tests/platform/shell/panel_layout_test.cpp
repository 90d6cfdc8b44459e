/*
 * Tests the geometry behind panels: breaking text into lines by estimated character widths,
 * stacking the parts from top to bottom and finding the button under a point. No window or
 * application is needed, as the inputs are passed in directly.
 */
#include "platform/shell/panel_layout.h"

#include <gtest/gtest.h>

namespace pelmira {
namespace {

TEST(WrapText, BreaksAtNewlinesSpacesAndAfterWideCharacters) {
  // Worked through: aaaa bbbb is 9 * 5.5 = 49.5 and fits in 50, while six letters fill 33 exactly
  // and still fit. 还差Thank would be 20 + 27.5 = 47.5, over 40. In 还差 12！ the closing mark would
  // bring the line to 46.5, so 12 goes down with it.
  struct Case {
    std::string text;
    float maxWidth;
    std::vector<std::string> lines;
  };
  // At font size 10 a Latin character is 5.5 points wide and any other character 10.
  const Case cases[] = {
      {"", 100, {""}},
      {"short", 100, {"short"}},
      {"a\nb", 100, {"a", "b"}},
      {"aaaa bbbb cccc", 50, {"aaaa bbbb", "cccc"}},
      {"abcdefghijkl", 33, {"abcdef", "ghijkl"}},
      {"还差一击就能胜利", 40, {"还差一击", "就能胜利"}},
      {"ab还差", 25, {"ab还", "差"}},
      {"还差Thank", 40, {"还差", "Thank"}},  // the Latin word moves down whole
      {"还差 Thank you", 60, {"还差 Thank", "you"}},
      {"还差一击！", 40, {"还差一", "击！"}},  // closing punctuation never starts a line
      {"还差 12！", 40, {"还差", "12！"}},
  };
  for (const auto& c : cases) EXPECT_EQ(wrapText(c.text, 10, c.maxWidth), c.lines) << c.text;
}

TEST(PanelLayout, StacksTitleTextPictureAndButtonsInsideTheScreen) {
  auto image = std::make_shared<RgbaImage>(320, 568);
  Panel panel{"Title", {"one line", "another line"}, image, {"A", "B", "C"}};
  // The picture alone is as tall as the taller screen, so it must be scaled down at both heights.
  for (float height : {480.0f, 568.0f}) {
    PanelLayout layout = layoutPanel(panel, 320, height);
    EXPECT_GE(layout.frame.y, 0);
    EXPECT_LE(layout.frame.y + layout.frame.height, height);
    ASSERT_EQ(layout.texts.size(), 3u);
    EXPECT_EQ(layout.texts[0].text, "Title");
    EXPECT_EQ(layout.texts[0].fontSize, kPanelTitleFontSize);
    ASSERT_EQ(layout.buttons.size(), 3u);
    // The lower edge of the part last checked; the next part must not start above it.
    float y = layout.frame.y;
    for (const auto& t : layout.texts) {
      EXPECT_GE(t.frame.y, y);
      y = t.frame.y + t.frame.height;
    }
    EXPECT_GE(layout.image.y, y);
    EXPECT_NEAR(layout.image.width / layout.image.height, 320.0f / 568.0f, 0.01f);
    y = layout.image.y + layout.image.height;
    for (const auto& b : layout.buttons) {
      EXPECT_GT(b.frame.y, y);  // gaps between buttons: no point belongs to two
      EXPECT_GE(b.frame.x, layout.frame.x);
      EXPECT_LE(b.frame.x + b.frame.width, layout.frame.x + layout.frame.width);
      y = b.frame.y + b.frame.height;
    }
  }
}

TEST(PanelLayout, ButtonHitTestIncludesEdgesAndNothingElse) {
  PanelLayout layout = layoutPanel(Panel{"", {"m"}, nullptr, {"A", "B"}}, 320, 480);
  const ViewRect b = layout.buttons[1].frame;
  EXPECT_EQ(layout.buttonAt({b.x, b.y}), 1);
  // Both corners count as inside, which is why neighbouring buttons may not touch.
  EXPECT_EQ(layout.buttonAt({b.x + b.width, b.y + b.height}), 1);
  EXPECT_EQ(layout.buttonAt({b.x + 1, layout.buttons[0].frame.y + 1}), 0);
  EXPECT_EQ(layout.buttonAt({b.x - 1, b.y + 1}), -1);
  EXPECT_EQ(layout.buttonAt({b.x + 1, b.y - 1}), -1);  // in the gap above
  EXPECT_EQ(layout.buttonAt({160, 5}), -1);
}

}  // namespace
}  // namespace pelmira
