/*
 * Draws one character with cairo from a kind, which fixes colours, build and weapon, and a pose,
 * which supplies the joint angles and movement. Draw puts the origin on the ground between the
 * feet and chooses the side or the front and back view. The chosen view first works out hip,
 * shoulder and head, then paints layer by layer from far to near, so the order of calls decides
 * what covers what. The weapon has to be drawn before the magic glow, because a staff records the
 * position of its top for it.
 */
#include "unit_figure.h"

#include <cmath>
#include <initializer_list>

#include "paint.h"

namespace pelmira::assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Point {
  double x;
  double y;
};

// Finds the far end of a limb or weapon. From (0, 0) with angle pi/2 and length 6.4 the result is
// (-6.4, 0). A negative length goes the opposite way, which is how pommels and staff bottoms are
// placed behind the hand.
Point Along(Point from, double angle, double length) {
  // Side view, facing -x: angle 0 hangs down (+y), pi/2 points forward (-x), pi up (-y).
  return Point{from.x - std::sin(angle) * length, from.y + std::cos(angle) * length};
}

enum class Weapon { kSword, kBroadSword, kOrbStaff, kKatana, kSkullStaff, kCrystalStaff };

// LookOf fills this by position, and eight neighbouring fields share the type Rgb, so reordering
// them would swap colours without a compile error.
struct Look {
  Rgb skin;
  Rgb body;  // tunic, armour or robe
  Rgb trim;  // belt, tabard, robe trim
  Rgb legs;
  Rgb boots;
  Rgb hair;   // hair, helmet, hat or hood
  Rgb extra;  // cape, horns, beard or eye glow
  Rgb magic;  // glow colour
  // The flag also moves the magic glow from the hand to the staff top, so a kind with a robe needs
  // one of the staff weapons.
  bool robe;  // a long garment hides the legs
  // Half the torso width at the shoulders, before the small narrowing that robes get. The front
  // and back views also place the arms by it.
  double half_width;
  Weapon weapon;
};

// Kind 1 uses the default entry. An unlisted kind gets the same colours and sword, but not the
// cape, hair and headband, which are drawn only when the kind is exactly 1.
Look LookOf(int kind) {
  const Rgb skin = Hex(0xFFD9B0);
  switch (kind) {
    case 2:
      return {skin,          Hex(0xA7B0BA), Hex(0xE07B22), Hex(0x7C848C), Hex(0x4A4F55),      Hex(0x8E979F),
              Hex(0xF3EAD2), Hex(0xFFD27A), false,         4.6,           Weapon::kBroadSword};
    case 3:
      return {skin,          Hex(0xC8332F), Hex(0xF2C230), Hex(0x5A1A18), Hex(0x4A2A14),    Hex(0x8E1F1C),
              Hex(0xFF9A2E), Hex(0xFF8A1E), true,          3.6,           Weapon::kOrbStaff};
    case 4:
      return {skin,          Hex(0x3FA34F), Hex(0xF4F4F4), Hex(0x1F5A2C), Hex(0x2A2A2A),  Hex(0x1E1E24),
              Hex(0xF4F4F4), Hex(0xBFFFE0), false,         3.1,           Weapon::kKatana};
    case 5:
      // The dark skin colour fills the hollow of the hood, and the extra colour lights the eyes
      // and the staff's glow.
      return {Hex(0x2A1533), Hex(0x6B2F8F), Hex(0x3C1752), Hex(0x3C1752), Hex(0x24102F),      Hex(0x58237A),
              Hex(0xB6FF5A), Hex(0xB04DFF), true,          3.8,           Weapon::kSkullStaff};
    case 6:
      return {skin,          Hex(0xF1ECD9), Hex(0xD4A017), Hex(0xD8D0B8), Hex(0x8A6A2A),        Hex(0xD4A017),
              Hex(0xFFFFFF), Hex(0x47E3FF), true,          3.8,           Weapon::kCrystalStaff};
    default:
      return {skin,          Hex(0x2F6FD6), Hex(0x6B4A2A), Hex(0x3A3F5A), Hex(0x5A3A1F), Hex(0x7A4A22),
              Hex(0xD23A3A), Hex(0xFFF3A0), false,         3.6,           Weapon::kSword};
  }
}

class Figure {
 public:
  // The context is borrowed without taking a reference, so it must outlive the figure. The pose is
  // copied.
  Figure(cairo_t* cr, int kind, const Pose& pose) : cr_(cr), kind_(kind), look_(LookOf(kind)), pose_(pose) {}

  void Draw() {
    cairo_save(cr_);
    // After this, y = 0 is the level of the feet and negative y is up. Lift moves the whole
    // figure: with lift 4 the origin sits at y 26 instead of 30.
    cairo_translate(cr_, 16, 30 - pose_.lift);
    // The side view is drawn facing -x, so facing right is the same drawing mirrored. The front
    // and back views are not mirrored.
    if (pose_.facing == Facing::kRight) cairo_scale(cr_, -1, 1);
    Shadow();
    if (pose_.facing == Facing::kLeft || pose_.facing == Facing::kRight)
      DrawSide();
    else
      DrawFrontal(pose_.facing == Facing::kBack);
    cairo_restore(cr_);
  }

