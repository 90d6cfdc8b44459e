/*
 * Formats a line in two passes, records it, then echoes it to stderr if the flag is set.
 */
#include "platform/system/system_log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/system/call_log.h"

namespace pelmira {
namespace {

bool& echoFlag() {
  static bool echo = true;
  return echo;
}

}  // namespace

void setSystemLogEcho(bool echo) {
  echoFlag() = echo;
}

void systemLog(const char* format, ...) {
  va_list args;
  va_start(args, format);
  // Measuring uses up an argument list, so it gets a copy and the original stays fresh for the
  // second pass.
  va_list copy;
  va_copy(copy, args);
  int size = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  // A formatting error gives an empty line, which is still recorded.
  std::string line(size > 0 ? static_cast<size_t>(size) : 0, '\0');
  if (size > 0) std::vsnprintf(line.data(), line.size() + 1, format, args);
  va_end(args);
  CallLog::shared().record("log", Json::object().set("line", line));
  if (echoFlag()) std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace pelmira
