// The system views as the player sees them: each frame of the table shows panels and advertising
// placeholders over a small game scene, drawn in the SDL window and by the offscreen renderer. Runs
// on SDL's dummy video driver in the ordinary suite and on a real X display under Xvfb
// (scripts/check-window), which keeps both pictures of each frame for a person to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/render/text_rasterizer.h"
#include "platform/render/window_renderer.h"
#include "platform/services/ad_banner_view.h"
#include "platform/services/ad_icon_loader.h"
#include "platform/services/compose_view_controller.h"
#include "platform/services/dialog_ad_agent.h"
#include "platform/shell/application.h"
#include "platform/shell/director_view_controller.h"
#include "platform/shell/system_overlay.h"
#include "platform/shell/window.h"
#include "platform/system/call_log.h"
#include "render_test_support.h"

namespace pelmira {
namespace {

using namespace pelmira::testing;

constexpr float kScreenHeight = 568;

// Where a frame puts its views: the game's navigation controller and the window's overlay, a
// folder the views may write to, and what the game would hold on to (the icon loaders).
struct Stage {
  NavigationController& nav;
  SystemOverlay& overlay;
  const PictureFolder& folder;
  std::vector<std::shared_ptr<AdIconLoader>> loaders;
};

struct PanelFrame {
  const char* name;
  std::function<void(Stage& stage)> show;
};

void PrintTo(const PanelFrame& frame, std::ostream* out) {
  *out << frame.name;
}

void addBanner(Stage& stage) {
  auto banner = std::make_shared<AdBannerView>(ViewRect{0, kScreenHeight - 50, 320, 50});
  banner->setAccount("key", "100001");
  stage.nav.addSubview(banner);
}

// Icon views of one loader at `frames`, captions white or hidden.
void addIcons(Stage& stage, const std::string& spot, const std::vector<ViewRect>& frames, bool captions) {
  auto loader = AdIconLoader::create();
  loader->setAccount("key", spot);
  for (const ViewRect& frame : frames) {
    auto icon = std::make_shared<AdIconView>(frame);
    if (captions)
      icon->setCaptionColor({255, 255, 255});
    else
      icon->setCaptionHidden(true);
    loader->addIconView(icon);
    stage.nav.addSubview(icon);
  }
  stage.loaders.push_back(std::move(loader));
}

// The grid of four 75-point icons across the top of the menu, captioned.
void addTopIconGrid(Stage& stage) {
  std::vector<ViewRect> frames;
  for (int i = 0; i < 4; ++i) frames.push_back({3.0f + 80.0f * static_cast<float>(i), 10, 75, 75});
  addIcons(stage, "200001", frames, true);
}

// The footer row: six 70-point icons 54 points apart, overlapping and running past both screen
// edges and below the bottom, captions hidden.
void addFooterIconRow(Stage& stage) {
  std::vector<ViewRect> frames;
  for (int i = 0; i < 6; ++i)
    frames.push_back({-9.0f + 54.0f * static_cast<float>(i), kScreenHeight - 50, 70, 70});
  addIcons(stage, "200002", frames, false);
}

// A screenshot of the game as the compose sheet gets it: 640 x 1136 pixels, sky over ground.
std::shared_ptr<const RgbaImage> screenshot() {
  auto image = std::make_shared<RgbaImage>(640, 1136);
  for (int y = 0; y < image->height(); ++y) {
    for (int x = 0; x < image->width(); ++x) {
      const auto shade = static_cast<uint8_t>(120 + y * 100 / image->height());
      image->set(x, y, y < 800 ? Rgba{90, shade, 230, 255} : Rgba{70, 140, 60, 255});
    }
  }
  return image;
}

const std::vector<PanelFrame>& frames() {
  static const std::vector<PanelFrame> table = {
      {"alert",
       [](Stage& stage) {
         addBanner(stage);
         addTopIconGrid(stage);
         auto alert = AlertView::create();
         alert->setTitle("Pelmira");
         alert->setMessage("请在AppStore上给个评价鼓励我们吧！Thank you for playing Pelmira every day.");
         alert->addButtonWithTitle("去评价");
         alert->addButtonWithTitle("以后不显示");
         alert->show();
       }},
      {"compose",
       [](Stage& stage) {
         Application::shared().installBackends(SystemBackends::desktop(
             stage.folder.path(), [] { return 1.7e9; }, [](const LocalNotification&) {}));
         auto sheet = ComposeViewController::forTwitter();
         sheet->setInitialText("我在Pelmira里打出了总伤害 12,345,678！一起来挑战吧 #Pelmira");
         sheet->addImage(screenshot());
         sheet->addUrl("https://pelmira.example/app");
         stage.nav.presentViewController(sheet, true);
       }},
      {"leaderboard",
       [](Stage& stage) {
         addBanner(stage);
         GameCenter& center = Application::shared().gameCenter();
         center.reportScore({"pelmira.total_damage", 123456789012}, nullptr);
         center.reportScore({"pelmira.highest_stage", 42}, nullptr);
         center.reportScore({"pelmira.gold_earned_weekly_WWW", 9007199254740993}, nullptr);
         stage.nav.presentViewController(std::make_shared<LeaderboardViewController>(), true);
       }},
      {"ranking",
       [](Stage&) {
         FriendRanking& ranking = Application::shared().friendRanking();
         ranking.setup({.appId = "app",
                        .appKey = "key",
                        .boards = {{"1", "总伤害", 1, "点", 0},
                                   {"2", "最高关卡", 1, "关", 0},
                                   {"3", "Fastest boss kill", 2, "seconds", 2}},
                        .invitation = "一起来玩吧"});
         ranking.sendScore("1", 98765432);
         ranking.sendScore("3", 12.5);
         ranking.presentRanking();
       }},
      {"offer_wall",
       [](Stage& stage) {
         addTopIconGrid(stage);
         OfferWall& wall = Application::shared().offerWall();
         wall.activate("300001", {});
         wall.present(stage.nav, "300001", nullptr);
       }},
      {"interstitial",
       [](Stage& stage) {
         // The lower icon grid, its loader paused.
         std::vector<ViewRect> grid;
         for (int i = 0; i < 4; ++i) grid.push_back({3.0f + 80.0f * static_cast<float>(i), 388, 75, 75});
         addIcons(stage, "200003", grid, true);
         stage.loaders.back()->pause();
         InterstitialAd& ad = Application::shared().interstitial();
         ad.registerIds("publisher", "media", "400001");
         ad.startSpot("400001");
         ad.showSpot("400001");
       }},
      {"dialog_ad",
       [](Stage& stage) {
         addBanner(stage);
         auto agent = DialogAdAgent::create("500001");
         agent->startLoading();
         agent->showDialog();
       }},
      {"reminder",
       [](Stage& stage) {
         addTopIconGrid(stage);
         addFooterIconRow(stage);
         LocalNotification reminder;
         reminder.alertBody = "加速力已经达到最大值了！！快回来继续冒险吧，你的伙伴们正在等你。";
         stage.overlay.showReminder(reminder);
       }},
  };
  return table;
}

// A plain game screen under the system views: sky, ground and a caption.
void buildGameScene(Scene& scene) {
  Node* sky = scene.addChild(Sprite::create("dot_white.png"));
  sky->setAnchorPoint({0, 0});
  sky->setScaleX(320);
  sky->setScaleY(kScreenHeight);
  sky->setColor({110, 170, 230});
  Node* ground = scene.addChild(Sprite::create("dot_white.png"), 1);
  ground->setAnchorPoint({0, 0});
  ground->setScaleX(320);
  ground->setScaleY(160);
  ground->setColor({80, 150, 70});
  Node* caption = scene.addChild(Label::create("第 12 关  总伤害 12,345", "Helvetica", 18), 2);
  caption->setPosition({160, 300});
}

class PanelWindowTest : public ::testing::TestWithParam<PanelFrame> {
 protected:
  PanelWindowTest() {
    folder.writeStandardPictures();
    Application& app = Application::shared();
    app.reset();
    app.installBackends(SystemBackends::recording());
    app.setScreenHeight(kScreenHeight);
    nav = std::make_shared<NavigationController>(std::make_shared<DirectorViewController>());
    window = Window::create(app.applicationFrame());
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
  }
  ~PanelWindowTest() override {
    Application::shared().reset();
    CallLog::shared().clear();
  }

