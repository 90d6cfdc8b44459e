// Acceleration: a start from the stock, its end, and the acceleration-time page's text and reset.
#include "battle/acceleration.h"

namespace pelmira {

void Acceleration::kskStart() {}

void Acceleration::kskEnd() {}

void Acceleration::kskTimeReset() {}

void Acceleration::showKskTime() {}

}  // namespace pelmira
