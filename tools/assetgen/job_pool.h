// Runs a number of independent jobs on a few worker threads.
#pragma once

#include <cstddef>
#include <functional>

namespace pelmira::assetgen {

// Calls job(i) once for every i in [0, count), spread over up to `threads` threads, and returns
// when all are done. Jobs must not share mutable state.
void RunJobs(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& job);

}  // namespace pelmira::assetgen
