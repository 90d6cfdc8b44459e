/*
 * Feeds hand-built SDL events to a WindowEventPump and records which application callbacks they
 * cause. Mouse positions arrive in window pixels and finger positions as fractions of the window,
 * and both must come out as view points. The pump keeps state between events, such as the window's
 * size and whether it is minimised or closed, so the order of events matters within a test. The
 * last test goes through SDL's own queue with pollEvents instead of calling handle.
 */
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
  // The 640 x 1136 window shows the 320 x 568 view at 2 pixels per point. The callbacks reach
  // `seen` through `this`, and `seen` is constructed after the pump, so none of them may run while
  // the pump is being built.
  WindowEventPump pump{events(), {320, 568}, {640, 1136}};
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
  // At 2 pixels per point the press at (200, 300) becomes (100, 150). The finger at (0.5, 0.25) is
  // pixel (320, 284), which is point (160, 142). SDL can also make a mouse press out of a finger,
  // marked SDL_TOUCH_MOUSEID, and counting it would report one touch twice.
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
    // Only the record is cleared, while the pump carries over from case to case. The minimise case
    // therefore has to end restored, or the lone restore in the last case would count as a return.
    seen.clear();
    for (const SDL_Event& e : c.events) pump.handle(e);
    EXPECT_EQ(seen, c.expected) << c.what;
  }
  EXPECT_FALSE(pump.isClosed());
}

TEST_F(WindowEventPumpTest, ClosingEntersTheBackgroundThenTerminatesOnce) {
  pump.handle(windowEvent(SDL_WINDOWEVENT_CLOSE));
  // SDL follows the closing of the last window with SDL_QUIT, so both events reach the pump. The
  // second must add nothing, and neither may a press that comes after closing.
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

SDL_Event resized(int width, int height) {
  SDL_Event e = windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
  e.window.data1 = width;
  e.window.data2 = height;
  return e;
}

// A window made 700 x 1080 shows the 568-point view at 1080 / 568 = 1.9014 pixels per point,
// 45 pixels of black on its left. The box [100, 150] x [200, 260] (view points, edges included)
// spans the pixel columns 235.14 to 330.21 and rows 380.28 to 494.37: the first and last pixel
// inside it and the ones just outside, by mouse and by finger.
TEST(WindowEventPumpLetterboxTest, TapsAtTheEdgesOfATouchBoxAtAFractionalScale) {
  std::vector<Point> touches;
  WindowEvents events;
  events.touchBegan = [&](const Touch& t) { touches.push_back(t.locationInView); };
  WindowEventPump pump(events, {320, 568}, {608, 1080});
  // The pump starts at 608 x 1080 and learns the new size from this event alone. Column 236 then
  // maps to (236 - 45) / 1.9014 = 100.45, inside the box, and column 235 to 99.93, outside.
  pump.handle(resized(700, 1080));
  const auto inBox = [](Point p) { return p.x >= 100 && p.x <= 150 && p.y >= 200 && p.y <= 260; };
  struct Case {
    const char* edge;
    int x, y;
    bool inside;
  };
  const std::vector<Case> cases = {
      {"left, first inside", 236, 420, true},  {"left, outside", 235, 420, false},
      {"right, last inside", 330, 420, true},  {"right, outside", 331, 420, false},
      {"top, first inside", 280, 381, true},   {"top, outside", 280, 380, false},
      {"bottom, last inside", 280, 494, true}, {"bottom, outside", 280, 495, false},
  };
  for (const Case& c : cases) {
    touches.clear();
    pump.handle(mouseDown(c.x, c.y));
    // The fractions are of the whole 700 x 1080 window, black bars included, so the finger names
    // the same pixel as the mouse press and both must agree.
    pump.handle(fingerDown(static_cast<float>(c.x) / 700.0f, static_cast<float>(c.y) / 1080.0f));
    ASSERT_EQ(touches.size(), 2u) << c.edge;
    for (const Point& p : touches) {
      EXPECT_EQ(inBox(p), c.inside) << c.edge << ": (" << c.x << ", " << c.y << ") became (" << p.x << ", "
                                    << p.y << ")";
    }
  }
}

TEST(WindowEventPumpQueueTest, PollsSdlsQueueAndSkipsUnsetCallbacks) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  int touches = 0;
  WindowEvents events;
  events.touchBegan = [&](const Touch&) { ++touches; };
  WindowEventPump pump(events, {320, 480}, {320, 480});
  SDL_Event press = mouseDown(5, 5);
  SDL_Event lost = windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  SDL_PushEvent(&press);
  SDL_PushEvent(&lost);
  // The result says whether the window is still open: true after the press and the lost focus,
  // false once the quit has been taken from the queue. One call handles both queued events.
  EXPECT_TRUE(pump.pollEvents());
  EXPECT_EQ(touches, 1);
  SDL_Event bye = quit();
  SDL_PushEvent(&bye);
  EXPECT_FALSE(pump.pollEvents());
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace pelmira
