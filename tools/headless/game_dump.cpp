/*
 * Gathers the game's current state into one JSON object for inspection. It looks up the running
 * screen through the director, writes the scene name and transition flag, then the shared
 * controller's and its progress's values, and lets the screen append its own fields last. A
 * missing director, scene or inspectable layer is not an error: the controller's fields are still
 * dumped.
 */
#include <optional>

#include "app/app_controller.h"
#include "app/screen_fields.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "tools/headless/dumps.h"

namespace pelmira::headless {
namespace {

// Keeps the key in the dump even when no date is set, with an empty Json as its value.
Json date(std::optional<double> d) {
  return d ? Json(*d) : Json();
}

// The layer of the running scene that describes its screen, if any.
const InspectableScreen* runningScreen() {
  const Director* director = Director::existing();
  const Scene* scene = director != nullptr ? director->runningScene() : nullptr;
  if (scene == nullptr) return nullptr;
  // Looks at direct children only and takes the first match, so a screen layer nested deeper would
  // not be found.
  for (const auto& child : scene->children()) {
    if (const auto* screen = dynamic_cast<const InspectableScreen*>(child.get())) return screen;
  }
  return nullptr;
}

// AppController's own fields and its progress's, by name, in the order they have always been dumped.
void appendAppController(Json& out) {
  const AppController& app = AppController::shared();
  const Progress& progress = app.progress();
  Json cnt = Json::array();
  Json lv = Json::array();
  // Slot k of both arrays belongs to the same kind index, counted from 0.
  for (int k = 0; k < kKindCount; ++k) {
    cnt.push(progress.getCnt(k));
    lv.push(progress.getLv(k));
  }
  out.set("init_kbn", progress.init_kbn())
      .set("disp_kbn", app.disp_kbn())
      .set("disp_w", app.disp_w())
      .set("disp_h", app.disp_h())
      .set("bgm_vol", progress.bgm_vol())
      .set("se_vol", progress.se_vol())
      .set("tap_cnt", progress.tap_cnt())
      .set("enemy_no", progress.enemy_no())
      .set("enemy_hp", Json(static_cast<long long>(progress.enemy_hp())))
      .set("all_damage", Json(static_cast<long long>(progress.all_damage())))
      .set("goald", Json(static_cast<long long>(progress.goald())))
      .set("bonus_cnt", progress.bonus_cnt())
      .set("lv", std::move(lv))
      .set("cnt", std::move(cnt))
      .set("ferver_cnt", progress.ferver_cnt())
      .set("ferver_date", date(progress.ferver_date()))
      .set("end_date", date(progress.end_date()))
      .set("sec_damage", Json(static_cast<long long>(progress.sec_damage())))
      .set("setumei_flg", app.setumei_flg())
      .set("tweet_date", date(progress.tweet_date()))
      .set("start_flg", app.start_flg())
      .set("review", progress.review())
      .set("feaver_time", progress.feaver_time())
      .set("banner_kbn", app.banner_kbn());
}

}  // namespace

Json dumpGame() {
  const InspectableScreen* screen = runningScreen();
  const Director* director = Director::existing();
  Json out = Json::object();
  // "none" covers three cases: no director, no running scene, or a scene without an inspectable
  // child.
  out.set("scene", screen != nullptr ? screen->screenName() : "none");
  out.set("transition", director != nullptr && director->isInTransition());
  appendAppController(out);
  if (screen != nullptr) screen->appendFields(out);
  return out;
}

}  // namespace pelmira::headless
