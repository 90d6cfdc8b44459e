// The desktop window: 320 points wide and 480 or 568 high, titled "Pelmira", drawn with SDL's
// best renderer at an integer scale, presented with vsync. Main thread only.
#pragma once

#include "platform/engine/renderer.h"
#include "platform/render/draw_list_painter.h"
#include "platform/render/rgba_image.h"
#include "platform/render/sdl_handles.h"

namespace pelmira {

struct WindowSettings {
  int screenHeight = 568;  // points: 480 or 568
  int scale = 0;           // pixels per point; 0 picks the largest that fits the display
  bool vsync = true;
};

class WindowRenderer : public Renderer {
 public:
  // Opens the window. Throws std::invalid_argument for a height other than 480 or 568 and
  // std::runtime_error when SDL cannot open it.
  explicit WindowRenderer(WindowSettings settings = {});
  ~WindowRenderer() override;
  WindowRenderer(const WindowRenderer&) = delete;
  WindowRenderer& operator=(const WindowRenderer&) = delete;

  // Draws the list and shows it.
  void render(const DrawList& list) override;
  // Draws the list, reads the window's pixels back, then shows it (a screenshot of the window).
  RgbaImage renderAndCapture(const DrawList& list);

  int scale() const { return painter_->scale(); }
  Size sizeInPoints() const { return painter_->sizeInPoints(); }
  SDL_Window* window() const { return window_.get(); }
  // The SDL renderer in use ("opengl", "software", ...).
  const char* backendName() const;

  // The largest integer scale at which `points` fits inside `usable` pixels; at least 1.
  static int fittingScale(const SDL_Rect& usable, Size points);

 private:
  struct VideoSubsystem {
    VideoSubsystem();
    ~VideoSubsystem();
  };

  VideoSubsystem video_;  // first: started before and stopped after the window
  WindowPtr window_;
  RendererPtr renderer_;
  std::unique_ptr<DrawListPainter> painter_;
};

}  // namespace pelmira
