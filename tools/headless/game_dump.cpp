#include <optional>

#include "app/app_controller.h"
#include "app/screen_fields.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "tools/headless/dumps.h"

namespace pelmira::headless {
namespace {

Json date(std::optional<double> d) {
  return d ? Json(*d) : Json();
}

// The layer of the running scene that describes its screen, if any.
const InspectableScreen* runningScreen() {
  const Director* director = Director::existing();
  const Scene* scene = director != nullptr ? director->runningScene() : nullptr;
  if (scene == nullptr) return nullptr;
  for (const auto& child : scene->children()) {
    if (const auto* screen = dynamic_cast<const InspectableScreen*>(child.get())) return screen;
  }
  return nullptr;
}

void appendAppController(Json& out) {
  const AppController& app = AppController::shared();
  Json cnt = Json::array();
  Json lv = Json::array();
  for (int k = 0; k < kKindCount; ++k) {
    cnt.push(app.getCnt(k));
    lv.push(app.getLv(k));
  }
  out.set("init_kbn", app.init_kbn())
      .set("disp_kbn", app.disp_kbn())
      .set("disp_w", app.disp_w())
      .set("disp_h", app.disp_h())
      .set("bgm_vol", app.bgm_vol())
      .set("se_vol", app.se_vol())
      .set("tap_cnt", app.tap_cnt())
      .set("enemy_no", app.enemy_no())
      .set("enemy_hp", Json(static_cast<long long>(app.enemy_hp())))
      .set("all_damage", Json(static_cast<long long>(app.all_damage())))
      .set("goald", Json(static_cast<long long>(app.goald())))
      .set("bonus_cnt", app.bonus_cnt())
      .set("lv", std::move(lv))
      .set("cnt", std::move(cnt))
      .set("ferver_cnt", app.ferver_cnt())
      .set("ferver_date", date(app.ferver_date()))
      .set("end_date", date(app.end_date()))
      .set("sec_damage", Json(static_cast<long long>(app.sec_damage())))
      .set("setumei_flg", app.setumei_flg())
      .set("tweet_date", date(app.tweet_date()))
      .set("start_flg", app.start_flg())
      .set("review", app.review())
      .set("feaver_time", app.feaver_time())
      .set("banner_kbn", app.banner_kbn());
}

}  // namespace

Json dumpGame() {
  const InspectableScreen* screen = runningScreen();
  const Director* director = Director::existing();
  Json out = Json::object();
  out.set("scene", screen != nullptr ? screen->screenName() : "none");
  out.set("transition", director != nullptr && director->isInTransition());
  appendAppController(out);
  if (screen != nullptr) screen->appendFields(out);
  return out;
}

}  // namespace pelmira::headless
