// The two reminders scheduled on entering the background once a battle screen exists: one more hit
// wins, and the acceleration stock is full. Nothing cancels them until the next launch.
#include <utility>

#include "app/app_controller.h"
#include "app/reminder_delays.h"
#include "platform/services/local_notification.h"
#include "platform/shell/application.h"
#include "platform/system/clock.h"

namespace pelmira {
namespace {

constexpr const char* kOneMoreHitText = "还差一击就能胜利了！！快点启动游戏来补刀吧！！";
constexpr const char* kStockFullText = "加速力已经达到最大值了！！快点启动游戏加速伤害吧！！";
constexpr int kFullStock = 5;

}  // namespace

void AppController::scheduleReminders() {
  const Progress& p = progress_;
  if (p.sec_damage() > 0) {
    setLocalTuti(kOneMoreHitText, reminder_delays::oneMoreHit(p.enemy_hp(), p.sec_damage()));
  }
  if (p.ferver_cnt() != kFullStock) {
    const double now = Clock::shared().wallClock();
    const double elapsed = now - p.ferver_date().value_or(now);  // no date: the period starts now
    setLocalTuti(kStockFullText, reminder_delays::stockFull(p.ferver_cnt(), p.feaver_time(), elapsed));
  }
}

void AppController::setLocalTuti(const std::string& text, double time) {
  LocalNotification reminder;
  reminder.timeZone = LocalNotification::kDefaultTimeZone;
  reminder.fireDate = Clock::shared().wallClock() + time;  // a delay of 0 or less has already passed
  reminder.alertBody = text;
  reminder.soundName.clear();  // silent
  reminder.badgeNumber = 1;
  Application::shared().scheduleLocalNotification(reminder, time);
}

}  // namespace pelmira
