/*
 * Opens a link through SDL_OpenURL, which returns 0 on success, and reports a failure on stderr.
 */
#include <SDL.h>

#include <cstdio>

#include "platform/services/url_opener.h"

namespace pelmira {

bool DesktopUrlOpener::open(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  std::fprintf(stderr, "pelmira: could not open %s: %s\n", url.c_str(), SDL_GetError());
  return false;
}

}  // namespace pelmira