 private:
  // ---- side view -------------------------------------------------------------------------
  void DrawSide() {
    // A crouch of 1 lowers the hip from -7 to -4.4. Shoulder and head are measured from the hip,
    // so they sink with it, while the standing feet stay at y = 0.
    hip_ = Point{0.5, -7 + 2.6 * pose_.crouch};
    // A positive lean tips the torso towards -x, the way the figure faces, and keeps its length at
    // 7. With no lean and no crouch the shoulder is at (0.5, -14) and the head at (0.2, -19).
    shoulder_ = Point{hip_.x - std::sin(pose_.lean) * 7, hip_.y - std::cos(pose_.lean) * 7};
    head_ = Point{shoulder_.x - std::sin(pose_.lean) * 5 - 0.3, shoulder_.y - std::cos(pose_.lean) * 5};
    // These offsets do not turn with the lean; only the shoulder point they start from moves.
    Point back_shoulder{shoulder_.x + 1.6, shoulder_.y + 1.2};
    Point front_shoulder{shoulder_.x - 1.0, shoulder_.y + 1.2};
    Point back_hand = Along(back_shoulder, pose_.back_arm, 6.2);
    Point front_hand = Along(front_shoulder, pose_.front_arm, 6.4);

    // Far to near: cape, back arm, shield and legs are partly covered by the torso, which is why
    // they come first.
    SideBackLayer();
    Limb(cr_, back_shoulder.x, back_shoulder.y, back_hand.x, back_hand.y, 2.4, ArmColour(true));
    if (kind_ == 2) Shield(back_hand);
    SideLegs();
    SideTorso();
    SideHead();
    // The weapon goes under the front arm and hand so that the fingers close over the grip. It
    // must also precede MagicGlow, which reads the staff top set here.
    HeldWeapon(front_hand, pose_.weapon);
    Limb(cr_, front_shoulder.x, front_shoulder.y, front_hand.x, front_hand.y, 2.4, ArmColour(false));
    Hand(front_hand);
    MagicGlow(front_hand);
  }

  Rgb ArmColour(bool back) const {
    // Kind 2 takes its sleeves from the leg colour, so the arms stand out against the body armour.
    // The far arm of the side view is darkened to set it back.
    Rgb sleeve = kind_ == 2 ? look_.legs : look_.body;
    return back ? Shade(sleeve, -0.2) : sleeve;
  }

  void Hand(Point p) {
    if (kind_ == 5) return;  // the cloak's sleeve hides it
    cairo_arc(cr_, p.x, p.y, 1.2, 0, 2 * kPi);
    FillOutlined(cr_, kind_ == 2 ? look_.legs : look_.skin, 0.5);
  }

  void Shadow() {
    // The origin has already been raised by lift, so drawing at y = lift puts the shadow back on
    // the ground. It narrows as the figure rises, from 7 to 4 at lift 5, and would reach zero near
    // lift 11.7.
    PathEllipse(cr_, 0, pose_.lift, 7 - pose_.lift * 0.6, 1.4);
    SetColour(cr_, Rgb{0, 0, 0}, 0.25);
    cairo_fill(cr_);
  }

  void SideBackLayer() {
    // Only kinds 1 and 5 have something here. Behind the figure is +x, so flutter pushes the cloth
    // to larger x.
    double f = pose_.flutter;
    if (kind_ == 1) {  // cape
      cairo_move_to(cr_, shoulder_.x + 0.5, shoulder_.y - 0.5);
      // The lower corner swings most: a flutter of 1 moves it 6 units back and 4 up, while the
      // shoulder end stays fixed.
      cairo_curve_to(cr_, shoulder_.x + 5 + 3 * f, shoulder_.y + 2, hip_.x + 6 + 5 * f, hip_.y + 2 - 3 * f,
                     hip_.x + 6.5 + 6 * f, -1.5 - 4 * f);
      cairo_line_to(cr_, hip_.x + 2, -1.5 - 1.5 * f);
      cairo_line_to(cr_, shoulder_.x + 2, shoulder_.y + 2);
      cairo_close_path(cr_);
      FillOutlined(cr_, look_.extra, 0.8);
    }
    if (kind_ == 5) {  // trailing cloak
      cairo_move_to(cr_, shoulder_.x + 1, shoulder_.y - 1);
      cairo_curve_to(cr_, shoulder_.x + 6 + 3 * f, shoulder_.y + 3, hip_.x + 7 + 3 * f, hip_.y,
                     hip_.x + 7 + 4 * f, -0.5);
      // The two notches between the hem points give the cloak a torn edge.
      cairo_line_to(cr_, hip_.x + 4.5, -2);
      cairo_line_to(cr_, hip_.x + 3, 0);
      cairo_line_to(cr_, hip_.x + 1, -1.5);
      cairo_close_path(cr_);
      FillOutlined(cr_, Shade(look_.body, -0.25), 0.8);
    }
  }

  void SideLegs() {
    // In a tuck the feet hang from the hip instead of standing on the ground, and stride and
    // crouch no longer affect the knees and feet directly.
    if (pose_.tucked) {
      Leg(hip_, Point{hip_.x - 3.5, hip_.y + 3}, Point{hip_.x - 1.5, hip_.y + 5.5}, true);
      Leg(hip_, Point{hip_.x + 1.5, hip_.y + 3.5}, Point{hip_.x + 3.5, hip_.y + 6}, false);
      return;
    }
    // The feet move in opposite directions. A stride of 1 puts the back foot at x 5.4 and the
    // front foot at -5; a stride of -1 puts them at -1 and 1.4, so the legs cross.
    double s = pose_.stride * 3.2;
    Point back_foot{2.2 + s, 0};
    Point front_foot{-1.8 - s, 0};
    // The knee starts halfway between hip and foot and is pushed forward by this amount, 1 when
    // upright and 3.6 at a crouch of 1. That makes the legs fold as the hip drops.
    double bend = 1 + 2.6 * pose_.crouch;
    Leg(hip_, Point{(hip_.x + back_foot.x) / 2 - bend + 0.5, (hip_.y + back_foot.y) / 2}, back_foot, true);
    Leg(hip_, Point{(hip_.x + front_foot.x) / 2 - bend, (hip_.y + front_foot.y) / 2}, front_foot, false);
  }

