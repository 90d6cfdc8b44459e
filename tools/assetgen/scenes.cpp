// Full-screen and banner pictures: the battlefield, the splash screens, the help picture, the
// closing picture and the house banner. Chinese text uses the game's label font.
#include <cmath>
#include <string>

#include "monster_kit.h"
#include "paint.h"
#include "picture_painters.h"
#include "random.h"
#include "unit_figure.h"

namespace pelmira::assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A unit figure `scale` times its sheet size with its box's top-left corner at (x, y).
void BigUnit(cairo_t* cr, int kind, const Pose& pose, double x, double y, double scale) {
  cairo_save(cr);
  // Moving before scaling keeps x and y in the caller's points rather than in multiples of
  // `scale`.
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  DrawUnit(cr, kind, pose);
  cairo_restore(cr);
}

// Fills one ridge whose outline alternates peaks and valleys at random. Peaks reach 50 to 100 % of
// `height` above `base`, valleys at most a quarter: with base 116 and height 46, peaks lie between
// y 70 and y 93. The same seed gives the same ridge, provided the order of the random draws is
// kept.
void Mountains(cairo_t* cr, double width, double base, double height, Rgb colour, uint64_t seed) {
  Random random(seed);
  cairo_move_to(cr, 0, base);
  double x = 0;
  while (x < width) {
    double peak = base - height * (0.5 + 0.5 * random.Uniform());
    double step = 30 + random.Uniform() * 40;
    cairo_line_to(cr, x + step / 2, peak);
    x += step;
    cairo_line_to(cr, x, base - height * 0.25 * random.Uniform());
  }
  // The last step can overshoot the right edge. The outline then drops 40 points below the base, a
  // strip that Field hides under the grass.
  cairo_line_to(cr, width, base + 40);
  cairo_line_to(cr, 0, base + 40);
  cairo_close_path(cr);
  SetColour(cr, colour);
  cairo_fill(cr);
}

void Cloud(cairo_t* cr, double x, double y, double size, double alpha) {
  for (double dx : {-0.9, 0.0, 0.9}) {
    // A new sub-path for each disc stops cairo from joining the arcs with lines. All three are
    // filled as one path, so a translucent cloud shows no darker or lighter overlaps.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + dx * size, y - (dx == 0.0 ? size * 0.4 : 0), size * (dx == 0.0 ? 0.9 : 0.65), 0,
              2 * kPi);
  }
  SetColour(cr, Rgb{1, 1, 1}, alpha);
  cairo_fill(cr);
}

// Paints from back to front: sky, clouds, far ridge, near ridge, grass, path and then scattered
// details. Sky and ridges extend below the horizon and the grass covers the surplus, so changing
// the order would expose their lower edges. The ridges and the details use three consecutive
// seeds, which keeps their shapes independent of each other.
void Field(cairo_t* cr, double width, double height, double horizon, uint64_t seed) {
  VerticalGradient(cr, 0, 0, width, horizon + 20, Hex(0x5AA8F0), Hex(0xCDEBFF));
  Cloud(cr, 60, 40, 16, 0.9);
  Cloud(cr, 230, 26, 12, 0.8);
  Cloud(cr, 290, 62, 9, 0.7);
  Mountains(cr, width, horizon, 46, Hex(0x8AA6C8), seed);
  Mountains(cr, width, horizon + 6, 26, Hex(0x6F9A7A), seed + 1);
  VerticalGradient(cr, 0, horizon, width, height - horizon, Hex(0x8CD46A), Hex(0x3E8E3A));
  // A dirt path winding from the formation towards the enemy.
  cairo_move_to(cr, width, horizon + 60);
  cairo_curve_to(cr, 200, horizon + 120, 80, horizon + 140, 0, horizon + 220);
  cairo_line_to(cr, 0, horizon + 290);
  cairo_curve_to(cr, 110, horizon + 200, 220, horizon + 170, width, horizon + 110);
  cairo_close_path(cr);
  SetColour(cr, Hex(0xC8A86A), 0.55);
  cairo_fill(cr);
  Random random(seed + 2);
  for (int k = 0; k < 110; ++k) {
    // Position is drawn before the kind of detail is chosen, so each index uses exactly two random
    // numbers and changing one kind leaves the others in place.
    double x = random.Uniform() * width;
    double y = horizon + 8 + random.Uniform() * (height - horizon - 8);
    // Details grow towards the viewer. With horizon 116 and height 568 the size runs from about
    // 2.1 near the horizon to about 5.2 at the bottom edge.
    double size = 2 + (y - horizon) / height * 4;
    // Multiples of nine become flowers, the remaining multiples of thirteen stones, and the rest
    // tufts of grass. Index 0 fits both tests and is a flower because this one comes first.
    if (k % 9 == 0) {
      cairo_arc(cr, x, y, size * 0.5, 0, 2 * kPi);
      SetColour(cr, k % 2 == 0 ? Hex(0xFFF06A) : Hex(0xFF9AC8));
      cairo_fill(cr);
      continue;
    }
    if (k % 13 == 0) {
      PathEllipse(cr, x, y, size * 1.6, size);
      monster::ShadedFill(cr, Hex(0x9A9A92), 0.8);
      continue;
    }
    // The three blades start close together and lean outwards; they form one path, so a single
    // stroke draws the tuft.
    for (int blade = -1; blade <= 1; ++blade) {
      cairo_move_to(cr, x + blade * size * 0.4, y);
      cairo_line_to(cr, x + blade * size * 0.9, y - size * 1.4);
    }
    SetColour(cr, Hex(0x2E7A2E), 0.8);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
  }
}

