// How the process keeps its heap from creeping up over a long session, while the game holds no
// more than before. Only glibc needs it; elsewhere these do nothing.
#pragma once

namespace pelmira {

inline constexpr int kLargeBlockBytes = 128 * 1024;  // glibc's own starting threshold

// Gives every block from kLargeBlockBytes up (pictures, screenshots) a mapping of its own, returned
// to the system as soon as it is freed. glibc otherwise raises that size to the largest such block
// freed so far: after the first screenshot or relaunch, pictures of up to a screen's size are
// carved from the main heap, and the holes they leave when freed stay resident. Call once, first
// thing in main.
void mapLargeBlocksSeparately();

// Hands the heap's free pages back to the system. Blocks freed between live ones keep their pages
// otherwise (the allocator gives back only the top of the heap). Takes a moment: call it when the
// game has just let go of much (in the background, after dropping a whole game).
void returnFreeHeapPages();

}  // namespace pelmira
