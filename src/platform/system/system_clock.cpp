/*
 * Reads a steady clock, counted from construction and unmoved by changes to the system time, and
 * the system clock, which follows them.
 */
#include "platform/system/system_clock.h"

namespace pelmira {

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

double SystemClock::frameTime() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

double SystemClock::wallClock() const {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace pelmira