void Panel(cairo_t* cr, double x, double y, double w, double h, Rgb fill, double alpha) {
  PathRoundedRect(cr, x, y, w, h, 10);
  SetColour(cr, fill, alpha);
  // The path is kept for the border, which is centred on the edge and so reaches 1.25 points
  // outside the rectangle. PaintHelp insets its panel by 2 points to leave room for it.
  cairo_fill_preserve(cr);
  SetColour(cr, Hex(0xF2C230));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

void Title(cairo_t* cr, const TextFace& text, double cx, double baseline, double size) {
  // The gradient spans one text size above the baseline, so the gold follows the letters wherever
  // the title is placed.
  cairo_pattern_t* gold = cairo_pattern_create_linear(0, baseline - size, 0, baseline);
  cairo_pattern_add_color_stop_rgb(gold, 0, 1.0, 0.95, 0.6);
  cairo_pattern_add_color_stop_rgb(gold, 1, 0.95, 0.6, 0.1);
  cairo_set_source(cr, gold);
  text.DrawOutlined(cr, "Pelmira", cx, baseline, size, Align::kCentre, size * 0.07, 0.35, 0.12, 0.05);
  // The context holds its own reference to the pattern, so this gives up only the one from
  // creation.
  cairo_pattern_destroy(gold);
}

void WhiteText(cairo_t* cr, const TextFace& text, std::string_view line, double x, double y, double size,
               Align align = Align::kCentre) {
  SetColour(cr, Rgb{1, 1, 1});
  text.DrawOutlined(cr, line, x, y, size, align, size * 0.12, 0.1, 0.1, 0.2);
}

}  // namespace

void PaintBackground(cairo_t* cr, double width, double height) {
  // The 568-point screen shows the lowest 568 points of the picture, the 480-point screen 480 of
  // them from 22 above its bottom: the rows above are never seen and stay plain sky.
  const double unseen = height - 568;
  cairo_rectangle(cr, 0, 0, width, unseen);
  SetColour(cr, Hex(0x5AA8F0));
  cairo_fill(cr);
  cairo_save(cr);
  // With the origin moved, Field works in coordinates of the visible part: its horizon of 116
  // lands at unseen + 116 in the picture.
  cairo_translate(cr, 0, unseen);
  Field(cr, width, height - unseen, 116, 7);
  cairo_restore(cr);
}

