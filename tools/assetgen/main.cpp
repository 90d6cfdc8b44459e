// pelmira-assetgen OUTPUT_FOLDER            draws every picture and sound of the game into the folder
// pelmira-assetgen --contact-sheet FILE     writes one PNG showing every picture with its name
// pelmira-assetgen --icon FILE              writes the desktop icon (256 x 256 PNG)
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>

#include "app_icon.h"
#include "asset_table.h"
#include "contact_sheet.h"
#include "generator.h"
#include "text_face.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: pelmira-assetgen OUTPUT_FOLDER\n"
               "       pelmira-assetgen --contact-sheet FILE\n"
               "       pelmira-assetgen --icon FILE\n");
  return 2;
}

int Run(int argc, char** argv) {
  using namespace pelmira::assetgen;
  const bool contact = argc == 3 && std::string(argv[1]) == "--contact-sheet";
  if (argc == 3 && std::string(argv[1]) == "--icon") {
    std::string error;
    if (!WriteAppIcon(argv[2], &error)) {
      std::fprintf(stderr, "pelmira-assetgen: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  if (!contact && (argc != 2 || argv[1][0] == '-')) return Usage();
  // The machine is shared with other builds, so a handful of threads is enough.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  const auto start = std::chrono::steady_clock::now();
  TextFace text;
  if (contact) {
    std::string error;
    if (!WriteContactSheet(text, argv[2], threads, &error)) {
      std::fprintf(stderr, "pelmira-assetgen: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  std::vector<std::string> errors = Generator(text).WriteAll(argv[1], threads);
  for (const std::string& error : errors) std::fprintf(stderr, "pelmira-assetgen: %s\n", error.c_str());
  if (!errors.empty()) return 1;
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("pelmira-assetgen: %zu pictures (each with its -hd twin) and %zu sounds in %.1f s (font %s)\n",
              std::size(kPictures), std::size(kSounds), seconds, text.file().c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int status = 0;
  try {
    status = Run(argc, argv);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "pelmira-assetgen: %s\n", failure.what());
    status = 1;
  }
  // Release the font libraries' caches so leak checkers see a clean exit.
  cairo_debug_reset_static_data();
  FcFini();
  return status;
}
