#include "platform/render/window_event_pump.h"

#include <utility>

namespace pelmira {

WindowEventPump::WindowEventPump(WindowEvents events, Size viewSize, SDL_Point windowSize)
    : events_(std::move(events)),
      view_(Letterbox::fit(viewSize, windowSize.x, windowSize.y)),
      windowSize_(windowSize) {}

bool WindowEventPump::pollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
  return !closed_;
}

void WindowEventPump::notify(const std::function<void()>& callback) {
  if (callback) callback();
}

void WindowEventPump::handle(const SDL_Event& event) {
  if (closed_) return;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // A finger also arrives as a made-up mouse press; it is delivered once, as the finger.
      if (event.button.which == SDL_TOUCH_MOUSEID || !events_.touchBegan) return;
      events_.touchBegan(
          Touch{view_.toPoints(static_cast<float>(event.button.x), static_cast<float>(event.button.y))});
      break;
    case SDL_FINGERDOWN:
      // Finger positions are fractions of the window.
      if (events_.touchBegan) {
        events_.touchBegan(Touch{view_.toPoints(event.tfinger.x * static_cast<float>(windowSize_.x),
                                                event.tfinger.y * static_cast<float>(windowSize_.y))});
      }
      break;
    case SDL_WINDOWEVENT:
      handleWindowEvent(event.window);
      break;
    case SDL_QUIT:
      close();
      break;
    default:
      break;
  }
}

void WindowEventPump::handleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      notify(events_.resignActive);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      notify(events_.becomeActive);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      if (inBackground_) return;
      inBackground_ = true;
      notify(events_.enterBackground);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      // Also sent when a maximised window is restored; only a return from minimising counts.
      if (!inBackground_) return;
      inBackground_ = false;
      notify(events_.enterForeground);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      close();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (event.data1 > 0 && event.data2 > 0) {
        windowSize_ = {event.data1, event.data2};
        view_ = Letterbox::fit(view_.points, event.data1, event.data2);
      }
      break;
    default:
      break;
  }
}

void WindowEventPump::close() {
  if (closed_) return;
  closed_ = true;
  // Closing is how a desktop player leaves: the progress is saved as on leaving the phone.
  if (!inBackground_) {
    inBackground_ = true;
    notify(events_.enterBackground);
  }
  notify(events_.terminate);
}

}  // namespace pelmira