  void Leg(Point hip, Point knee, Point foot, bool back) {
    Rgb colour = back ? Shade(look_.legs, -0.25) : look_.legs;
    // The knee and the darker back colour are not used in this branch, since the garment drawn
    // later covers the legs.
    if (look_.robe) {
      // Only the feet peep out under a robe.
      PathEllipse(cr_, foot.x - 0.6, foot.y - 0.7, 1.8, 1.0);
      FillOutlined(cr_, look_.boots, 0.5);
      return;
    }
    double width = kind_ == 4 ? 3.0 : 2.6;  // the swordsman's wide trousers
    Limb(cr_, hip.x, hip.y, knee.x, knee.y, width, colour);
    // The shin stops slightly above the foot point so that the shoe, painted next, hides its end.
    Limb(cr_, knee.x, knee.y, foot.x, foot.y - 0.6, width - 0.3, colour);
    PathEllipse(cr_, foot.x - 0.8, foot.y - 0.8, 2.0, 1.1);
    FillOutlined(cr_, back ? Shade(look_.boots, -0.25) : look_.boots, 0.5);
  }

  void SideTorso() {
    double w = look_.half_width;
    Point h = hip_;
    Point s = shoulder_;
    if (look_.robe) {
      // A standing robe ends at a fixed height just above the ground, so a crouch shortens it
      // rather than pushing it through the floor. In a tuck the hem follows the hip and flares
      // less.
      double hem = pose_.tucked ? h.y + 3.5 : -0.6;
      double flare = pose_.tucked ? 4.5 : 5.8;
      cairo_move_to(cr_, s.x - w + 0.8, s.y);
      cairo_line_to(cr_, s.x + w - 0.8, s.y);
      cairo_line_to(cr_, h.x + flare + 0.5, hem);
      // The path is running from back to front here. With a flare of 5.8 the four points fall at
      // 3.48, 1.16, -1.16 and -3.48 from the hip, and the first and third are raised by 1.6.
      if (kind_ == 5) {  // ragged hem
        for (int i = 1; i <= 4; ++i)
          cairo_line_to(cr_, h.x + flare - i * flare / 2.5, hem - (i % 2 == 1 ? 1.6 : 0));
      }
      cairo_line_to(cr_, h.x - flare, hem);
      cairo_close_path(cr_);
      FillOutlined(cr_, look_.body, 0.8);
      // Trim down the front and along the hem.
      cairo_move_to(cr_, h.x - flare + 0.6, hem - 0.7);
      cairo_line_to(cr_, h.x + flare - 0.2, hem - 0.7);
      SetColour(cr_, look_.trim);
      cairo_set_line_width(cr_, 1.1);
      cairo_stroke(cr_);
      Limb(cr_, s.x - w + 1.4, s.y + 1, h.x - flare * 0.55, hem - 1.2, 0.6, look_.trim);
      return;
    }
    cairo_move_to(cr_, s.x - w, s.y);
    cairo_line_to(cr_, s.x + w, s.y);
    // The lower edge lies 0.8 below the hip to cover the tops of the legs, which are already
    // painted.
    cairo_line_to(cr_, h.x + w - 0.4, h.y + 0.8);
    cairo_line_to(cr_, h.x - w + 0.4, h.y + 0.8);
    cairo_close_path(cr_);
    FillOutlined(cr_, look_.body, 0.8);
    if (kind_ == 2) {  // orange tabard over the armour
      cairo_move_to(cr_, s.x - w + 1.2, s.y + 1.5);
      cairo_line_to(cr_, s.x - 0.2, s.y + 1.5);
      cairo_line_to(cr_, h.x - 0.4, h.y + 2.5);
      cairo_line_to(cr_, h.x - w + 1.6, h.y + 2.5);
      cairo_close_path(cr_);
      FillOutlined(cr_, look_.trim, 0.5);
    } else {  // belt or sash
      Limb(cr_, h.x - w + 0.6, h.y - 0.6, h.x + w - 0.6, h.y - 0.6, 1.2, look_.trim);
    }
  }

  // Draws the head from back to front: loose hair, skin, headgear, then the eye and beard, so that
  // headgear cannot cover the face.
  void SideHead() {
    Point c = head_;
    double r = 5.4;
    double f = pose_.flutter;
    // Painted before the skin so that the root of the ponytail disappears behind the head.
    if (kind_ == 4) {  // ponytail streaming back
      cairo_move_to(cr_, c.x + 3, c.y - 3);
      cairo_curve_to(cr_, c.x + 8, c.y - 4 - 2 * f, c.x + 9 + 2 * f, c.y + 1 - 3 * f, c.x + 10 + 2 * f,
                     c.y + 4 - 4 * f);
      cairo_curve_to(cr_, c.x + 7, c.y + 1, c.x + 6, c.y - 1, c.x + 3, c.y - 0.5);
      cairo_close_path(cr_);
      FillOutlined(cr_, look_.hair, 0.6);
    }
    // This kind returns early: the hood replaces the skin circle, and two glowing eyes replace the
    // single dark one of the other side views.
    if (kind_ == 5) {  // hood: a point falling back, the face a dark hollow
      cairo_move_to(cr_, c.x - r - 0.4, c.y + 2);
      cairo_curve_to(cr_, c.x - r - 1, c.y - r - 1, c.x + 1, c.y - r - 3, c.x + r + 3 + f, c.y - 2 - f);
      cairo_line_to(cr_, c.x + r + 0.5, c.y + 3.5);
      cairo_close_path(cr_);
      FillOutlined(cr_, look_.hair, 0.8);
      PathEllipse(cr_, c.x - 1.8, c.y + 0.8, 3.2, 3.4);
      SetColour(cr_, look_.skin);
      cairo_fill(cr_);
      Eye(Point{c.x - 3.0, c.y + 0.4}, 0.9, look_.extra);
      Eye(Point{c.x - 0.8, c.y + 0.4}, 0.8, look_.extra);
      return;
    }
    cairo_arc(cr_, c.x, c.y, r, 0, 2 * kPi);
    FillOutlined(cr_, look_.skin, 0.8);
    // A kind without a case here keeps a bare head.
    switch (kind_) {
      case 1:
        HeroHairSide(c, r);
        break;
      case 2:
        HelmetSide(c, r);
        break;
      case 3:
        HatSide(c, r);
        break;
      case 4:
        SwordsmanHairSide(c, r);
        break;
      case 6:
        SageHeadSide(c, r);
        break;
      default:
        break;
    }
    Eye(Point{c.x - 2.9, c.y + 0.3}, 0.95, Hex(0x1A1A2A));
    if (kind_ == 6) Beard(Point{c.x - 2.2, c.y + 3.4}, 1.0);
  }