void PaintSplash(cairo_t* cr, const TextFace& text, int variant, double width, double height) {
  // Each splash shows one unit kind facing one of the monsters, under the title. The top 88
  // points are cut off on the short screen, so everything that matters sits below them.
  static constexpr int kMonster[] = {1, 4, 7, 11, 15, 9};
  static constexpr uint32_t kSky[] = {0x4A7AD8, 0x6A5AC8, 0xD86A3A, 0x3A9A8A, 0x5A2A7A, 0xC8A030};
  // Maps variants from 1 upwards onto the six kinds: 6 stays 6 and 7 wraps to 1. The variant must
  // be at least 1, because kind - 1 indexes both tables. The scenery seed uses the unwrapped
  // variant, so variants 1 and 7 share unit and monster but not the landscape.
  const int kind = (variant - 1) % 6 + 1;
  Field(cr, width, height, 300, 100 + static_cast<uint64_t>(variant));
  // Tints only the part above the horizon at 300; the translucent colour lets clouds and ridges
  // show through.
  cairo_rectangle(cr, 0, 0, width, 300);
  SetColour(cr, Hex(kSky[kind - 1]), 0.45);
  cairo_fill(cr);
  Glow(cr, width / 2, 170, 150, Rgb{1, 1, 0.85}, 0.45);
  Title(cr, text, width / 2, 190, 64);
  WhiteText(cr, text, "点击敌人，击败魔王！", width / 2, 230, 18);
  const int monster = kMonster[kind - 1];
  // The monster's painter needs the size of its picture, which is looked up in the table. If no
  // entry matches, the splash simply has no monster.
  for (const PictureSpec& picture : kPictures) {
    if (picture.art != Art::kMonster || picture.variant != monster) continue;
    const double scale = picture.height > 150 ? 0.85 : 1.1;
    cairo_save(cr);
    // Puts the monster's feet line at y 432 whatever its size: a height of 200 is scaled by 0.85
    // to 170 and starts at 262, while 150 is scaled by 1.1 to 165 and starts at 267.
    cairo_translate(cr, 8, 432 - picture.height * scale);
    cairo_scale(cr, scale, scale);
    PaintMonster(cr, monster, picture.width, picture.height);
    cairo_restore(cr);
  }
  Pose pose;
  pose.front_arm = 1.6;
  // Kinds 3, 5 and 6 hold the weapon at a different angle and get a glow; the others share the
  // plain pose.
  pose.weapon = kind == 3 || kind == 5 || kind == 6 ? 2.4 : 2.0;
  pose.glow = kind == 3 || kind == 5 || kind == 6 ? 0.8 : 0;
  pose.crouch = 0.3;
  pose.flutter = 0.6;
  BigUnit(cr, kind, pose, 160, 290, 4.6);
  WhiteText(cr, text, "载入中…", width / 2, height - 28, 14);
}

void PaintHelp(cairo_t* cr, const TextFace& text, double width, double height) {
  Panel(cr, 2, 2, width - 4, height - 4, Hex(0x20205A), 0.95);
  SetColour(cr, Hex(0xFFE27A));
  text.Draw(cr, "游戏说明", width / 2, 34, 20, Align::kCentre);
  struct Topic {
    const char* heading;
    const char* body;
  };
  static constexpr Topic kTopics[] = {
      {"点击攻击", "点击敌人进行攻击。造成的伤害会全部变成硬币。"},
      {"同伴", "在“同伴”中用硬币雇佣同伴，同伴会自动攻击敌人。在“等级”中提升等级，伤害更高。"},
      {"道具商店", "在“道具”中购买道具，强化同伴、支援攻击、加速和宝箱。"},
      {"加速力量", "点击左上方的加速力量，60秒内速度加倍。每30分钟恢复一个，最多5个。"},
  };
  // Running top of the current topic; each pass moves it down by the space that topic took.
  double y = 56;
  for (int i = 0; i < 4; ++i) {
    const Topic& topic = kTopics[i];
    // Icon of the topic at the left.
    cairo_save(cr);
    // The icon cases move and scale the context freely. The surrounding save and restore keep that
    // away from the text, which is placed in panel coordinates.
    switch (i) {
      case 0:
        Glow(cr, 30, y + 20, 16, Hex(0xFFB42E), 0.9);
        PathStar(cr, 30, y + 20, 13, 3, 8, 0);
        SetColour(cr, Rgb{1, 1, 0.85});
        cairo_fill(cr);
        break;
      case 1: {
        Pose pose;
        cairo_translate(cr, 8, y - 4);
        cairo_scale(cr, 1.4, 1.4);
        DrawUnit(cr, 2, pose);
        break;
      }
      case 2:
        cairo_translate(cr, 14, y + 6);
        PaintCoin(cr, 30);
        break;
      default:
        cairo_translate(cr, 14, y + 6);
        PaintStockIcon(cr, 30);
        break;
    }
    cairo_restore(cr);
    SetColour(cr, Hex(0xFFE27A));
    text.Draw(cr, topic.heading, 58, y + 10, 14, Align::kLeft);
    SetColour(cr, Rgb{1, 1, 1});
    double line_y = y + 28;
    // Text starts at x 58, so wrapping at width - 76 leaves 18 points free on the right.
    for (const std::string& line : text.Wrap(cr, topic.body, 12, width - 76)) {
      text.Draw(cr, line, 58, line_y, 12, Align::kLeft);
      line_y += 16;
    }
    // A topic takes at least 64 points, enough for its icon, and more when its text is long. One
    // line ends at y + 52 and is raised to y + 64; two lines give y + 68.
    y = std::fmax(y + 64, line_y + 8);
  }
  SetColour(cr, Hex(0xA8C8FF));
  text.Draw(cr, "点击画面继续", width / 2, height - 16, 13, Align::kCentre);
}

