// The desktop window: 320 points wide and 480 or 568 high, titled "Pelmira", opened at the largest
// scale (any fraction) that fits the display, resizable, the game's picture letterboxed in it at
// its shape, presented with vsync. With a GPU renderer quads go through SDL_RenderGeometry; when
// SDL only offers its software renderer, frames are drawn as the offscreen renderer draws them and
// shown whole. Main thread only.
#pragma once

#include <memory>

#include "platform/engine/renderer.h"
#include "platform/render/draw_list_painter.h"
#include "platform/render/quad_target.h"
#include "platform/render/rgba_image.h"
#include "platform/render/sdl_handles.h"

namespace pelmira {

struct WindowSettings {
  int screenHeight = 568;  // points: 480 or 568
  float scale = 0.0f;      // pixels per point at the start; 0 picks the largest that fits the display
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

  // Pixels per point and the view's place in the window's pixels, as of the last frame drawn
  // (or the opening, before the first).
  float scale() const { return painter_->scale(); }
  const Letterbox& view() const { return painter_->view(); }
  Size sizeInPoints() const { return painter_->sizeInPoints(); }
  SDL_Window* window() const { return window_.get(); }
  // The SDL renderer in use ("opengl", "software", ...).
  const char* backendName() const;
  bool drawsInSoftware() const { return frame_ != nullptr; }

  // The largest scale at which `points` fits inside `usable` pixels less the window's
  // `decorations` (borders and title bar, width and height); at least 0.25.
  static float fittingScale(const SDL_Rect& usable, Size points, SDL_Point decorations = {});

 private:
  struct VideoSubsystem {
    VideoSubsystem();
    ~VideoSubsystem();
  };

  VideoSubsystem video_;  // first: started before and stopped after the window
  WindowPtr window_;
  RendererPtr renderer_;
  SurfacePtr frame_;         // software drawing only: the frame in memory
  TexturePtr frameTexture_;  // and its copy shown in the window
  std::unique_ptr<QuadTarget> target_;
  std::unique_ptr<DrawListPainter> painter_;
  SDL_Point output_{};  // the window's size in pixels the view was last fitted to

  void draw(const DrawList& list);
  // Follows the window's size in pixels: the view's letterbox and, drawing in software, the frame.
  void fitToOutput();
  void makeSoftwareFrame(int width, int height);
  void fitToDisplay(Size points, float scale);
};

}  // namespace pelmira
