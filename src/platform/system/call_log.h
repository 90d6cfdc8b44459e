// The record of every sound and service call, in order, for the headless runner's `dump calls`.
// One shared record per process (main thread only); stand-ins append, the runner drains.
//
// Each call is {"op": NAME, ...arguments}. Frames are [x, y, width, height] in system view points
// (top left, y down); colours [r, g, b]; "id" numbers the objects of one kind from 1; "view" names a
// system view ("banner2", "icon_view5") or a view controller ("director", "navigation", "alert",
// "leaderboard", "ranking", "compose", "offer_wall", "interstitial", "dialog_ad").
//
// Application     "idle_timer" {disabled}  "badge" {value}  "open_url" {url}
//                 "schedule_notification" {fire_date, time_zone, body, sound, badge, delay}
//                 "cancel_all_notifications"  "log" {line}
// Window          "window_create" {frame}  "window_root" {view}  "window_make_key"
// Navigation      "navigation_bar_hidden" {hidden}  "present" {view, animated}
//                 "dismiss" {view, animated}  "add_subview" {view}
// Alert           "alert" {title, message, buttons}  (an empty title or message is null)
// Game Center     "gc_authenticate_handler"  "report_score" {leaderboard, value}
//                 "leaderboard_delegate" {set}
// Friend ranking  "ranking_setup" {app_id, app_key, boards: [{id, name, order, unit, decimals}],
//                 invitation, delegate, test_mode}  "ranking_score" {board, value}  "ranking_show"
// Compose sheet   "compose_create" {service}  "compose_text" {text}  "compose_image" {width, height}
//                 "compose_url" {url}
// Advertising objects made with a name (the field that holds them: "veskView2", "lumora_icon[3]")
// carry it as "name" in every record of theirs, "add_subview" included.
// Banner view     "banner_create" {id, frame}  "banner_logging" {id, enabled}
//                 "banner_account" {id, api_key, spot}  "banner_delegate" {id, set}  "banner_load" {id}
//                 "banner_hidden" {id, hidden}  "banner_pause" {id}  "banner_resume" {id}
// Icon loader     "icon_loader_create" {id}  "icon_loader_logging" {id, enabled}
//                 "icon_loader_attach" {id, view}  "icon_loader_account" {id, api_key, spot}
//                 "icon_loader_delegate" {id, set}  "icon_loader_load" {id}  "icon_loader_pause" {id}
//                 "icon_loader_resume" {id}
// Icon view       "icon_view_create" {id, frame}  "icon_view_caption_hidden" {id, hidden}
//                 "icon_view_caption_color" {id, color}  "icon_view_hidden" {id, hidden}
// Offer wall      "offer_wall_activate" {site, custom_view, icon, popup}  "offer_wall_show" {site, delegate}
// Interstitial    "interstitial_register" {publisher, media, spot}  "interstitial_start" {spot}
//                 "interstitial_skip_count" {spot, count}  "interstitial_show" {spot}
// Dialog ad       "dialog_ad_create" {id, media}  "dialog_ad_load" {id}  "dialog_ad_loaded" {id, loaded}
//                 "dialog_ad_show" {id}
// Sound           "effect", "music", "stop_music", "music_volume", "effects_volume", "preload_effect",
//                 "preload_music" (the sound engine's own record)
//
// Inputs (lifecycle events, touches, alert answers, close buttons) are not calls and are not recorded;
// what they lead the game to call is.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/system/json.h"

namespace pelmira {

class CallLog {
 public:
  static CallLog& shared();

  // Appends {"op": op, ...args}; args must be a JSON object (or null for none).
  void record(const std::string& op, Json args = Json::object());
  // Returns every call since the last drain and forgets them.
  std::vector<Json> drain();
  const std::vector<Json>& calls() const { return calls_; }
  // Forgets the calls and restarts the object numbering.
  void clear() {
    calls_.clear();
    nextIds_.clear();
  }
  // Numbers the stand-in objects of one kind 1, 2, 3, ... so that records can name them ("id").
  int nextId(const std::string& kind) { return ++nextIds_[kind]; }
  // Keeps the calls; the next object of every kind is number 1 again (a new process).
  void restartNumbering() { nextIds_.clear(); }

 private:
  std::vector<Json> calls_;
  std::map<std::string, int> nextIds_;
};

}  // namespace pelmira