void PaintClosing(cairo_t* cr, const TextFace& text, double width, double height) {
  VerticalGradient(cr, 0, 0, width, height, Hex(0x1A1050), Hex(0xE89A3A));
  // A fixed seed and a fixed order of draws (x, y, size, opacity) give the same sky each time; the
  // stars stay in the upper 55 %.
  Random random(61);
  for (int k = 0; k < 60; ++k) {
    double x = random.Uniform() * width, y = random.Uniform() * height * 0.55;
    PathStar(cr, x, y, 1.5 + random.Uniform() * 2, 0.5, 4, 0);
    SetColour(cr, Rgb{1, 1, 0.9}, 0.5 + 0.5 * random.Uniform());
    cairo_fill(cr);
  }
  // Everything below is placed relative to the middle, so the composition stays centred for
  // different picture heights.
  const double middle = height / 2;
  Glow(cr, width / 2, middle - 70, 140, Rgb{1, 0.95, 0.7}, 0.5);
  cairo_pattern_t* gold = cairo_pattern_create_linear(0, middle - 110, 0, middle - 70);
  cairo_pattern_add_color_stop_rgb(gold, 0, 1.0, 0.95, 0.6);
  cairo_pattern_add_color_stop_rgb(gold, 1, 0.95, 0.6, 0.1);
  cairo_set_source(cr, gold);
  text.DrawOutlined(cr, "恭喜通关！", width / 2, middle - 70, 40, Align::kCentre, 3, 0.35, 0.12, 0.05);
  cairo_pattern_destroy(gold);
  WhiteText(cr, text, "你打倒了魔王，世界恢复了和平。", width / 2, middle - 36, 15);
  Pose pose;
  pose.facing = Facing::kFront;
  pose.front_arm = 2.75;
  pose.back_arm = 2.6;
  pose.weapon = 3.1;
  pose.cheer = true;
  for (int kind = 1; kind <= 6; ++kind) {
    // Each figure gets its own copy, so the lift of the even kinds, which staggers the row, does
    // not carry over to the next one.
    Pose p = pose;
    p.lift = kind % 2 == 0 ? 2 : 0;
    // The six figures stand 50 points apart, with left edges from x 10 to x 260.
    BigUnit(cr, kind, p, 10 + (kind - 1) * 50, middle - 10, 1.9);
  }
  WhiteText(cr, text, "感谢游玩", width / 2, middle + 90, 22);
  WhiteText(cr, text, "点击画面再次挑战魔王", width / 2, middle + 124, 15);
}

void PaintBanner(cairo_t* cr, const TextFace& text, double width, double height) {
  VerticalGradient(cr, 0, 0, width, height, Hex(0x3A2A8A), Hex(0x1A1048));
  cairo_rectangle(cr, 1, 1, width - 2, height - 2);
  SetColour(cr, Hex(0xF2C230));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  Pose pose;
  pose.front_arm = 1.6;
  pose.weapon = 2.0;
  BigUnit(cr, 1, pose, 4, 0, 1.45);
  // Starts from the first unit's pose and changes only the weapon and the glow, so the two arms
  // match.
  Pose mage = pose;
  mage.glow = 0.7;
  mage.weapon = 2.6;
  BigUnit(cr, 3, mage, 274, 0, 1.45);
  cairo_pattern_t* gold = cairo_pattern_create_linear(0, 8, 0, 30);
  cairo_pattern_add_color_stop_rgb(gold, 0, 1.0, 0.95, 0.6);
  cairo_pattern_add_color_stop_rgb(gold, 1, 0.95, 0.6, 0.1);
  cairo_set_source(cr, gold);
  text.DrawOutlined(cr, "Pelmira", width / 2, 27, 22, Align::kCentre, 1.5, 0.3, 0.1, 0.05);
  cairo_pattern_destroy(gold);
  // The context still has the gold gradient as its source after the pattern is released, so white
  // must be set before the last line.
  SetColour(cr, Rgb{1, 1, 1});
  text.Draw(cr, "新的冒险即将到来！", width / 2, 44, 12, Align::kCentre);
}

}  // namespace pelmira::assetgen
