/*
 * Reads the process's memory and processor time from the C library and /proc, which ties it to
 * Linux with glibc. The two /proc readers return 0 when their figure cannot be read.
 */
#include "tools/longplay/run_figures.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <limits>
#include <string>

namespace pelmira::longplay {

int64_t peakMemoryKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;  // KiB on Linux
}

int64_t currentMemoryKiB() {
  std::ifstream statm("/proc/self/statm");
  int64_t size = 0;
  int64_t resident = 0;
  if (!(statm >> size >> resident)) return 0;
  // The file counts pages: with 4096-byte pages, 1000 pages are 4000 KiB.
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

int64_t privateMemoryKiB() {
  std::ifstream status("/proc/self/status");
  std::string field;
  while (status >> field) {
    int64_t kib = 0;
    if (field == "RssAnon:" && status >> kib) return kib;  // "RssAnon:   1234 kB"
    // Skips the rest of the line, so the next word read is a field name.
    status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  return 0;
}

int64_t heapInUseKiB() {
  const struct mallinfo2 info = mallinfo2();
  // Large blocks mapped on their own are not in uordblks, so hblkhd is added.
  return static_cast<int64_t>((info.uordblks + info.hblkhd) / 1024);
}

MemoryReading readMemory() {
  return {peakMemoryKiB(), currentMemoryKiB(), privateMemoryKiB(), heapInUseKiB()};
}

double processorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](timeval t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace pelmira::longplay
