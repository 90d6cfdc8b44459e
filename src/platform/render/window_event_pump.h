// Turns the window's SDL events into the application's: touches and lifecycle changes.
// Main thread only.
#pragma once

#include <SDL.h>

#include <functional>

#include "platform/engine/geometry.h"
#include "platform/engine/touch.h"
#include "platform/render/letterbox.h"

namespace pelmira {

// What the window reports. Unset callbacks are skipped.
struct WindowEvents {
  // A mouse button or a finger went down; the location is in view points (top left, y down),
  // through the letterbox the window draws the view in.
  std::function<void(const Touch&)> touchBegan;
  std::function<void()> resignActive;     // focus lost
  std::function<void()> becomeActive;     // focus gained
  std::function<void()> enterBackground;  // minimised, or about to close
  std::function<void()> enterForeground;  // restored after minimising
  std::function<void()> terminate;        // closed, after enterBackground
};

class WindowEventPump {
 public:
  // `viewSize`: the window's view in points; `windowSize`: the window's size in SDL's window
  // coordinates (those of mouse events), followed as the window is resized.
  WindowEventPump(WindowEvents events, Size viewSize, SDL_Point windowSize);

  // Handles every pending SDL event. False once the window has been closed.
  bool pollEvents();
  void handle(const SDL_Event& event);
  bool isClosed() const { return closed_; }
  bool isInBackground() const { return inBackground_; }
  const Letterbox& view() const { return view_; }

 private:
  void handleWindowEvent(const SDL_WindowEvent& event);
  void close();
  static void notify(const std::function<void()>& callback);

  WindowEvents events_;
  Letterbox view_;
  SDL_Point windowSize_;
  bool inBackground_ = false;
  bool closed_ = false;
};

}  // namespace pelmira
