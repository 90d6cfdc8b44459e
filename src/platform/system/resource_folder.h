// Where the game's generated pictures and sounds are, found from the running program's own
// place: installed, "../share/pelmira" beside its bin/ folder; in the build tree, the "resources"
// folder the generator fills, one to three folders up from the program. No path is built in, so
// an installed copy works wherever its prefix is moved.
#pragma once

#include <filesystem>
#include <vector>

namespace pelmira {

// The folders looked in, in order, for a program at `executable`.
std::vector<std::filesystem::path> resourceFolderCandidates(const std::filesystem::path& executable);

// The first candidate that holds the game's pictures. Throws std::runtime_error naming the folders
// looked in when none does.
std::filesystem::path findResourceFolder(const std::filesystem::path& executable);

// The running program's file (/proc/self/exe). Throws std::runtime_error when it cannot be read.
std::filesystem::path runningExecutable();

}  // namespace pelmira
