// The launch counter's rule: each launch counts one more ("key_play_cnt"); every tenth shows the
// review prompt while the review flag is 0, otherwise every third after the first starts the dialog
// advertisement wait.
#pragma once

#include <cstdint>

namespace pelmira::launch_counter {

enum class LaunchStep { Nothing, ReviewPrompt, DialogWait };

// The count after `old`; it stops at the largest 32-bit value instead of wrapping.
int32_t next(int32_t old);
// What the launch that moved the count from `old` to `count` does, with the review flag `review`
// read at this launch.
LaunchStep step(int32_t old, int32_t count, int review);

}  // namespace pelmira::launch_counter
