/*
 * Maps each link to its build-settings address; a value outside the enumerators gets the store
 * page.
 */
#include "platform/system/link.h"

#include "build_settings.h"

namespace pelmira {

const char* linkAddress(Link link) {
  switch (link) {
    case Link::StoreReview:
      return settings::kReviewUrl;
    case Link::StorePage:
      return settings::kStoreUrl;
    case Link::MakerPage:
      return settings::kMakerUrl;
  }
  return settings::kStoreUrl;
}

}  // namespace pelmira
