#include "platform/render/window_renderer.h"

#include "platform/render/geometry_quad_target.h"
#include "platform/render/surface_quad_target.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace pelmira {

namespace {

constexpr float kWidthPoints = 320.0f;
constexpr const char* kTitle = "Pelmira";

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

int displayScale(SDL_Window* window, Size points) {
  const int display = window ? std::max(0, SDL_GetWindowDisplayIndex(window)) : 0;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return 1;
  return WindowRenderer::fittingScale(usable, points);
}

}  // namespace

WindowRenderer::VideoSubsystem::VideoSubsystem() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot start SDL video");
}

WindowRenderer::VideoSubsystem::~VideoSubsystem() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int WindowRenderer::fittingScale(const SDL_Rect& usable, Size points) {
  const int byWidth = static_cast<int>(static_cast<float>(usable.w) / points.width);
  const int byHeight = static_cast<int>(static_cast<float>(usable.h) / points.height);
  return std::max(1, std::min(byWidth, byHeight));
}

WindowRenderer::WindowRenderer(WindowSettings settings) {
  if (settings.screenHeight != 480 && settings.screenHeight != 568) {
    throw std::invalid_argument("screen height must be 480 or 568 points, not " +
                                std::to_string(settings.screenHeight));
  }
  const Size points{kWidthPoints, static_cast<float>(settings.screenHeight)};
  const int scale = settings.scale > 0 ? settings.scale : displayScale(nullptr, points);

  window_.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 static_cast<int>(points.width) * scale,
                                 static_cast<int>(points.height) * scale, SDL_WINDOW_SHOWN));
  if (!window_) fail("cannot open the window");

  const Uint32 vsync = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | vsync));
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, vsync));
  if (!renderer_) fail("cannot make a renderer for the window");

  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_.get(), &info);
  if (info.flags & SDL_RENDERER_SOFTWARE) {
    const int width = static_cast<int>(points.width) * scale;
    const int height = static_cast<int>(points.height) * scale;
    frame_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    frameTexture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888,
                                          SDL_TEXTUREACCESS_STREAMING, width, height));
    if (!frame_ || !frameTexture_) fail("cannot make the window's frame");
    target_ = std::make_unique<SurfaceQuadTarget>(frame_.get());
  } else {
    target_ = std::make_unique<GeometryQuadTarget>(renderer_.get());
  }
  painter_ = std::make_unique<DrawListPainter>(*target_, points, scale);
}

WindowRenderer::~WindowRenderer() {
  painter_.reset();
  target_.reset();  // its textures belong to the renderer
  frameTexture_.reset();
  renderer_.reset();
  window_.reset();
}

void WindowRenderer::draw(const DrawList& list) {
  painter_->paint(list);
  if (!frame_) return;
  SDL_UpdateTexture(frameTexture_.get(), nullptr, frame_->pixels, frame_->pitch);
  SDL_RenderCopy(renderer_.get(), frameTexture_.get(), nullptr, nullptr);
}

void WindowRenderer::render(const DrawList& list) {
  draw(list);
  SDL_RenderPresent(renderer_.get());
}

RgbaImage WindowRenderer::renderAndCapture(const DrawList& list) {
  draw(list);
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer_.get(), &width, &height) != 0) fail("cannot size the window");
  RgbaImage image(width, height);
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.bytes().data(),
                           width * 4) != 0) {
    fail("cannot read the window's pixels");
  }
  SDL_RenderPresent(renderer_.get());
  return image;
}

const char* WindowRenderer::backendName() const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_.get(), &info);
  return info.name;
}

}  // namespace pelmira
