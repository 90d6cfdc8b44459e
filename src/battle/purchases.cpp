// Purchases on the menu pages: hiring a unit, raising a level, buying an item.
#include "battle/purchases.h"

namespace pelmira {

void Purchases::hireKorvel(int /*k*/) {}

void Purchases::levelUpKorvel(int /*k*/) {}

void Purchases::buyItem(int /*page*/, int /*row*/) {}

}  // namespace pelmira
