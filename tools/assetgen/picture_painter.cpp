/*
 * Routes a table entry to the painter for its kind of art and produces the finished canvas.
 * RenderPicture creates a canvas at the wanted scale, hands its context to PaintPicture and clears
 * the blank cell last. PaintPicture works on any context and leaves that cell alone, so a caller
 * that needs it blank has to go through RenderPicture.
 */
#include <cairo.h>

#include "paint.h"
#include "picture_painters.h"

namespace pelmira::assetgen {

void PaintPicture(cairo_t* cr, const TextFace& text, const PictureSpec& picture) {
  const double w = picture.width, h = picture.height;
  // There is no default case: an art value not listed here draws nothing, and compilers can warn
  // when a new enumerator is missing.
  switch (picture.art) {
    // The four unit sheets share one painter, which takes the art value itself to tell them apart.
    case Art::kUnitTurn:
    case Art::kUnitIdle:
    case Art::kUnitVictory:
    case Art::kUnitAttack:
      PaintUnitSheet(cr, picture.art, picture.variant);
      break;
    case Art::kSword:
      PaintSword(cr, picture.variant);
      break;
    case Art::kSlash:
      PaintSlash(cr);
      break;
    case Art::kCrossSlash:
      PaintCrossSlash(cr);
      break;
    case Art::kFlame:
      PaintFlame(cr);
      break;
    case Art::kDarkMagic:
      PaintDarkMagic(cr);
      break;
    case Art::kExplosion:
      PaintExplosion(cr);
      break;
    case Art::kSpellCircle:
      PaintSpellCircle(cr, picture.variant);
      break;
    case Art::kTapFlash:
      PaintTapFlash(cr);
      break;
    case Art::kMonster:
      PaintMonster(cr, picture.variant, w, h);
      break;
    case Art::kChest:
      PaintChest(cr, w, h);
      break;
    case Art::kBackground:
      PaintBackground(cr, w, h);
      break;
    case Art::kSplash:
      PaintSplash(cr, text, picture.variant, w, h);
      break;
    case Art::kHelp:
      PaintHelp(cr, text, w, h);
      break;
    case Art::kClosing:
      PaintClosing(cr, text, w, h);
      break;
    case Art::kBanner:
      PaintBanner(cr, text, w, h);
      break;
    case Art::kHeaderButton:
      // Only the width is passed on for the buttons, the coin and the stock icon; their painters
      // take a single size.
      PaintHeaderButton(cr, picture.variant, w);
      break;
    case Art::kCoin:
      PaintCoin(cr, w);
      break;
    case Art::kStockIcon:
      PaintStockIcon(cr, w);
      break;
    case Art::kAccelerationIcon:
      PaintAccelerationIcon(cr, text, w, h);
      break;
    case Art::kWhiteDot:
      cairo_rectangle(cr, 0, 0, w, h);
      SetColour(cr, Rgb{1, 1, 1});
      cairo_fill(cr);
      break;
  }
}

std::unique_ptr<Canvas> RenderPicture(const TextFace& text, const PictureSpec& picture, int scale) {
  auto canvas = std::make_unique<Canvas>(picture.width, picture.height, scale);
  PaintPicture(canvas->context(), text, picture);
  // Clearing has to follow painting, or a painter that covers the corner would fill it again.
  if (KeepsBlankCorner(picture)) canvas->Clear(kBlankCell.x, kBlankCell.y, kBlankCell.w, kBlankCell.h);
  return canvas;
}

}  // namespace pelmira::assetgen
