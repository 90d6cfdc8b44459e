// The formation: the 55 slots, the kind each holds and the three sprites of an occupied slot
// (unit, weapon or spell circle, hit effect). The unit cycle, the attack sequences and the hit
// effects go in files of their own beside formation.cpp.
//
// The sprites are children of the battle layer; the fields are plain pointers, null for an empty
// slot. Units: seconds. Main thread only.
#pragma once

#include <array>
#include <cstdint>

namespace pelmira {

class Layer;
class Sprite;

class Formation {
 public:
  static constexpr int kSlotCount = 55;

  explicit Formation(Layer& layer) : layer_(layer) {}

  // Fills korvel_kbn, korvel_wait and korvel_cnt from the counts owned.
  void setKorvel();
  // Places one unit of kind k (1..5) hired during the battle in the next free slot and makes its
  // sprites; nothing for another kind or once all 55 slots are taken.
  void addKorvel(int k);
  // Creates the sprites of slot s (0..54) from its kind; an empty slot gets none.
  void setKorvelTex(int s);

  std::array<Sprite*, kSlotCount> korvel{};      // unit sprite of each slot
  std::array<Sprite*, kSlotCount> buki{};        // weapon or spell-circle sprite of each slot
  std::array<Sprite*, kSlotCount> effect{};      // hit-effect sprite of each slot
  std::array<int32_t, kSlotCount> korvel_kbn{};  // 0 empty, k + 1 for kind index k
  std::array<float, kSlotCount> korvel_wait{};   // wait offset of each slot, seconds
  int32_t korvel_cnt = 0;                        // occupied slots

 private:
  Layer& layer_;
};

}  // namespace pelmira
