// Paints what the window shows now (the running scene, a transition's colour, the system views)
// through the offscreen renderer and writes it as a PNG. Main thread only.
#pragma once

#include <filesystem>

namespace pelmira::headless {

// Throws std::runtime_error naming the file when it cannot be written.
void saveScreenshot(const std::filesystem::path& file);

}  // namespace pelmira::headless
