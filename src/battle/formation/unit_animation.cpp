/*
 * Builds a unit's frame animation from a list of sheet cells, one frame per cell in the order
 * given, with the picture names taken from a table filled on first use.
 */
#include "battle/formation/unit_animation.h"

#include <array>
#include <string>

#include "platform/engine/director.h"

namespace pelmira {
namespace {

// The sheet file names of slot kinds 1..6, built once.
const std::string& sheetFile(int slotKind, UnitSheet sheet) {
  static const auto kFiles = [] {
    std::array<std::array<std::string, 4>, 6> files;
    for (int kind = 1; kind <= 6; ++kind) {
      for (int n = 1; n <= 4; ++n) {
        files[static_cast<std::size_t>(kind - 1)][static_cast<std::size_t>(n - 1)] =
            unitSheetFile(kind, static_cast<UnitSheet>(n));
      }
    }
    return files;
  }();
  // Kinds and sheets count from 1, so kind 5 with Attack (4) reads [4][3]. Nothing is
  // range-checked here: a slotKind outside 1 to 6 would index past the table.
  return kFiles[static_cast<std::size_t>(slotKind - 1)]
               [static_cast<std::size_t>(static_cast<int>(sheet) - 1)];
}

}  // namespace

Animation unitAnimation(int slotKind, std::span<const SheetCell> cells, float delay, std::uint32_t loops) {
  Animation animation;
  animation.delayPerFrame = delay;
  animation.loops = loops;
  animation.frames.reserve(cells.size());
  TextureCache& cache = Director::shared().textureCache();
  for (const SheetCell& cell : cells) {
    // A repeated cell gets a frame of its own: the four idle cells at 0.3 s make a 1.2 s loop.
    animation.frames.push_back({cache.addImage(sheetFile(slotKind, cell.sheet)),
                                {{cell.x, cell.y}, {kUnitCellSide, kUnitCellSide}}});
  }
  return animation;
}

}  // namespace pelmira