  void Eye(Point p, double size, Rgb colour) {
    // Eyes are taller than wide: size 0.95 gives 0.76 by 1.14.
    PathEllipse(cr_, p.x, p.y, size * 0.8, size * 1.2);
    SetColour(cr_, colour);
    cairo_fill(cr_);
  }

  void HeroHairSide(Point c, double r) {
    double f = pose_.flutter;
    // The outline starts at the forehead, climbs over the spikes to the nape and returns along the
    // hairline. Flutter shifts only the rear spikes, so the front of the hair stays still in the
    // wind.
    cairo_move_to(cr_, c.x - r + 0.3, c.y - 1.2);
    cairo_line_to(cr_, c.x - r + 0.5, c.y - 3.5);
    cairo_line_to(cr_, c.x - 3, c.y - r - 1.4);
    cairo_line_to(cr_, c.x - 1.2, c.y - r - 3.2);
    cairo_line_to(cr_, c.x + 0.8, c.y - r - 0.8);
    cairo_line_to(cr_, c.x + 3.2 + f, c.y - r - 2.6 - f);
    cairo_line_to(cr_, c.x + 3.9, c.y - r + 1.2);
    cairo_line_to(cr_, c.x + r + 3 + 2 * f, c.y - 2.5 - f);
    cairo_line_to(cr_, c.x + r + 0.2, c.y + 1);
    cairo_line_to(cr_, c.x + r + 1.6 + f, c.y + 3.2);
    cairo_line_to(cr_, c.x + 2.2, c.y + 2.4);
    cairo_line_to(cr_, c.x + 1.2, c.y - 1.8);
    cairo_line_to(cr_, c.x - 2, c.y - 2.2);
    cairo_close_path(cr_);
    FillOutlined(cr_, look_.hair, 0.7);
    // Headband with its ends flying back.
    Limb(cr_, c.x - r + 0.6, c.y - 2.4, c.x + r - 0.8, c.y - 2.4, 1.1, Hex(0xF2C230));
    Limb(cr_, c.x + r - 0.6, c.y - 2.2, c.x + r + 2.5 + 2 * f, c.y - 0.4 - 2 * f, 0.8, Hex(0xF2C230));
  }

  void HelmetSide(Point c, double r) {
    // With y pointing down, cairo's angles grow clockwise on screen. The arc therefore starts at
    // the forehead, passes over the top and ends lower at the back of the neck.
    cairo_arc(cr_, c.x + 0.3, c.y - 1.6, r + 0.5, kPi * 0.97, kPi * 2.2);
    cairo_close_path(cr_);
    FillOutlined(cr_, look_.hair, 0.8);
    Limb(cr_, c.x - r - 0.1, c.y - 1.3, c.x + r + 0.8, c.y - 1.3, 1.0, Shade(look_.hair, -0.2));
    // Horns curving up and forward.
    for (double side : {-1.0, 1.0}) {
      // Both horns use the same curve, with side turning the bend to the front or the back. The
      // rear one is shaded as the farther horn.
      double bx = c.x + side * 3.6;
      cairo_move_to(cr_, bx - 1.2, c.y - r + 0.8);
      cairo_curve_to(cr_, bx - 1.5 + side * 1.5, c.y - r - 2.5, bx + side * 2.5, c.y - r - 4.5,
                     bx + side * 3.6, c.y - r - 5.8);
      cairo_curve_to(cr_, bx + side * 1.2, c.y - r - 2.2, bx + 1.3, c.y - r - 0.4, bx + 1.2, c.y - r + 0.9);
      cairo_close_path(cr_);
      FillOutlined(cr_, side < 0 ? look_.extra : Shade(look_.extra, -0.15), 0.6);
    }
  }

  void HatSide(Point c, double r) {
    // Hair at the back, then the wide brim and the tall cone bent backwards.
    cairo_arc(cr_, c.x + 0.8, c.y - 0.2, r - 0.2, -kPi * 0.1, kPi * 0.6);
    cairo_close_path(cr_);
    FillOutlined(cr_, Hex(0x6A3A1A), 0.5);
    double f = pose_.flutter;
    // The cone comes before the brim, which hides its lower edge. Flutter moves only the tip, here
    // 2 units back and 1 down for a flutter of 1.
    cairo_move_to(cr_, c.x - 4.2, c.y - r + 1.2);
    cairo_curve_to(cr_, c.x - 2.5, c.y - r - 4, c.x + 1, c.y - r - 7, c.x + 5.5 + 2 * f, c.y - r - 8.5 + f);
    cairo_curve_to(cr_, c.x + 3.5, c.y - r - 4, c.x + 4.2, c.y - r - 1, c.x + 4.8, c.y - r + 1.4);
    cairo_close_path(cr_);
    FillOutlined(cr_, look_.hair, 0.8);
    PathEllipse(cr_, c.x + 0.2, c.y - r + 1.5, 7.6, 1.6);
    FillOutlined(cr_, Shade(look_.hair, -0.15), 0.7);
    Limb(cr_, c.x - 3.7, c.y - r + 0.2, c.x + 4.1, c.y - r + 0.2, 0.9, look_.trim);
  }

  void SwordsmanHairSide(Point c, double r) {
    cairo_arc(cr_, c.x + 0.2, c.y - 0.6, r + 0.3, kPi * 1.05, kPi * 2.3);
    // After the arc over the skull, these two points pull the edge back inside the head, leaving
    // the face free below a slanted fringe.
    cairo_line_to(cr_, c.x + 1.2, c.y - 1);
    cairo_line_to(cr_, c.x - 2.5, c.y - 2.3);
    cairo_close_path(cr_);
    FillOutlined(cr_, look_.hair, 0.6);
    Limb(cr_, c.x - r + 0.3, c.y - 2.6, c.x + r - 0.3, c.y - 2.6, 1.0, look_.extra);
  }

