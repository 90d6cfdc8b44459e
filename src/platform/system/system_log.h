// The system log: one printf-style line, recorded as "log" {"line"} and written to stderr (unless the
// driver turns the echo off, as the headless runner may). Main thread only.
#pragma once

namespace pelmira {

void systemLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
void setSystemLogEcho(bool echo);

}  // namespace pelmira
