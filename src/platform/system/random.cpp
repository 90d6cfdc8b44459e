/*
 * Takes raw numbers from a process-wide queue of scripted values until it is empty, then from
 * libc. uniform draws through the same path, so it uses up one scripted value too.
 */
#include "platform/system/random.h"

#include <cstdlib>
#include <deque>
#include <stdexcept>

namespace pelmira {
namespace {

std::deque<long>& scripted() {
  static std::deque<long> queue;
  return queue;
}

}  // namespace

long Random::random() {
  auto& queue = scripted();
  if (queue.empty()) return ::random();
  const long raw = queue.front();
  queue.pop_front();
  return raw;
}

void Random::seed(unsigned seed) {
  ::srandom(seed);
}

float Random::uniform() {
  return static_cast<float>(random()) * 0x1p-31f;
}

void Random::script(std::initializer_list<long> raws) {
  // Checks all values before queuing any, so a throw leaves the queue unchanged.
  for (long raw : raws) {
    if (raw < 0 || raw > kMaxRaw) throw std::out_of_range("Random::script: raw value outside 0..2^31-1");
  }
  scripted().insert(scripted().end(), raws.begin(), raws.end());
}

std::size_t Random::scriptedLeft() {
  return scripted().size();
}

void Random::reset() {
  scripted().clear();
}

}  // namespace pelmira