  void SageHeadSide(Point c, double r) {
    // White hair at the back and a golden circlet with a gem.
    cairo_arc(cr_, c.x + 0.6, c.y, r - 0.1, -kPi * 0.05, kPi * 0.65);
    cairo_close_path(cr_);
    // The hair is white, so a grey outline colour is passed explicitly, as for the beard.
    FillOutlined(cr_, look_.extra, Hex(0x9A9A9A), 0.6);
    Limb(cr_, c.x - r + 0.4, c.y - 2.8, c.x + r - 0.2, c.y - 2.2, 1.2, look_.trim);
    cairo_arc(cr_, c.x - r + 1.4, c.y - 3.0, 1.0, 0, 2 * kPi);
    FillOutlined(cr_, look_.magic, 0.4);
  }

  void Beard(Point p, double dir) {
    // Multiplying the x offsets by dir would mirror the beard for -1. The side and front views
    // both pass 1, so the tip hangs 6.5 below the start and 0.3 towards +x.
    cairo_move_to(cr_, p.x - 2.0 * dir, p.y);
    cairo_curve_to(cr_, p.x - 2.6 * dir, p.y + 3, p.x - 1 * dir, p.y + 5.5, p.x + 0.3 * dir, p.y + 6.5);
    cairo_curve_to(cr_, p.x + 0.8 * dir, p.y + 4, p.x + 2.2 * dir, p.y + 2, p.x + 2.0 * dir, p.y);
    cairo_curve_to(cr_, p.x + 1 * dir, p.y + 1, p.x - 1 * dir, p.y + 1, p.x - 2.0 * dir, p.y);
    cairo_close_path(cr_);
    FillOutlined(cr_, look_.extra, Hex(0xA0A0A0), 0.6);
  }

  void Shield(Point hand) {
    // The centre is half a unit off the given point, which may be a hand or, from behind, a spot
    // on the back.
    cairo_arc(cr_, hand.x + 0.5, hand.y - 0.5, 4.3, 0, 2 * kPi);
    FillOutlined(cr_, Hex(0x8B5A2B), Hex(0xD9B44A), 1.1);
    cairo_arc(cr_, hand.x + 0.5, hand.y - 0.5, 1.2, 0, 2 * kPi);
    FillOutlined(cr_, Hex(0xD9B44A), 0.4);
  }

  // ---- weapons -----------------------------------------------------------------------------
  void HeldWeapon(Point hand, double angle) {
    // The staff cases also set the staff top; the blade cases leave it alone. The orb and crystal
    // take the kind's magic colour, the skull a fixed bone colour.
    switch (look_.weapon) {
      case Weapon::kSword:
        Blade(hand, angle, 10.5, 1.6, Hex(0xE3ECF5), Hex(0xF2C230));
        break;
      case Weapon::kBroadSword:
        Blade(hand, angle, 11.5, 2.6, Hex(0xCBD3DC), Hex(0x8B5A2B));
        break;
      case Weapon::kKatana:
        Blade(hand, angle, 13.5, 1.1, Hex(0xF2F8FF), Hex(0x222222));
        break;
      case Weapon::kOrbStaff:
        Staff(hand, angle, Hex(0x8B5A2B), look_.magic, 1.9, false);
        break;
      case Weapon::kSkullStaff:
        Staff(hand, angle, Hex(0xE6DCC0), Hex(0xF4F0E4), 1.8, true);
        break;
      case Weapon::kCrystalStaff:
        Staff(hand, angle, Hex(0xB88A2A), look_.magic, 2.1, false);
        break;
    }
  }

  void Blade(Point hand, double angle, double length, double width, Rgb steel, Rgb guard) {
    // The angle follows the convention of Along, so the hand is the pivot and the blade turns
    // around it.
    Point tip = Along(hand, angle, length);
    Point pommel = Along(hand, angle, -2.2);
    Limb(cr_, pommel.x, pommel.y, hand.x, hand.y, 1.2, Hex(0x5A3A1F));
    Point base = Along(hand, angle, 1.3);
    // This unit vector is at right angles to the direction used by Along. For a blade pointing
    // forward, angle pi/2, it is (0, 1), so the width is measured vertically.
    double nx = std::cos(angle), ny = std::sin(angle);  // across the blade
    // The blade tapers from its full width at the base to 0.6 of it near the tip: 1.6 becomes
    // 0.96. The point then extends 1.2 past the given length, so a length of 10.5 reaches 11.7
    // from the hand.
    cairo_move_to(cr_, base.x + nx * width / 2, base.y + ny * width / 2);
    cairo_line_to(cr_, tip.x + nx * width * 0.3, tip.y + ny * width * 0.3);
    cairo_line_to(cr_, Along(tip, angle, 1.2).x, Along(tip, angle, 1.2).y);
    cairo_line_to(cr_, tip.x - nx * width * 0.3, tip.y - ny * width * 0.3);
    cairo_line_to(cr_, base.x - nx * width / 2, base.y - ny * width / 2);
    cairo_close_path(cr_);
    FillOutlined(cr_, steel, Hex(0x3A4450), 0.6);
    // Drawn last so that the guard covers the joint between blade and grip.
    Limb(cr_, base.x + nx * 2.2, base.y + ny * 2.2, base.x - nx * 2.2, base.y - ny * 2.2, 1.0, guard);
  }

