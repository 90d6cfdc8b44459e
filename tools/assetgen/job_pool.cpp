/*
 * Shares out job numbers from one atomic counter: each thread, the caller included, takes the next
 * number until none are left.
 */
#include "job_pool.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace pelmira::assetgen {

void RunJobs(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& job) {
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    for (std::size_t i = next++; i < count; i = next++) job(i);
  };
  std::size_t helpers = std::min<std::size_t>(std::max(threads, 1u), count);
  std::vector<std::jthread> pool;
  // Counts from 1 because the caller is a worker too. The jthreads join when `pool` is destroyed,
  // before the counter they use.
  for (std::size_t t = 1; t < helpers; ++t) pool.emplace_back(worker);
  worker();
}

}  // namespace pelmira::assetgen
