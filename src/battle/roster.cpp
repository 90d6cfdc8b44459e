/*
 * Copies the count and level of each kind into a separate value, which does not follow later
 * changes of the progress.
 */
#include "battle/roster.h"

#include "progress/progress.h"

namespace pelmira {

Roster currentRoster(const Progress& progress) {
  Roster r;
  for (int k = 0; k < kKindCount; ++k) {
    r.cnt[static_cast<std::size_t>(k)] = progress.getCnt(k);
    r.lv[static_cast<std::size_t>(k)] = progress.getLv(k);
  }
  return r;
}

}  // namespace pelmira
