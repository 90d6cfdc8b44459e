// The application delegate and the game's long-lived model: every value that outlives a battle
// screen (most of them saved in the user-defaults store), the screen metrics, the launch and the
// lifecycle handlers, and the node-building helpers every screen uses.
//
// One shared instance for the whole process (AppController::shared()); resetShared() drops it as a
// killed process would (the headless runner's relaunch, tests). Main thread only.
//
// Properties: a getter named after the property and a setter "set" + the name with its first
// letter in capitals (goald() / setGoald(v), tap_cnt() / setTap_cnt(v)). Amounts are signed 64-bit;
// dates are seconds since the epoch, std::nullopt meaning no date.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/geometry.h"
#include "platform/services/alert_view.h"
#include "platform/services/friend_ranking.h"
#include "platform/services/game_center.h"
#include "platform/services/service_delegate.h"
#include "progress/unit_kinds.h"

namespace pelmira {

class AdBannerView;
class AdIconLoader;
class AdIconView;
class Application;
class DialogAdAgent;
class Director;
class DirectorViewController;
class Label;
class Layer;
class NavigationController;
class RepeatingTimer;
class Sprite;
class RgbaImage;
class UserDefaults;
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

  // --- Saved state -----------------------------------------------------------------------------
  // Writes the whole saved set (counts, levels, taps, damage, coins, enemy, hit points, stock and
  // its date, the time now as "key_end_date", chests, volumes) and synchronizes. end_date is kept.
  void dataSave();

  // Per-kind arrays, kind index k = 0..5 (not checked: callers pass 0..5). setLv's second
  // argument is a level although it is named `cnt`.
  int getLv(int k) const { return korvel_kbn_lv_[k]; }
  void setLv(int k, int cnt) { korvel_kbn_lv_[k] = cnt; }
  int getCnt(int k) const { return korvel_kbn_cnt_[k]; }
  void setCnt(int k, int cnt) { korvel_kbn_cnt_[k] = cnt; }

  // --- Node-building helpers ---------------------------------------------------------------------
  // Each makes one new node, adds it to `layer` at z order `wz` and returns it; the layer owns it.
  // The first argument is the caller's variable for the node and is never read. `name` (optional)
  // becomes the node's name, the field that holds it ("bg", "menu_bg[6]"), shown by inspection dumps.
  // Points and sizes in points; colours as 8-bit channels.
  //
  // A sprite of the whole picture `file`, at `point`.
  Sprite* setSp(Sprite* ignored, const std::string& file, Point point, int wz, Layer* layer,
                std::string name = {});
  // A sprite showing only `rect` of the picture (points from its top-left corner).
  Sprite* setSp(Sprite* ignored, const std::string& file, Point point, Rect rect, int wz, Layer* layer,
                std::string name = {});
  // A text label in "Helvetica" at font size `size`, in `color`.
  Label* setLbl(Label* ignored, const std::string& str, Point point, int size, Color3 color, int wz,
                Layer* layer, std::string name = {});
  // A solid box: "dot_white.png" scaled to `size` (width, height) and tinted `color`.
  Sprite* setTexBox(Sprite* ignored, Point point, Size size, Color3 color, int wz, Layer* layer,
                    std::string name = {});

  // --- Properties ------------------------------------------------------------------------------
  const std::shared_ptr<Window>& window() const { return window_; }
  void setWindow(std::shared_ptr<Window> window);
  NavigationController* navController() const { return navController_.get(); }
  Director* director() const { return director_; }

  int init_kbn() const { return init_kbn_; }
  void setInit_kbn(int v) { init_kbn_ = v; }
  int disp_kbn() const { return disp_kbn_; }  // 0: 320 x 480, 1: 320 x 568
  void setDisp_kbn(int v) { disp_kbn_ = v; }
  int disp_w() const { return disp_w_; }  // points
  void setDisp_w(int v) { disp_w_ = v; }
  int disp_h() const { return disp_h_; }  // points
  void setDisp_h(int v) { disp_h_ = v; }
  // The shared store once launched (null before); it outlives the calls made through it.
  UserDefaults* defaults() const { return defaults_; }
  void setDefaults(UserDefaults* defaults) { defaults_ = defaults; }
  float bgm_vol() const { return bgm_vol_; }  // 0.5 on, 0 off
  void setBgm_vol(float v) { bgm_vol_ = v; }
  float se_vol() const { return se_vol_; }
  void setSe_vol(float v) { se_vol_ = v; }
  int tap_cnt() const { return tap_cnt_; }
  void setTap_cnt(int v) { tap_cnt_ = v; }
  int enemy_no() const { return enemy_no_; }  // 1..16
  void setEnemy_no(int v) { enemy_no_ = v; }
  int64_t enemy_hp() const { return enemy_hp_; }
  void setEnemy_hp(int64_t v) { enemy_hp_ = v; }
  int64_t all_damage() const { return all_damage_; }
  void setAll_damage(int64_t v) { all_damage_ = v; }
  int64_t goald() const { return goald_; }  // coins
  void setGoald(int64_t v) { goald_ = v; }
  int bonus_cnt() const { return bonus_cnt_; }
  void setBonus_cnt(int v) { bonus_cnt_ = v; }
  int ferver_cnt() const { return ferver_cnt_; }  // acceleration stock
  void setFerver_cnt(int v) { ferver_cnt_ = v; }
  std::optional<double> ferver_date() const { return ferver_date_; }
  void setFerver_date(std::optional<double> v) { ferver_date_ = v; }
  std::optional<double> end_date() const { return end_date_; }
  void setEnd_date(std::optional<double> v) { end_date_ = v; }
  int64_t sec_damage() const { return sec_damage_; }  // damage per second while away
  void setSec_damage(int64_t v) { sec_damage_ = v; }
  bool setumei_flg() const { return setumei_flg_; }  // the battle screen shows the help picture
  void setSetumei_flg(bool v) { setumei_flg_ = v; }
  std::optional<double> tweet_date() const { return tweet_date_; }
  void setTweet_date(std::optional<double> v) { tweet_date_ = v; }
  bool start_flg() const { return start_flg_; }  // a battle screen has been built in this process
  void setStart_flg(bool v) { start_flg_ = v; }
  int feaver_time() const { return feaver_time_; }  // minutes per acceleration stock
  void setFeaver_time(int v) { feaver_time_ = v; }

  // "key_review" as read at launch (1: do not ask for a review again). Not a property; read-only
  // here for the launch counter and inspection.
  int review() const { return review_; }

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
  void writeFirstLaunchValuesIfDue();
  void reloadAndMigrate();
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
  int init_kbn_ = 0;
  int disp_kbn_ = 0;
  int disp_w_ = 0;
  int disp_h_ = 0;
  UserDefaults* defaults_ = nullptr;
  float bgm_vol_ = 0.0f;
  float se_vol_ = 0.0f;
  int tap_cnt_ = 0;
  int enemy_no_ = 0;
  int64_t enemy_hp_ = 0;
  int64_t all_damage_ = 0;
  int64_t goald_ = 0;
  int bonus_cnt_ = 0;
  std::array<int, kKindCount> korvel_kbn_lv_{};
  std::array<int, kKindCount> korvel_kbn_cnt_{};
  int ferver_cnt_ = 0;
  std::optional<double> ferver_date_;
  std::optional<double> end_date_;
  int64_t sec_damage_ = 0;
  bool setumei_flg_ = false;
  std::optional<double> tweet_date_;
  bool start_flg_ = false;
  int review_ = 0;
  int feaver_time_ = 0;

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
