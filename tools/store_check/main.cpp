// pelmira-store-check DIR: judges the store in DIR from outside the game (see store_audit.h): SQLite's
// integrity check, every row decoded by its type, and no value that play from a first launch cannot
// produce. A folder without a store file passes (nothing was saved yet). Prints one line per problem.
// Exit status: 0 the store passes, 1 it does not, 2 bad arguments.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/store/user_defaults.h"
#include "tools/play/store_audit.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: pelmira-store-check DATA_DIR\n");
    return 2;
  }
  const std::filesystem::path file = std::filesystem::path(argv[1]) / pelmira::UserDefaults::kFileName;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    std::printf("no store yet\n");
    return 0;
  }
  const pelmira::play::StoreReading reading = pelmira::play::readStoreFile(file);
  int problems = 0;
  if (!reading.readable) {
    std::printf("unreadable: %s\n", reading.error.c_str());
    return 1;
  }
  if (reading.integrity != "ok") {
    std::printf("integrity: %s\n", reading.integrity.c_str());
    ++problems;
  }
  for (const std::string& line : pelmira::play::impossibleValues(reading.values)) {
    std::printf("impossible: %s\n", line.c_str());
    ++problems;
  }
  if (problems == 0) std::printf("ok: %zu keys\n", reading.values.size());
  return problems == 0 ? 0 : 1;
}
