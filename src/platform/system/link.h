// The addresses the game may open in the system. They come only from the build settings, so no text
// from outside the program can ever be opened.
#pragma once

#include <string>

namespace pelmira {

enum class Link {
  StoreReview,  // the store's review page
  StorePage,    // the store page
  MakerPage,    // the maker's web page
};

const char* linkAddress(Link link);

}  // namespace pelmira