  void Staff(Point hand, double angle, Rgb shaft, Rgb head, double head_size, bool skull) {
    // The hand holds the shaft below its middle, with 8.5 units in front and 5.5 behind.
    Point top = Along(hand, angle, 8.5);
    Point bottom = Along(hand, angle, -5.5);
    Limb(cr_, bottom.x, bottom.y, top.x, top.y, 1.1, shaft);
    if (skull) {
      cairo_arc(cr_, top.x, top.y, head_size, 0, 2 * kPi);
      FillOutlined(cr_, head, Hex(0x6A6050), 0.5);
      SetColour(cr_, Hex(0x1A1A1A));
      // Both eye sockets share one path. Cairo links the arcs with a straight line, but both begin
      // and end at the same height, so the line encloses no area and two separate discs are
      // filled.
      cairo_arc(cr_, top.x - 0.7, top.y - 0.1, 0.45, 0, 2 * kPi);
      cairo_arc(cr_, top.x + 0.7, top.y - 0.1, 0.45, 0, 2 * kPi);
      cairo_fill(cr_);
      Glow(cr_, top.x, top.y, head_size + 2.5, look_.extra, 0.45);
    } else if (look_.weapon == Weapon::kCrystalStaff) {
      // The crystal is a diamond that is longer above than below: a head size of 2.1 reaches 3.36
      // up, 2.73 down and 2.1 to either side.
      cairo_move_to(cr_, top.x, top.y - head_size * 1.6);
      cairo_line_to(cr_, top.x + head_size, top.y);
      cairo_line_to(cr_, top.x, top.y + head_size * 1.3);
      cairo_line_to(cr_, top.x - head_size, top.y);
      cairo_close_path(cr_);
      FillOutlined(cr_, head, Hex(0x106080), 0.5);
      Glow(cr_, top.x, top.y, head_size + 2.5, head, 0.5);
    } else {
      cairo_arc(cr_, top.x, top.y, head_size, 0, 2 * kPi);
      FillOutlined(cr_, head, Hex(0x8A3A00), 0.5);
      Glow(cr_, top.x, top.y, head_size + 2.2, head, 0.45);
    }
    // Kept for MagicGlow, which gathers the light here for kinds with a robe.
    staff_top_ = top;
  }

  void MagicGlow(Point hand) {
    // A pose without glow draws nothing. The staff head's own faint shine comes from Staff and
    // does not depend on this value.
    if (pose_.glow <= 0) return;
    Point at = look_.robe ? staff_top_ : hand;
    // The light grows with the pose: a glow of 0.5 gives a radius of 5.75 and a glow of 1 gives 9.
    // The white core is 0.45 of that size.
    double radius = 2.5 + 6.5 * pose_.glow;
    Glow(cr_, at.x, at.y, radius, look_.magic, 0.55 + 0.35 * pose_.glow);
    Glow(cr_, at.x, at.y, radius * 0.45, Rgb{1, 1, 1}, 0.7 * pose_.glow);
    // Sparks spaced around the gathering light.
    for (int i = 0; i < 4; ++i) {
      // The four sparks sit a quarter turn apart. Adding the glow turns the ring by about 120
      // degrees as the glow goes from 0 to 1, so the sparks circle while the light builds.
      double a = i * kPi / 2 + pose_.glow * 2.1;
      double d = radius * 0.95;
      PathStar(cr_, at.x + std::cos(a) * d, at.y + std::sin(a) * d, 1.3, 0.45, 4, 0);
      SetColour(cr_, Shade(look_.magic, 0.5), 0.9);
      cairo_fill(cr_);
    }
  }

  // ---- front and back views -------------------------------------------------------------
  void DrawFrontal(bool back) {
    double w = look_.half_width;
    // These views are centred on x = 0 and do not use the lean; crouch lowers the joints as in the
    // side view.
    hip_ = Point{0, -7 + 2.6 * pose_.crouch};
    shoulder_ = Point{0, hip_.y - 7};
    head_ = Point{0, shoulder_.y - 5};
    Point left_shoulder{-w + 0.3, shoulder_.y + 1.2};
    Point right_shoulder{w - 0.3, shoulder_.y + 1.2};
    // Angles open outwards: the figure's right arm (screen left in front) takes front_arm.
    auto hand = [&](Point s, double angle, double side) {
      // This is Along with a choice of direction: side -1 opens the arm to the left and 1 to the
      // right, so equal angles give mirrored arms.
      return Point{s.x + side * std::sin(angle) * 6.2, s.y + std::cos(angle) * 6.2};
    };
    Point left_hand = hand(left_shoulder, pose_.front_arm, -1);
    Point right_hand = hand(right_shoulder, pose_.back_arm, 1);

    // From the front the cape goes first and shows only at the edges. From behind it is painted
    // after the body instead, to cover it.
    if (!back) FrontalCape(true);  // peeking out behind the body
    FrontalLegs(w);
    if (!back && kind_ == 2) Shield(Point{right_hand.x + 1, right_hand.y});
    FrontalTorso(w, back);
    FrontalHead(back);
    // The weapon and the magic glow are both left out from behind. They belong together, since the
    // glow of a robed kind needs the staff top set here.
    if (!back) HeldWeapon(left_hand, pose_.weapon);
    Limb(cr_, left_shoulder.x, left_shoulder.y, left_hand.x, left_hand.y, 2.4, ArmColour(false));
    Limb(cr_, right_shoulder.x, right_shoulder.y, right_hand.x, right_hand.y, 2.4, ArmColour(false));
    Hand(left_hand);
    Hand(right_hand);
    if (back) {
      // Seen from behind: the weapon on the back, or a cape covering the body.
      if (kind_ == 1) FrontalCape(false);
      // The shield and katana use fixed places on the back rather than the hands. The other
      // weapons are not shown in this view.
      if (kind_ == 2) Shield(Point{0.5, shoulder_.y + 4});
      if (look_.weapon == Weapon::kKatana)
        Blade(Point{-3.5, shoulder_.y + 6}, kPi * 0.8, 11, 1.1, Hex(0xF2F8FF), Hex(0x222222));
    }
    if (!back) MagicGlow(left_hand);
  }

