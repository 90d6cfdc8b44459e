#include "platform/render/window_event_pump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelmira {
namespace {

SDL_Event mouseDown(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}
SDL_Event fingerDown(float x, float y) {
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
SDL_Event windowEvent(Uint8 kind) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = kind;
  return e;
}
SDL_Event quit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  return e;
}

class WindowEventPumpTest : public ::testing::Test {
 protected:
  WindowEventPump pump{events(), {320, 568}, 2};
  std::vector<std::string> seen;

 private:
  WindowEvents events() {
    auto note = [this](const char* what) { return [this, what] { seen.push_back(what); }; };
    return {[this](const Touch& t) {
              seen.push_back("touch " + std::to_string(int(t.locationInView.x)) + "," +
                             std::to_string(int(t.locationInView.y)));
            },
            note("resign"),
            note("active"),
            note("background"),
            note("foreground"),
            note("terminate")};
  }
};

TEST_F(WindowEventPumpTest, TranslatesWindowEventsIntoTheApplicationsEvents) {
  struct Case {
    const char* what;
    std::vector<SDL_Event> events;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"mouse press in window pixels at scale 2", {mouseDown(200, 300)}, {"touch 100,150"}},
      {"finger at fractions of the window", {fingerDown(0.5f, 0.25f)}, {"touch 160,142"}},
      {"a finger's made-up mouse press is not a second touch",
       {fingerDown(0.5f, 0.5f), mouseDown(320, 568, SDL_TOUCH_MOUSEID)},
       {"touch 160,284"}},
      {"focus",
       {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
       {"resign", "active"}},
      {"minimise and restore",
       {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_MINIMIZED),
        windowEvent(SDL_WINDOWEVENT_RESTORED), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
       {"resign", "background", "foreground", "active"}},
      {"restoring a window that was not minimised is not a return",
       {windowEvent(SDL_WINDOWEVENT_RESTORED)},
       {}},
  };
  for (const Case& c : cases) {
    seen.clear();
    for (const SDL_Event& e : c.events) pump.handle(e);
    EXPECT_EQ(seen, c.expected) << c.what;
  }
  EXPECT_FALSE(pump.isClosed());
}

TEST_F(WindowEventPumpTest, ClosingEntersTheBackgroundThenTerminatesOnce) {
  pump.handle(windowEvent(SDL_WINDOWEVENT_CLOSE));
  pump.handle(quit());
  pump.handle(mouseDown(10, 10));
  EXPECT_EQ(seen, (std::vector<std::string>{"background", "terminate"}));
  EXPECT_TRUE(pump.isClosed());
}

TEST_F(WindowEventPumpTest, ClosingAMinimisedWindowDoesNotEnterTheBackgroundTwice) {
  pump.handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
  pump.handle(quit());
  EXPECT_EQ(seen, (std::vector<std::string>{"background", "terminate"}));
}

TEST(WindowEventPumpQueueTest, PollsSdlsQueueAndSkipsUnsetCallbacks) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  int touches = 0;
  WindowEvents events;
  events.touchBegan = [&](const Touch&) { ++touches; };
  WindowEventPump pump(events, {320, 480}, 1);
  SDL_Event press = mouseDown(5, 5);
  SDL_Event lost = windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  SDL_PushEvent(&press);
  SDL_PushEvent(&lost);
  EXPECT_TRUE(pump.pollEvents());
  EXPECT_EQ(touches, 1);
  SDL_Event bye = quit();
  SDL_PushEvent(&bye);
  EXPECT_FALSE(pump.pollEvents());
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace pelmira
