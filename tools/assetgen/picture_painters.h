// The painters of each kind of picture. Each draws one whole picture of the table, in points,
// into a context whose user space is the picture (0, 0)-(width, height); the scale of the
// underlying surface (1x or 2x) is the caller's.
#pragma once

#include <cairo.h>

#include <memory>

#include "asset_table.h"
#include "canvas.h"
#include "text_face.h"

namespace pelmira::assetgen {

void PaintUnitSheet(cairo_t* cr, Art sheet, int kind);
void PaintSword(cairo_t* cr, int kind);

void PaintSlash(cairo_t* cr);
void PaintCrossSlash(cairo_t* cr);
void PaintFlame(cairo_t* cr);
void PaintDarkMagic(cairo_t* cr);
void PaintExplosion(cairo_t* cr);
void PaintSpellCircle(cairo_t* cr, int kind);
void PaintTapFlash(cairo_t* cr);

// Enemy number 1..16 into a picture of the given size; the chest.
void PaintMonster(cairo_t* cr, int enemy, double width, double height);
void PaintChest(cairo_t* cr, double width, double height);

void PaintBackground(cairo_t* cr, double width, double height);
void PaintSplash(cairo_t* cr, const TextFace& text, int variant, double width, double height);
void PaintHelp(cairo_t* cr, const TextFace& text, double width, double height);
void PaintClosing(cairo_t* cr, const TextFace& text, double width, double height);
void PaintBanner(cairo_t* cr, const TextFace& text, double width, double height);

void PaintHeaderButton(cairo_t* cr, int button, double size);
void PaintCoin(cairo_t* cr, double size);
void PaintStockIcon(cairo_t* cr, double size);
void PaintAccelerationIcon(cairo_t* cr, const TextFace& text, double width, double height);

// Draws the picture of any table entry.
void PaintPicture(cairo_t* cr, const TextFace& text, const PictureSpec& picture);
// The finished picture at `scale` (1, or 2 for the "-hd" twin), its blank corner kept clear.
std::unique_ptr<Canvas> RenderPicture(const TextFace& text, const PictureSpec& picture, int scale);

}  // namespace pelmira::assetgen
