/*
 * Drives banner, icon, interstitial and offer-wall objects through their calls and checks the
 * state they report. A banner carries its own account and paused state, while icon views show
 * those of the loader they are attached to. Interstitials and the offer wall are presented over
 * the navigation controller, so their tests make a window first and count what is presented. An
 * interstitial spot must be registered and then started, and the offer wall activated, before
 * either will show.
 */
#include <gtest/gtest.h>

#include "platform/services/ad_banner_view.h"
#include "platform/services/ad_icon_loader.h"
#include "platform/services/ad_icon_view.h"
#include "platform/system/system_fixture.h"

namespace pelmira {
namespace {

using AdvertisingTest = SystemTest;

TEST_F(AdvertisingTest, BannerReportsShownHiddenPausedAndResumed) {
  AdBannerView banner({0, 430, 320, 50});
  EXPECT_FALSE(banner.isHidden());
  EXPECT_FALSE(banner.isPaused());
  EXPECT_FALSE(banner.isLoaded());
  banner.setAccount("key", "100001");
  banner.load();
  EXPECT_TRUE(banner.isLoaded());
  EXPECT_EQ(banner.placeholderText(), "Banner ad 100001");

  banner.setHidden(true);
  banner.pause();
  EXPECT_TRUE(banner.isHidden());
  EXPECT_TRUE(banner.isPaused());
  EXPECT_EQ(banner.placeholderText(), "Banner ad 100001 (paused)");

  banner.setHidden(false);
  banner.resume();
  EXPECT_FALSE(banner.isHidden());
  EXPECT_FALSE(banner.isPaused());
  EXPECT_EQ(banner.frame(), (ViewRect{0, 430, 320, 50}));
}

TEST_F(AdvertisingTest, IconViewsShowTheirLoadersSpotAndState) {
  auto loader = AdIconLoader::create();
  auto first = std::make_shared<AdIconView>(ViewRect{3, 10, 75, 75});
  auto second = std::make_shared<AdIconView>(ViewRect{83, 10, 75, 75});
  EXPECT_EQ(first->placeholderText(), "Icon ad");  // not attached yet
  loader->addIconView(first);
  loader->addIconView(second);
  // The account arrives after the views were attached, and the pause later still. Both must appear
  // in a view's text, so that text cannot be settled when the view is added.
  loader->setAccount("key", "200002");
  EXPECT_EQ(first->loader(), loader);
  EXPECT_EQ(loader->iconViews().size(), 2u);
  EXPECT_EQ(second->placeholderText(), "Icon 200002");

  loader->pause();
  EXPECT_TRUE(loader->isPaused());
  EXPECT_EQ(second->placeholderText(), "Icon 200002 (paused)");
  loader->resume();
  EXPECT_FALSE(loader->isPaused());

  second->setHidden(true);
  EXPECT_TRUE(second->isHidden());
  EXPECT_FALSE(first->isHidden());

  EXPECT_FALSE(first->isCaptionHidden());
  first->setCaptionHidden(true);
  second->setCaptionColor({255, 255, 255});
  EXPECT_TRUE(first->isCaptionHidden());
  EXPECT_EQ(second->captionColor(), (ViewColor{255, 255, 255}));
}

TEST_F(AdvertisingTest, ViewsOfOneKindAreNumberedInOrder) {
  AdBannerView a({0, 0, 320, 50});
  AdBannerView b({0, 0, 320, 50});
  AdIconView c({0, 0, 70, 70});
  EXPECT_EQ(a.name(), "banner1");
  EXPECT_EQ(b.name(), "banner2");
  // Each kind has its own count, so the icon view is number 1 although two banners came before it.
  EXPECT_EQ(c.name(), "icon_view1");
}

class InterstitialTest : public SystemTest {
 protected:
  void SetUp() override {
    // Overriding SetUp replaces the base version, so it has to be called by hand, and before the
    // window is made.
    SystemTest::SetUp();
    makeWindow();
  }
  size_t presentedCount() const { return nav->presentedViewControllers().size(); }
};

TEST_F(InterstitialTest, ShowsOnlyARegisteredStartedSpot) {
  InterstitialAd& ad = Application::shared().interstitial();
  EXPECT_FALSE(ad.showSpot("400003"));  // not registered
  ad.registerIds("40001", "40002", "400003");
  EXPECT_FALSE(ad.showSpot("400003"));  // not started
  ad.startSpot("400003");
  EXPECT_FALSE(ad.showSpot("999999"));
  EXPECT_TRUE(ad.showSpot("400003"));
  // A count of 1 also shows that the three refused requests above presented nothing.
  EXPECT_EQ(presentedCount(), 1u);
  EXPECT_EQ(nav->visibleViewController()->name(), "interstitial");
}

TEST_F(InterstitialTest, SkipCountPassesOverThatManyRequests) {
  InterstitialAd& ad = Application::shared().interstitial();
  ad.registerIds("40001", "40002", "400003");
  ad.startSpot("400003");
  ad.setSkipCount("400003", 2);
  std::vector<bool> shown;
  for (int i = 0; i < 6; ++i) shown.push_back(ad.showSpot("400003"));
  // With a skip count of 2, two requests are passed over and the third is shown. The counting then
  // starts again, so of six requests the third and the sixth succeed.
  EXPECT_EQ(shown, (std::vector<bool>{false, false, true, false, false, true}));
}

TEST_F(InterstitialTest, OfferWallNeedsItsActivation) {
  OfferWall& wall = Application::shared().offerWall();
  // Before activation this is a quiet no-op: no error is raised and nothing is presented. The same
  // call works once the id has been activated.
  wall.present(*nav, "3001", nullptr);
  EXPECT_EQ(presentedCount(), 0u);
  wall.activate("3001", {});
  wall.present(*nav, "3001", nullptr);
  ASSERT_EQ(presentedCount(), 1u);
  EXPECT_EQ(nav->visibleViewController()->name(), "offer_wall");
  EXPECT_TRUE(Application::shared().dismissTopView());
  EXPECT_EQ(presentedCount(), 0u);
}

}  // namespace
}  // namespace pelmira