  PictureFolder folder;
  std::shared_ptr<NavigationController> nav;
  std::shared_ptr<Window> window;
};

TEST_P(PanelWindowTest, WindowShowsWhatTheOffscreenRendererDraws) {
  WindowRenderer shownIn;
  if (const char* driver = std::getenv("PELMIRA_EXPECT_VIDEO_DRIVER")) {
    ASSERT_STREQ(SDL_GetCurrentVideoDriver(), driver);
  }
  const float scale = shownIn.scale();
  DirectorFixture fixture(folder, scale);
  buildGameScene(fixture.scene());
  SystemOverlay overlay([] { return 0.0; });
  Stage stage{*nav, overlay, folder, {}};
  GetParam().show(stage);
  overlay.sync();
  ASSERT_FALSE(overlay.items().empty());
  const DrawList list = fixture.drawList();

  RgbaImage shown;
  for (int frame = 0; frame < 3; ++frame) shown = shownIn.renderAndCapture(list);
  OffscreenRenderer offscreen({320, kScreenHeight}, scale);
  offscreen.render(list);
  const RgbaImage expected = offscreen.image();
  ASSERT_EQ(shown.width(), expected.width());
  ASSERT_EQ(shown.height(), expected.height());

  const int differing = countDifferingPixels(shown, expected);
  const int total = shown.width() * shown.height();
  if (const char* dir = std::getenv("PELMIRA_WINDOW_SHOT_DIR")) {
    const std::string base = std::string(dir) + "/panels-" + GetParam().name;
    shown.savePng(base + "-window.png");
    expected.savePng(base + "-offscreen.png");
    std::printf("panels %s in %s at scale %g: %d of %d pixels differ\n", GetParam().name,
                shownIn.backendName(), scale, differing, total);
  }
  if (shownIn.drawsInSoftware()) {
    EXPECT_EQ(differing, 0);
  } else {
    EXPECT_LT(differing, total / 200) << shownIn.backendName();
  }
}

// Each text as the font draws it fits the box it belongs to, so no text runs out of its panel,
// button or placeholder, or into the next line.
TEST_P(PanelWindowTest, EveryTextFitsItsBox) {
  DirectorFixture fixture(folder);
  SystemOverlay overlay([] { return 0.0; });
  Stage stage{*nav, overlay, folder, {}};
  GetParam().show(stage);
  overlay.sync();
  TextRasterizer rasterizer;
  constexpr int kPixelsPerPoint = 2;
  for (const OverlayItem& item : overlay.items()) {
    if (item.kind != OverlayItem::Kind::Text) continue;
    SurfacePtr picture =
        rasterizer.render(item.text, "Helvetica", item.fontSize * kPixelsPerPoint, {255, 255, 255});
    ASSERT_NE(picture, nullptr) << item.text;
    EXPECT_LE(static_cast<float>(picture->w) / kPixelsPerPoint, item.frame.width)
        << "\"" << item.text << "\" at " << item.fontSize << " points";
    EXPECT_LE(static_cast<float>(picture->h) / kPixelsPerPoint, item.frame.height + 2)
        << "\"" << item.text << "\" at " << item.fontSize << " points";
  }
}

// The compose sheet shows the screenshot itself across its picture box: sky and ground where the
// picture has them, the panel around it, at the window's usual scales.
TEST(ComposeSheetPicture, ShowsTheScreenshotsColoursInItsBox) {
  struct Sample {
    float across, down;  // where in the picture, as fractions of its width and height
    Rgba expected;
  };
  const std::vector<Sample> samples = {
      {0.5f, 0.25f, {90, 145, 230, 255}}, {0.1f, 0.6f, {90, 180, 230, 255}},
      {0.9f, 0.6f, {90, 180, 230, 255}},  {0.5f, 0.85f, {70, 140, 60, 255}},
      {0.05f, 0.95f, {70, 140, 60, 255}},
  };
  constexpr Rgba kPanel{245, 245, 245, 255};
  auto near = [](Rgba a, Rgba b) {
    return std::abs(a.r - b.r) <= 6 && std::abs(a.g - b.g) <= 6 && std::abs(a.b - b.b) <= 6;
  };
  for (int scale : {1, 2}) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    PictureFolder folder;
    folder.writeStandardPictures();
    Application& app = Application::shared();
    app.reset();
    app.installBackends(SystemBackends::recording());
    app.setScreenHeight(kScreenHeight);
    auto nav = std::make_shared<NavigationController>(std::make_shared<DirectorViewController>());
    auto window = Window::create(app.applicationFrame());
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    DirectorFixture fixture(folder, scale);
    SystemOverlay overlay([] { return 0.0; });
    auto sheet = ComposeViewController::forTwitter();
    sheet->setInitialText("12,345");
    sheet->addImage(screenshot());
    nav->presentViewController(sheet, false);
    overlay.sync();

    ViewRect box;
    for (const OverlayItem& item : overlay.items())
      if (item.kind == OverlayItem::Kind::Picture) box = item.frame;
    ASSERT_GT(box.width, 0);
    EXPECT_NEAR(box.width / box.height, 640.0f / 1136.0f, 0.01f);
    OffscreenRenderer offscreen({320, kScreenHeight}, scale);
    offscreen.render(fixture.drawList());
    const RgbaImage& shown = offscreen.image();
    auto at = [&](float x, float y) {
      return shown.at(static_cast<int>(x * scale), static_cast<int>(y * scale));
    };
    for (const Sample& sample : samples) {
      const Rgba pixel = at(box.x + sample.across * box.width, box.y + sample.down * box.height);
      EXPECT_TRUE(near(pixel, sample.expected)) << sample.across << ", " << sample.down << ": "
                                                << int{pixel.r} << " " << int{pixel.g} << " " << int{pixel.b};
    }
    EXPECT_EQ(at(box.x - 2, box.y + box.height / 2), kPanel);
    EXPECT_EQ(at(box.x + box.width + 2, box.y + box.height / 2), kPanel);
    app.reset();
    CallLog::shared().clear();
  }
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelWindowTest, ::testing::ValuesIn(frames()),
                         [](const ::testing::TestParamInfo<PanelFrame>& frame) {
                           return std::string(frame.param.name);
                         });

}  // namespace
}  // namespace pelmira
