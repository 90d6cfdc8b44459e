// The application delegate: the launch and the lifecycle handlers, the screen metrics, the service
// bridges and the advertising. It owns the player's progress (progress()), the one set of saved
// game values, and hands it on to each battle screen.
//
// One shared instance for the whole process (AppController::shared()); resetShared() drops it as a
// killed process would (the headless runner's relaunch, tests). Main thread only.
//
// Properties: a getter named after the property and a setter "set" + the name with its first
// letter in capitals (disp_w() / setDisp_w(v)).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/alert_view.h"
#include "platform/services/friend_ranking.h"
#include "platform/services/game_center.h"
#include "platform/services/service_delegate.h"
#include "progress/progress.h"

namespace pelmira {

class AdBannerView;
class AdIconLoader;
class AdIconView;
class Application;
class DialogAdAgent;
class Director;
class DirectorViewController;
class NavigationController;
class RepeatingTimer;
class RgbaImage;
class Window;

// The delegate of the review prompt, the leaderboard view, the advertising objects and the friend
// ranking; it answers only the first two.
class AppController final : public AlertViewDelegate,
                            public LeaderboardViewControllerDelegate,
                            public ServiceDelegate {
 public:
  static AppController& shared();
  // Destroys the shared instance; the next shared() makes a fresh one with every field 0 / no object.
  static void resetShared();

  static constexpr int kFooterIconCount = 6;  // icon views of one footer row

  AppController();
  ~AppController() override;
  AppController(const AppController&) = delete;
  AppController& operator=(const AppController&) = delete;

  // --- Launch and lifecycle (the application loop calls these) --------------------------------
  // The launch: window, engine, splash, sounds, screen metrics, saved state, volumes, seed, then
  // the service set-ups. Returns true.
  bool didFinishLaunching(Application& application);
  // Portrait (1) and portrait upside down (2) only.
  bool shouldAutorotateToInterfaceOrientation(int orientation) const;
  void applicationWillResignActive(Application& application);
  void applicationDidBecomeActive(Application& application);
  void applicationDidEnterBackground(Application& application);
  void applicationWillEnterForeground(Application& application);
  void applicationWillTerminate(Application& application);
  void applicationDidReceiveMemoryWarning(Application& application);
  void applicationSignificantTimeChange(Application& application);

  // --- Saved progress --------------------------------------------------------------------------
  // The one set of saved game values, loaded at launch and by each battle screen.
  Progress& progress() { return progress_; }
  const Progress& progress() const { return progress_; }

  // --- Properties ------------------------------------------------------------------------------
  const std::shared_ptr<Window>& window() const { return window_; }
  void setWindow(std::shared_ptr<Window> window);
  NavigationController* navController() const { return navController_.get(); }
  Director* director() const { return director_; }

  int disp_kbn() const { return disp_kbn_; }  // 0: 320 x 480, 1: 320 x 568
  void setDisp_kbn(int v) { disp_kbn_ = v; }
  int disp_w() const { return disp_w_; }  // points
  void setDisp_w(int v) { disp_w_ = v; }
  int disp_h() const { return disp_h_; }  // points
  void setDisp_h(int v) { disp_h_ = v; }
  bool setumei_flg() const { return setumei_flg_; }  // the battle screen shows the help picture
  void setSetumei_flg(bool v) { setumei_flg_ = v; }
  bool start_flg() const { return start_flg_; }  // a battle screen has been built in this process
  void setStart_flg(bool v) { start_flg_ = v; }

  // --- Service bridges ---------------------------------------------------------------------------
  // Platform failures are never looked at: each bridge hands its values on and goes on. Before the
  // launch has made an object (a battle screen built by a test), calls on it do nothing.
  //
  // The review prompt (alert): "帮助", "以后不显示", "算了".
  void showReview();
  // The prompt's answer: 0 saves "key_review" 1 and opens the store review page, 1 only saves, any
  // other index does nothing. review() is not changed.
  void alertViewClickedButtonAtIndex(AlertView& alert, int64_t buttonIndex) override;
  // Schedules one silent reminder with badge 1, `time` seconds from now (also when 0 or less).
  void setLocalTuti(const std::string& text, double time);
  // Reports the three scores to Game Center and presents the leaderboard view.
  void showGameCenter();
  void leaderboardViewControllerDidFinish(LeaderboardViewController& view) override;
  // Sends the three scores to the friend ranking, presents its screen and resumes the engine.
  void showTwitterRank();
  // The running scene drawn off screen over opaque black, at the window's size in whole points.
  std::shared_ptr<const RgbaImage> takeGrabScreenImage();
  // Presents the tweet sheet with `text`, the link `url` and the picture `img`.
  void twitter(const std::string& text, const std::string& url, std::shared_ptr<const RgbaImage> img);
  // True when the daily tweet reward is due (the last one lies on an earlier calendar day).
  bool getTweetCoin();
  // Sound on (both volumes 0.5) or off (0), saved at once.
  void volChange();

  // --- Advertising ---------------------------------------------------------------------------------
  // One step of the footer ad rotation: row A, banner 2, row B, banner 1; true while an icon row
  // is on show.
  bool showFutterBanner();
  // Shows (and resumes) or hides (and pauses) the top menu icon grid; nothing on the 480 screen.
  void showBanner(bool show);
  // The same for the lower menu icon grid.
  void showBanner2(bool show);
  // Presents the offer wall.
  void showPivlor();
  // One tick of the dialog advertisement wait (the 1 s system timer of the launch counter).
  void endSplashScreenWhenNeeded(RepeatingTimer& timer);

  // The placements, for inspection: null before the launch, and the top grid's views stay null on
  // the 480 screen, which has no top grid.
  const std::shared_ptr<AdBannerView>& veskView() const { return veskView_; }
  void setVeskView(std::shared_ptr<AdBannerView> view);
  const std::shared_ptr<AdBannerView>& veskView2() const { return veskView2_; }
  void setVeskView2(std::shared_ptr<AdBannerView> view);
  const std::shared_ptr<AdIconLoader>& lumora_loder() const { return lumora_loder_; }
  const std::array<std::shared_ptr<AdIconView>, kFooterIconCount>& lumora_icon() const {
    return lumora_icon_;
  }
  const std::shared_ptr<AdIconLoader>& ralto_loder() const { return ralto_loder_; }
  const std::array<std::shared_ptr<AdIconView>, kFooterIconCount>& ralto_icon() const { return ralto_icon_; }
  const std::shared_ptr<AdIconLoader>& ralto_iconLoader() const { return ralto_iconLoader_; }
  const std::shared_ptr<AdIconLoader>& ralto_iconLoader2() const { return ralto_iconLoader2_; }
  // The menu icon grids' views 1..8 (ralto_iconView, ralto_iconView2 .. ralto_iconView8).
  std::shared_ptr<AdIconView> menuIconView(int number) const;
  // Footer rotation state 0..3 (4 only before the first step).
  int banner_kbn() const { return banner_kbn_; }
  void setBanner_kbn(int v) { banner_kbn_ = v; }
  // The friend-ranking boards made at launch.
  const std::vector<RankingBoard>& t_boards() const { return t_boards_; }

 private:
  // Launch steps, in their order.
  void createWindow(Application& application);
  void setUpEngine();
  void presentSplash();
  void showWindow();
  void preloadSounds();
  void measureScreen(Application& application);
  void clearReminders(Application& application);
  void applyVolumes();
  void seedRandom();
  // The advertising placements in their order; returns the dialog advertisement agent, loading.
  std::shared_ptr<DialogAdAgent> setUpAdvertising();
  void createBannerViews();
  void createFooterIconRows();
  void takeFirstRotationStep();
  void createMenuIconGrids();
  void activateOfferWall();
  void registerInterstitial();
  std::shared_ptr<DialogAdAgent> startDialogAgent();
  // "key_play_cnt" + 1: the review prompt, the dialog advertisement wait or nothing.
  void countLaunch(std::shared_ptr<DialogAdAgent> agent);
  void startDialogWait(std::shared_ptr<DialogAdAgent> agent);
  void setUpFriendRanking();
  void authenticateLocalPlayer();
  // Entering the background once a battle screen exists: the one-more-hit and stock-full reminders.
  void scheduleReminders();

  // The navigation controller's visible view is the engine's (no system view presented over it).
  bool directorIsVisible() const;

  std::shared_ptr<Window> window_;
  std::shared_ptr<NavigationController> navController_;
  std::shared_ptr<DirectorViewController> directorView_;
  Director* director_ = nullptr;
  int disp_kbn_ = 0;
  int disp_w_ = 0;
  int disp_h_ = 0;
  Progress progress_;
  bool setumei_flg_ = false;
  bool start_flg_ = false;

  // Advertising placements, made at launch and kept for the run.
  std::shared_ptr<AdBannerView> veskView_;
  std::shared_ptr<AdBannerView> veskView2_;
  std::shared_ptr<AdIconLoader> lumora_loder_;
  std::array<std::shared_ptr<AdIconView>, kFooterIconCount> lumora_icon_;
  std::shared_ptr<AdIconLoader> ralto_loder_;
  std::array<std::shared_ptr<AdIconView>, kFooterIconCount> ralto_icon_;
  std::shared_ptr<AdIconLoader> ralto_iconLoader_;
  std::shared_ptr<AdIconView> ralto_iconView_;
  std::shared_ptr<AdIconView> ralto_iconView2_;
  std::shared_ptr<AdIconView> ralto_iconView3_;
  std::shared_ptr<AdIconView> ralto_iconView4_;
  std::shared_ptr<AdIconLoader> ralto_iconLoader2_;
  std::shared_ptr<AdIconView> ralto_iconView5_;
  std::shared_ptr<AdIconView> ralto_iconView6_;
  std::shared_ptr<AdIconView> ralto_iconView7_;
  std::shared_ptr<AdIconView> ralto_iconView8_;
  int banner_kbn_ = 0;
  std::vector<RankingBoard> t_boards_;
  // The dialog advertisement wait's timer, held weakly only so that teardown can stop it.
  std::weak_ptr<RepeatingTimer> dialogWait_;
};

}  // namespace pelmira
