// The advertising placements made at launch, in their order: the banner views, the footer icon
// rows with the first step of the rotation, the hidden menu icon grids, the offer wall, the
// interstitial and the dialog advertisement agent.
#include <array>
#include <functional>
#include <string>
#include <utility>

#include "app/ad_frames.h"
#include "app/app_controller.h"
#include "build_settings.h"
#include "platform/services/ad_banner_view.h"
#include "platform/services/ad_icon_loader.h"
#include "platform/services/ad_icon_view.h"
#include "platform/services/dialog_ad_agent.h"
#include "platform/shell/application.h"
#include "platform/shell/navigation_controller.h"
#include "platform/system/clock.h"
#include "platform/system/random.h"

namespace pelmira {
namespace {

constexpr ViewColor kCaptionWhite{255, 255, 255};
constexpr int kFooterStates = 4;  // the first step draws 0..3 (4 for a draw of exactly 1.0)
constexpr int kGridPicks = 100;

std::string indexed(const char* field, int i) {
  return std::string(field) + "[" + std::to_string(i) + "]";
}

// "ralto_iconView" for grid view 1, "ralto_iconView2" .. "ralto_iconView8" for the others.
std::string gridField(int number) {
  return number == 1 ? "ralto_iconView" : "ralto_iconView" + std::to_string(number);
}

using GridFields = std::array<std::shared_ptr<AdIconView>*, 4>;

// Makes one grid's four views, numbered from `firstNumber`, each added over the engine's view and
// attached to `loader`; then gives the four white captions.
void addMenuGrid(NavigationController& nav, const GridFields& fields, int firstNumber, AdIconLoader& loader,
                 const std::function<ViewRect(int)>& frameOf) {
  // `fields` points at the controller's own members, so the loop fills them in place. `frameOf`
  // gets the view's number, not the loop index.
  for (int n = 0; n < 4; ++n) {
    const int number = firstNumber + n;
    auto view = std::make_shared<AdIconView>(frameOf(number), gridField(number));
    nav.addSubview(view);
    // The view is shared with the screen and the loader first; the move into the field comes last
    // because it leaves `view` empty.
    loader.addIconView(view);
    *fields[static_cast<size_t>(n)] = std::move(view);
  }
  // A second pass is possible only because every field has been filled by now.
  for (auto* field : fields) (*field)->setCaptionColor(kCaptionWhite);
}

}  // namespace

// The order matters. The rotation step switches between the banners and footer rows, so both must
// exist first. It also draws from the launch's random seed, and the menu grids reseed the
// generator, so it has to come before them. The screen metrics and the navigation controller must
// be set before this is called.
std::shared_ptr<DialogAdAgent> AppController::setUpAdvertising() {
  createBannerViews();
  createFooterIconRows();
  takeFirstRotationStep();
  createMenuIconGrids();
  activateOfferWall();
  registerInterstitial();
  return startDialogAgent();
}

void AppController::createBannerViews() {
  setVeskView(std::make_shared<AdBannerView>(ad_frames::banner(disp_kbn_), "veskView"));
  setVeskView2(std::make_shared<AdBannerView>(ad_frames::banner(disp_kbn_), "veskView2"));
  veskView_->setLogging(false);
  veskView2_->setLogging(false);
  veskView_->setAccount(settings::kBannerApiKey1, settings::kBannerSpot1);
  veskView2_->setAccount(settings::kBannerApiKey2, settings::kBannerSpot2);
  // Each banner gets its account and delegate before it loads, so whatever the load reports
  // already has a receiver.
  veskView_->setDelegate(this);
  veskView_->load();
  navController_->addSubview(veskView_);
  veskView2_->setDelegate(this);
  veskView2_->load();
  navController_->addSubview(veskView2_);
}

void AppController::createFooterIconRows() {
  lumora_loder_ = AdIconLoader::create("lumora_loder");
  ralto_loder_ = AdIconLoader::create("ralto_loder");
  lumora_loder_->setLogging(false);
  ralto_loder_->setLogging(false);

  // A row refers to the controller's array and loader instead of copying them, so the loop below
  // fills the members directly. Both loaders must exist before the table is built, since it
  // dereferences them.
  struct Row {
    const char* field;
    std::array<std::shared_ptr<AdIconView>, kFooterIconCount>& views;
    AdIconLoader& loader;
    const char* apiKey;
    const char* spot;
  };
  const Row rows[] = {
      {"lumora_icon", lumora_icon_, *lumora_loder_, settings::kIconApiKeyA, settings::kIconSpotA},
      {"ralto_icon", ralto_icon_, *ralto_loder_, settings::kIconApiKeyB, settings::kIconSpotB},
  };
  for (const Row& row : rows) {
    for (int i = 0; i < kFooterIconCount; ++i) {
      // On the 568 screen, i = 5 gives x = -9 + 270 = 261 and y = 518, so the last icon runs to x
      // = 331, past the right edge of the 320 point screen.
      auto view = std::make_shared<AdIconView>(ad_frames::footerIcon(i, disp_h_), indexed(row.field, i));
      navController_->addSubview(view);
      row.loader.addIconView(view);
      view->setCaptionHidden(true);
      row.views[static_cast<size_t>(i)] = std::move(view);
    }
    row.loader.setAccount(row.apiKey, row.spot);
    row.loader.setDelegate(this);
    // Loading starts once all six views are attached and the account and delegate are set.
    row.loader.load();
  }
}

// The product is cut to a whole number, so a draw of 0.6 gives 2.4 and then state 2. The state is
// stored first because the rotation step starts from it.
void AppController::takeFirstRotationStep() {
  // No new seed: the launch seeded the generator just before.
  banner_kbn_ = static_cast<int>(Random::uniform() * static_cast<float>(kFooterStates));
  showFutterBanner();
}

void AppController::createMenuIconGrids() {
  ralto_iconLoader_ = AdIconLoader::create("ralto_iconLoader");
  ralto_iconLoader2_ = AdIconLoader::create("ralto_iconLoader2");
  ralto_iconLoader_->setLogging(false);
  ralto_iconLoader2_->setLogging(false);
  // Without a top grid the four fields stay null, yet its loader is still made and given an
  // account below; it is just never loaded here.
  if (disp_kbn_ == 1) {
    addMenuGrid(*navController_, {&ralto_iconView_, &ralto_iconView2_, &ralto_iconView3_, &ralto_iconView4_},
                1, *ralto_iconLoader_, [](int number) { return ad_frames::topGridIcon(number); });
  }
  // The lambda uses `this` only while the call runs; nothing here keeps it afterwards.
  addMenuGrid(*navController_, {&ralto_iconView5_, &ralto_iconView6_, &ralto_iconView7_, &ralto_iconView8_},
              5, *ralto_iconLoader2_,
              [this](int number) { return ad_frames::lowerGridIcon(number, disp_kbn_); });

  // The two grids show the two accounts, which one where drawn anew from the time.
  Random::seed(static_cast<unsigned>(Clock::shared().time()));
  // Only the parity counts, so a draw of exactly 1.0, giving 100, is simply even. A draw of 0.375
  // gives 37, which is odd: the top grid takes account B and the lower one A.
  const int pick = static_cast<int>(Random::uniform() * static_cast<float>(kGridPicks));
  const bool odd = pick % 2 != 0;
  ralto_iconLoader_->setAccount(odd ? settings::kIconApiKeyB : settings::kIconApiKeyA,
                                odd ? settings::kIconSpotB : settings::kIconSpotA);
  // The choices are swapped against the top grid, so the two never share an account.
  ralto_iconLoader2_->setAccount(odd ? settings::kIconApiKeyA : settings::kIconApiKeyB,
                                 odd ? settings::kIconSpotA : settings::kIconSpotB);
  ralto_iconLoader_->setDelegate(this);
  ralto_iconLoader2_->setDelegate(this);
  if (disp_kbn_ == 1) ralto_iconLoader_->load();
  ralto_iconLoader2_->load();
  // Hiding comes last because it also pauses the loaders, and a load started afterwards would
  // follow the pause. On the 480 screen the first call finds null views and skips them.
  showBanner(false);
  showBanner2(false);
}

// Uses the same site id that showPivlor later presents, so the two must change together.
void AppController::activateOfferWall() {
  Application::shared().offerWall().activate(
      settings::kOfferWallSiteId, OfferWallOptions{.customView = false, .icon = false, .popup = false});
}

void AppController::registerInterstitial() {
  InterstitialAd& interstitial = Application::shared().interstitial();
  // The ids are registered before the spot is started, and the calls that follow name the same
  // spot.
  interstitial.registerIds(settings::kInterstitialPublisherId, settings::kInterstitialMediaId,
                           settings::kInterstitialSpotId);
  interstitial.startSpot(settings::kInterstitialSpotId);
  interstitial.setSkipCount(settings::kInterstitialSpotId, 0);
}

// The controller keeps no reference of its own here; the caller receives the agent and must hold
// it for as long as it is needed.
std::shared_ptr<DialogAdAgent> AppController::startDialogAgent() {
  auto agent = DialogAdAgent::create(settings::kDialogAdMediaCode);
  agent->startLoading();  // at every launch, whether or not the dialog will be shown
  return agent;
}

void AppController::setVeskView(std::shared_ptr<AdBannerView> view) {
  veskView_ = std::move(view);
}

void AppController::setVeskView2(std::shared_ptr<AdBannerView> view) {
  veskView2_ = std::move(view);
}

// Returns a shared handle, or null for a number outside 1 to 8 and for a view that was not made,
// so callers must check before use.
std::shared_ptr<AdIconView> AppController::menuIconView(int number) const {
  switch (number) {
    case 1:
      return ralto_iconView_;
    case 2:
      return ralto_iconView2_;
    case 3:
      return ralto_iconView3_;
    case 4:
      return ralto_iconView4_;
    case 5:
      return ralto_iconView5_;
    case 6:
      return ralto_iconView6_;
    case 7:
      return ralto_iconView7_;
    case 8:
      return ralto_iconView8_;
    default:
      return nullptr;
  }
}

}  // namespace pelmira
