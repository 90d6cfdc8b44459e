// Credits page (page 6): five providers, each a name over its web address, centred; the last row
// is hidden.
#include <iterator>

#include "battle/battle_layout.h"
#include "battle/shop/menus.h"
#include "build_settings.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"

namespace pelmira {
namespace {

constexpr int kCreditCount = static_cast<int>(std::size(settings::kCredits));
constexpr int kNameFontSize = 18;
constexpr int kAddressFontSize = 10;
// The larger name stands 4 points below the row's upper line, so that it stays inside the row.
constexpr float kNameDrop = 4.0f;

}  // namespace

void Menus::fillCreditsRow(int i) {
  const auto r = static_cast<std::size_t>(i);
  if (i >= kCreditCount) {
    hideRow(i);
    return;
  }
  const float y = layout::rowY(i);
  lbl_syouhinmei[r]->setString(settings::kCredits[r].name);
  centre(lbl_syouhinmei[r], y + layout::kRowTextOffset - kNameDrop, kNameFontSize);
  lbl_sec[r]->setString(settings::kCredits[r].url);
  centre(lbl_sec[r], y - layout::kRowTextOffset, kAddressFontSize);
  lbl_nedan[r]->setVisible(false);
  menu_kyara[r]->setVisible(false);
}

}  // namespace pelmira
