// The slot text: made as "%d" of the slot, read back only when it names a slot 0..54 exactly.
#include "battle/formation/slot_text.h"

#include <gtest/gtest.h>

namespace pelmira {
namespace {

TEST(SlotText, EverySlotReadsBackFromItsOwnText) {
  for (int s = 0; s < 55; ++s) {
    const SlotText text = makeSlotText(s);
    EXPECT_EQ(*text, std::to_string(s));
    EXPECT_EQ(readSlot(text), s);
  }
}

TEST(SlotText, ATextNamingNoSlotReadsAsNothing) {
  for (const char* bad : {"", "55", "-1", "-0", "+3", "027", " 3", "3 ", "3a", "x", "99999999999999999999"}) {
    EXPECT_EQ(readSlot(std::make_shared<const std::string>(bad)), std::nullopt) << '"' << bad << '"';
  }
  EXPECT_EQ(readSlot(nullptr), std::nullopt);
}

}  // namespace
}  // namespace pelmira