  void FrontalCape(bool behind) {
    if (kind_ != 1) return;
    double w = look_.half_width + 1.2;
    double f = pose_.flutter;
    cairo_move_to(cr_, -w, shoulder_.y);
    cairo_line_to(cr_, w, shoulder_.y);
    // The hem height is fixed, so a crouch shortens the cape. For a half width of 3.6 and a
    // flutter of 1, the hem reaches 7.3 to either side.
    cairo_line_to(cr_, w + 1.5 + f, -1.5);
    cairo_line_to(cr_, -w - 1.5 - f, -1.5);
    cairo_close_path(cr_);
    FillOutlined(cr_, behind ? Shade(look_.extra, -0.2) : look_.extra, 0.8);
  }

  void FrontalLegs(double w) {
    if (look_.robe) {
      for (double side : {-1.0, 1.0}) {
        PathEllipse(cr_, side * 2.6, -0.7, 1.8, 1.0);
        FillOutlined(cr_, look_.boots, 0.5);
      }
      return;
    }
    // Crouching spreads the feet, from 2 to 3 units at a crouch of 1, since bent knees cannot be
    // shown from the front.
    double spread = pose_.tucked ? 1.5 : 2.0 + pose_.crouch;
    for (double side : {-1.0, 1.0}) {
      double foot_y = pose_.tucked ? hip_.y + 4.5 : 0;
      // A stride seen from the front becomes a height difference: a stride of 1 moves the right
      // foot down by 0.8 and the left foot up by the same.
      double step = side * pose_.stride * 0.8;
      Limb(cr_, side * (w - 2.2), hip_.y, side * spread + side * 0.6, foot_y - 0.8 + step,
           kind_ == 4 ? 3.0 : 2.6, look_.legs);
      PathEllipse(cr_, side * (spread + 0.8), foot_y - 0.8 + step, 1.7, 1.1);
      FillOutlined(cr_, look_.boots, 0.5);
    }
  }

  void FrontalTorso(double w, bool back) {
    if (look_.robe) {
      // The same hem rule as in the side view, so a robe keeps its length when the figure turns.
      double hem = pose_.tucked ? hip_.y + 3.5 : -0.6;
      cairo_move_to(cr_, -w + 0.5, shoulder_.y);
      cairo_line_to(cr_, w - 0.5, shoulder_.y);
      cairo_line_to(cr_, w + 2.2, hem);
      cairo_line_to(cr_, -w - 2.2, hem);
      cairo_close_path(cr_);
      FillOutlined(cr_, look_.body, 0.8);
      if (!back) Limb(cr_, 0, shoulder_.y + 1, 0, hem - 0.8, 1.0, look_.trim);
      Limb(cr_, -w - 1.6, hem - 0.7, w + 1.6, hem - 0.7, 1.0, look_.trim);
      return;
    }
    cairo_move_to(cr_, -w, shoulder_.y);
    cairo_line_to(cr_, w, shoulder_.y);
    cairo_line_to(cr_, w - 0.5, hip_.y + 0.8);
    cairo_line_to(cr_, -w + 0.5, hip_.y + 0.8);
    cairo_close_path(cr_);
    FillOutlined(cr_, look_.body, 0.8);
    if (kind_ == 2 && !back) {
      // The tabard starts 1.2 below the shoulder and, with a torso of 7, ends 2.7 below the hip,
      // over the legs. From behind, this kind gets a belt like the others without a robe.
      cairo_rectangle(cr_, -1.8, shoulder_.y + 1.2, 3.6, hip_.y - shoulder_.y + 1.5);
      FillOutlined(cr_, look_.trim, 0.5);
    } else {
      Limb(cr_, -w + 0.6, hip_.y - 0.6, w - 0.6, hip_.y - 0.6, 1.2, look_.trim);
    }
  }

