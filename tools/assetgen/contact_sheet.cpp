/*
 * Renders the pictures of the table through the job pool, lays them out in rows from left to
 * right, and paints them on one page that is written as a PNG. The layout pass comes first and
 * only records tiles, because the page's height is known only once the last row is placed. The
 * painting pass then takes each tile by the same index as its picture, so position and scale are
 * decided in one place.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "asset_table.h"
#include "canvas.h"
#include "job_pool.h"
#include "paint.h"
#include "picture_painters.h"

namespace pelmira::assetgen {
namespace {

constexpr double kPageWidth = 1900;
constexpr double kGap = 14;
constexpr double kLabel = 18;

// Only the width can cause a reduction: a picture 1800 wide is shown at 0.5, while a tall narrow
// one stays at 1.
double ShowScale(const PictureSpec& picture) {
  int largest = std::max(picture.width, picture.height);
  if (largest <= 40) return 3;
  if (largest <= 140) return 2;
  if (picture.width > 900) return 900.0 / picture.width;
  return 1;
}

std::string Label(const PictureSpec& picture, double scale) {
  // The name is printed by its length, so it need not end in a null, and a label that outgrows the
  // buffer is cut short.
  char label[160];
  std::snprintf(label, sizeof label, "%.*s  %dx%d  x%.2g", static_cast<int>(picture.file.size()),
                picture.file.data(), picture.width, picture.height, scale);
  return label;
}

struct Tile {
  double x;
  double y;
  double scale;
};

void Checkerboard(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  // The clip cuts off squares that overrun the right and bottom edges when the size is no multiple
  // of 16.
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  SetColour(cr, Hex(0x3A3A44));
  cairo_paint(cr);
  SetColour(cr, Hex(0x4A4A56));
  for (double ty = y; ty < y + h; ty += 8)
    for (double tx = x + (static_cast<int>((ty - y) / 8) % 2) * 8; tx < x + w; tx += 16)
      cairo_rectangle(cr, tx, ty, 8, 8);
  cairo_fill(cr);
  cairo_restore(cr);
}

void OutlineCells(cairo_t* cr, const PictureSpec& picture, const Tile& tile) {
  for (const CellRun& run : picture.runs) {
    if (run.use == RunUse::kHidden) continue;
    for (const Cell& cell : run.cells) {
      if (cell == kBlankCell) continue;
      // The half-pixel inset keeps the line on whole pixels inside the cell: a cell at 0, 16 wide
      // at scale 2, is outlined from 0.5 to 31.5 and so covers 0 to 32.
      cairo_rectangle(cr, tile.x + cell.x * tile.scale + 0.5, tile.y + cell.y * tile.scale + 0.5,
                      cell.w * tile.scale - 1, cell.h * tile.scale - 1);
    }
  }
  SetColour(cr, Hex(0x40E0FF), 0.35);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

}  // namespace

bool WriteContactSheet(const TextFace& text, const std::string& path, unsigned threads, std::string* error) {
  constexpr std::size_t kCount = std::size(kPictures);
  std::vector<std::unique_ptr<Canvas>> pictures(kCount);
  // Each job fills only its own slot, so the vector needs no lock, but all slots must be filled
  // before the painting loop dereferences them.
  RunJobs(kCount, threads, [&](std::size_t i) { pictures[i] = RenderPicture(text, kPictures[i], 1); });

  Canvas measure(1, 1, 1);  // only for measuring the labels
  std::vector<Tile> tiles(kCount);
  double x = kGap, y = 50, row_height = 0;
  for (std::size_t i = 0; i < kCount; ++i) {
    const PictureSpec& picture = kPictures[i];
    double scale = ShowScale(picture);
    double w = std::max(picture.width * scale, text.Width(measure.context(), Label(picture, scale), 11) + 6),
           h = picture.height * scale + kLabel;
    if (x + w > kPageWidth - kGap) {
      x = kGap;
      y += row_height + kGap;
      row_height = 0;
    }
    tiles[i] = Tile{x, y, scale};
    x += w + kGap;
    row_height = std::max(row_height, h);
  }
  double height = y + row_height + kGap;

  Canvas sheet(static_cast<int>(kPageWidth), static_cast<int>(std::ceil(height)), 1);
  cairo_t* cr = sheet.context();
  SetColour(cr, Hex(0x202028));
  cairo_paint(cr);
  SetColour(cr, Rgb{1, 1, 1});
  text.Draw(cr, "Pelmira: every picture (" + std::to_string(kCount) + "), shown at the scale noted", kGap, 32,
            20, Align::kLeft);
  for (std::size_t i = 0; i < kCount; ++i) {
    const PictureSpec& picture = kPictures[i];
    const Tile& tile = tiles[i];
    double w = picture.width * tile.scale, h = picture.height * tile.scale;
    Checkerboard(cr, tile.x, tile.y, w, h);
    cairo_save(cr);
    cairo_translate(cr, tile.x, tile.y);
    cairo_scale(cr, tile.scale, tile.scale);
    cairo_set_source_surface(cr, pictures[i]->surface(), 0, 0);
    // The filter belongs to the current source, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr),
                             tile.scale >= 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_rectangle(cr, 0, 0, picture.width, picture.height);
    cairo_fill(cr);
    cairo_restore(cr);
    OutlineCells(cr, picture, tile);
    SetColour(cr, Hex(0xE0E0E8));
    text.Draw(cr, Label(picture, tile.scale), tile.x, tile.y + h + 13, 11, Align::kLeft);
  }
  return sheet.WritePng(path, error);
}

}  // namespace pelmira::assetgen
