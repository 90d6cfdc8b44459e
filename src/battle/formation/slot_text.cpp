/*
 * Turns a slot number into its decimal text and back; the reader accepts only what the writer
 * would have produced.
 */
#include "battle/formation/slot_text.h"

#include <charconv>

#include "battle/formation/formation_tables.h"

namespace pelmira {

SlotText makeSlotText(int s) {
  return std::make_shared<const std::string>(std::to_string(s));
}

std::optional<int> readSlot(const SlotText& text) {
  if (!text || text->empty()) return std::nullopt;
  int s = 0;
  const char* begin = text->data();
  const char* end = begin + text->size();
  const auto [stop, error] = std::from_chars(begin, end, s);
  // from_chars stops at the first character it cannot use: "12a" yields 12 but leaves stop short
  // of end.
  if (error != std::errc() || stop != end) return std::nullopt;
  if (s < 0 || s >= static_cast<int>(placement_order.size())) return std::nullopt;
  // Only the text "%d" makes: no sign, no leading zero.
  if (*text != std::to_string(s)) return std::nullopt;
  return s;
}

}  // namespace pelmira