  void FrontalHead(bool back) {
    Point c = head_;
    double r = 5.4;
    // The hood needs none of the later steps. From behind it is complete without the face hollow
    // and eyes.
    if (kind_ == 5) {
      cairo_move_to(cr_, -r - 1, c.y + 3.5);
      cairo_curve_to(cr_, -r - 1.5, c.y - r - 2, r + 1.5, c.y - r - 2, r + 1, c.y + 3.5);
      cairo_close_path(cr_);
      FillOutlined(cr_, look_.hair, 0.8);
      cairo_move_to(cr_, 0, c.y - r - 1);
      cairo_line_to(cr_, 0, c.y - r - 3.2);
      cairo_line_to(cr_, 1.5, c.y - r - 0.8);
      FillOutlined(cr_, look_.hair, 0.6);
      if (!back) {
        PathEllipse(cr_, 0, c.y + 0.8, 3.6, 3.4);
        SetColour(cr_, look_.skin);
        cairo_fill(cr_);
        Eye(Point{-1.5, c.y + 0.4}, 0.9, look_.extra);
        Eye(Point{1.5, c.y + 0.4}, 0.9, look_.extra);
      }
      return;
    }
    cairo_arc(cr_, c.x, c.y, r, 0, 2 * kPi);
    FillOutlined(cr_, look_.skin, 0.8);
    // Seen from behind, a slightly larger disc of hair hides the skin. Kind 3 needs its own brown
    // because its hair colour is that of the hat, and kind 6 has its white hair in the extra
    // colour.
    if (back && kind_ != 2) {
      cairo_arc(cr_, c.x, c.y - 0.2, r + 0.2, 0, 2 * kPi);
      Rgb hair = kind_ == 3 ? Hex(0x6A3A1A) : (kind_ == 6 ? look_.extra : look_.hair);
      FillOutlined(cr_, hair, 0.8);
    }
    switch (kind_) {
      case 1:  // spiky crown of hair
        // From behind, the hair reaches 3 below the head's centre instead of stopping 1 above it,
        // so it covers the neck side too.
        cairo_move_to(cr_, -r - 0.3, c.y + (back ? 3 : -1));
        for (int i = 0; i <= 6; ++i) {
          // Seven points 1.8 apart span the head. The even ones rise 2.8 above the crown and the
          // odd ones 0.6, giving four spikes with three dips between them.
          double x = -r + i * (2 * r / 6);
          cairo_line_to(cr_, x, c.y - r - (i % 2 == 0 ? 2.8 : 0.6));
        }
        cairo_line_to(cr_, r + 0.3, c.y + (back ? 3 : -1));
        cairo_curve_to(cr_, r * 0.5, c.y - 2.5, -r * 0.5, c.y - 2.5, -r - 0.3, c.y + (back ? 3 : -1));
        cairo_close_path(cr_);
        FillOutlined(cr_, look_.hair, 0.7);
        Limb(cr_, -r + 0.5, c.y - 2.4, r - 0.5, c.y - 2.4, 1.1, Hex(0xF2C230));
        break;
      case 2:
        // The half circle from pi to 2 pi is the upper one, because y points down.
        cairo_arc(cr_, c.x, c.y - 0.3, r + 0.6, kPi, 2 * kPi);
        cairo_close_path(cr_);
        FillOutlined(cr_, look_.hair, 0.8);
        for (double side : {-1.0, 1.0}) {
          cairo_move_to(cr_, side * 3.5, c.y - r + 0.5);
          cairo_curve_to(cr_, side * 6.5, c.y - r - 0.5, side * 8, c.y - r - 3, side * 7.5, c.y - r - 6);
          cairo_curve_to(cr_, side * 6.5, c.y - r - 3, side * 5, c.y - r - 1.5, side * 2.5, c.y - r + 1.5);
          cairo_close_path(cr_);
          FillOutlined(cr_, look_.extra, 0.6);
        }
        if (!back) Limb(cr_, 0, c.y - r + 0.5, 0, c.y + 1.2, 1.2, Shade(look_.hair, -0.2));
        break;
      case 3:
        // Here the brim comes first and the cone stands on it, the reverse of the side view.
        PathEllipse(cr_, 0, c.y - r + 1.5, 8, 1.7);
        FillOutlined(cr_, Shade(look_.hair, -0.15), 0.7);
        cairo_move_to(cr_, -4.3, c.y - r + 1.2);
        cairo_curve_to(cr_, -2, c.y - r - 5, 1, c.y - r - 8, 4.5, c.y - r - 9);
        cairo_curve_to(cr_, 2.5, c.y - r - 5, 3.5, c.y - r - 2, 4.3, c.y - r + 1.2);
        cairo_close_path(cr_);
        FillOutlined(cr_, look_.hair, 0.8);
        Limb(cr_, -3.9, c.y - r + 0.3, 3.9, c.y - r + 0.3, 0.9, look_.trim);
        break;
      case 4:
        cairo_arc(cr_, c.x, c.y - 0.5, r + 0.3, kPi * 1.0, kPi * 2.0);
        // Returns from the right temple to the left along the hairline, leaving the face open
        // below.
        cairo_curve_to(cr_, r * 0.5, c.y - 2, -r * 0.5, c.y - 2, -r - 0.3, c.y - 0.5);
        cairo_close_path(cr_);
        FillOutlined(cr_, look_.hair, 0.6);
        // The ponytail hangs down the middle and is visible only from behind, painted over the
        // hair.
        if (back) {
          cairo_move_to(cr_, -1.3, c.y - 1);
          cairo_curve_to(cr_, -2.5, c.y + 4, 1.5, c.y + 6, 0.5, c.y + 9);
          cairo_curve_to(cr_, 2.5, c.y + 5, 2, c.y + 2, 1.3, c.y - 1);
          cairo_close_path(cr_);
          FillOutlined(cr_, look_.hair, 0.6);
        }
        Limb(cr_, -r + 0.3, c.y - 2.6, r - 0.3, c.y - 2.6, 1.0, look_.extra);
        break;
      case 6:
        Limb(cr_, -r + 0.3, c.y - 2.6, r - 0.3, c.y - 2.6, 1.2, look_.trim);
        if (!back) {
          cairo_arc(cr_, 0, c.y - 3.0, 1.0, 0, 2 * kPi);
          FillOutlined(cr_, look_.magic, 0.4);
        }
        break;
      default:
        break;
    }
    // Everything after this is the face. Headgear above has already been drawn for both views.
    if (back) return;
    Eye(Point{-2.1, c.y + 0.4}, 0.95, Hex(0x1A1A2A));
    Eye(Point{2.1, c.y + 0.4}, 0.95, Hex(0x1A1A2A));
    // The beard takes the place of the mouth, so cheering does not change the face of this kind.
    if (kind_ == 6) {
      Beard(Point{0, c.y + 3.4}, 1.0);
    } else if (pose_.cheer) {
      // The arc from 0 to pi is the lower half circle, which closes into an open, laughing mouth.
      cairo_arc(cr_, 0, c.y + 2.4, 1.4, 0, kPi);
      cairo_close_path(cr_);
      SetColour(cr_, Hex(0x8A2020));
      cairo_fill(cr_);
    } else {
      Limb(cr_, -0.9, c.y + 2.6, 0.9, c.y + 2.6, 0.35, Hex(0xB06040));
    }
  }

  cairo_t* cr_;
  int kind_;
  Look look_;
  Pose pose_;
  // The joints are set at the start of DrawSide or DrawFrontal, and the layer methods read them,
  // so those methods must not run earlier.
  Point hip_{};
  Point shoulder_{};
  Point head_{};
  // Valid only once Staff has run in the same drawing; until then it is the origin on the ground.
  Point staff_top_{};
};

}  // namespace

// The caller's transform and colour are restored afterwards. A path still pending in the context
// is not, as cairo_save does not cover it, so finish that path before the call.
void DrawUnit(cairo_t* cr, int kind, const Pose& pose) {
  Figure(cr, kind, pose).Draw();
}

}  // namespace pelmira::assetgen
