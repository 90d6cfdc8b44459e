// The footer ad rotation: exactly one of the four footer units (icon row A, banner 2, icon row B,
// banner 1) shown and resumed at a time, the other three hidden and paused.
#include "app/app_controller.h"
#include "platform/services/ad_banner_view.h"
#include "platform/services/ad_icon_loader.h"
#include "platform/services/ad_icon_view.h"

namespace pelmira {
namespace {

enum FooterState { kRowA = 0, kBanner2 = 1, kRowB = 2, kBanner1 = 3 };

// Objects the launch has not made take no calls.
template <typename View>
void show(const std::shared_ptr<View>& view, bool shown) {
  if (view) view->setHidden(!shown);
}

template <typename Unit>
void run(const std::shared_ptr<Unit>& unit, bool running) {
  if (!unit) return;
  if (running)
    unit->resume();
  else
    unit->pause();
}

}  // namespace

bool AppController::showFutterBanner() {
  const int state = banner_kbn_ >= kRowA && banner_kbn_ <= kBanner1 ? banner_kbn_ : kRowA;
  const bool rowA = state == kRowA;
  const bool rowB = state == kRowB;
  for (int i = 0; i < kFooterIconCount; ++i) {
    show(lumora_icon_[static_cast<size_t>(i)], rowA);
    show(ralto_icon_[static_cast<size_t>(i)], rowB);
  }
  show(veskView_, state == kBanner1);
  show(veskView2_, state == kBanner2);
  run(lumora_loder_, rowA);
  run(ralto_loder_, rowB);
  run(veskView_, state == kBanner1);
  run(veskView2_, state == kBanner2);
  // Advanced from the value read, so a first draw of 4 also leads to 0.
  banner_kbn_ = banner_kbn_ >= kBanner1 ? kRowA : banner_kbn_ + 1;
  return rowA || rowB;
}

}  // namespace pelmira
