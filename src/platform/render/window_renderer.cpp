/*
 * Opens the window, picks a drawing path and puts each draw list on screen. With an accelerated
 * renderer the painter's quads go to that renderer; with a software one they go to a surface in
 * memory, which is uploaded to a streaming texture and copied over the window. Every frame first
 * checks the output size, then paints, then presents. The painter refers to the target, and the
 * target to the frame or the renderer, so they are built in that order and torn down in reverse.
 */
#include "platform/render/window_renderer.h"

#include "platform/render/geometry_quad_target.h"
#include "platform/render/surface_quad_target.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace pelmira {

namespace {

constexpr float kWidthPoints = 320.0f;
constexpr float kSmallestScale = 0.25f;
constexpr const char* kTitle = "Pelmira";

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

SDL_Rect usableBounds(int display) {
  // A negative display index, SDL's error result, is taken as display 0. If the bounds cannot be
  // read, 320 x 480 stands in, which gives a 568-point view a scale of about 0.85.
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(std::max(0, display), &usable) != 0) return {0, 0, 320, 480};
  return usable;
}

}  // namespace

// Being a finished member by the time the window is opened, this is also undone when the
// WindowRenderer constructor throws later on.
WindowRenderer::VideoSubsystem::VideoSubsystem() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot start SDL video");
}

WindowRenderer::VideoSubsystem::~VideoSubsystem() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The tighter direction decides: 1920 x 1040 usable with a 40-pixel title bar and 320 x 568 points
// gives 6 by width and 1000 / 568 = 1.76 by height, so 1.76.
float WindowRenderer::fittingScale(const SDL_Rect& usable, Size points, SDL_Point decorations) {
  const float byWidth = static_cast<float>(usable.w - decorations.x) / points.width;
  const float byHeight = static_cast<float>(usable.h - decorations.y) / points.height;
  return std::max(kSmallestScale, std::min(byWidth, byHeight));
}

WindowRenderer::WindowRenderer(WindowSettings settings) {
  if (settings.screenHeight != 480 && settings.screenHeight != 568) {
    throw std::invalid_argument("screen height must be 480 or 568 points, not " +
                                std::to_string(settings.screenHeight));
  }
  // Zero passes this check because it asks for the fitting scale below.
  if (settings.scale < 0.0f || settings.scale > 16.0f) {
    throw std::invalid_argument("window scale must be above 0 and at most 16");
  }
  const Size points{kWidthPoints, static_cast<float>(settings.screenHeight)};
  const float scale = settings.scale > 0.0f ? settings.scale : fittingScale(usableBounds(0), points);

  window_.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 static_cast<int>(std::lround(points.width * scale)),
                                 static_cast<int>(std::lround(points.height * scale)),
                                 SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) fail("cannot open the window");
  // Only an automatic scale is corrected for borders; one the caller chose is left as it is.
  if (settings.scale == 0.0f) fitToDisplay(points, scale);

  const Uint32 vsync = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | vsync));
  // Without the accelerated flag SDL may choose any driver, its software one included.
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, vsync));
  if (!renderer_) fail("cannot make a renderer for the window");

  // Measured in output pixels, not window coordinates, as the two differ on high-density displays.
  if (SDL_GetRendererOutputSize(renderer_.get(), &output_.x, &output_.y) != 0) fail("cannot size the window");
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_.get(), &info);
  if (info.flags & SDL_RENDERER_SOFTWARE) {
    makeSoftwareFrame(output_.x, output_.y);
    target_ = std::make_unique<SurfaceQuadTarget>(frame_.get());
  } else {
    target_ = std::make_unique<GeometryQuadTarget>(renderer_.get());
  }
  painter_ = std::make_unique<DrawListPainter>(*target_, Letterbox::fit(points, output_.x, output_.y));
}

// The window manager's borders and title bar are known once the window is open: where they are,
// the window is made small enough to fit the display with them.
void WindowRenderer::fitToDisplay(Size points, float scale) {
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window_.get(), &top, &left, &bottom, &right) != 0) return;
  // All zeros means there are no decorations to allow for, so the first size stands.
  if (top + left + bottom + right == 0) return;
  const float fitted = fittingScale(usableBounds(SDL_GetWindowDisplayIndex(window_.get())), points,
                                    {left + right, top + bottom});
  // The window is only ever shrunk here, never enlarged.
  if (fitted >= scale) return;
  SDL_SetWindowSize(window_.get(), static_cast<int>(std::lround(points.width * fitted)),
                    static_cast<int>(std::lround(points.height * fitted)));
  SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void WindowRenderer::makeSoftwareFrame(int width, int height) {
  // The texture is dropped before its replacement is made, and both take the same size and format
  // so that the frame can be uploaded unconverted.
  frameTexture_.reset();
  frame_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
  frameTexture_.reset(
      SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height));
  if (!frame_ || !frameTexture_) fail("cannot make the window's frame");
}

void WindowRenderer::fitToOutput() {
  SDL_Point output{};
  if (SDL_GetRendererOutputSize(renderer_.get(), &output.x, &output.y) != 0) fail("cannot size the window");
  // An unchanged size ends here, so the frame and letterbox are rebuilt only after a resize.
  if (output.x == output_.x && output.y == output_.y) return;
  if (output.x <= 0 || output.y <= 0) return;  // minimised to nothing: keep the last frame
  output_ = output;
  if (frame_) {
    // This frees the surface the current target draws into, so the target and then the painter on
    // it have to be replaced before anything is painted.
    makeSoftwareFrame(output.x, output.y);
    target_ = std::make_unique<SurfaceQuadTarget>(frame_.get());
    painter_ =
        std::make_unique<DrawListPainter>(*target_, Letterbox::fit(sizeInPoints(), output.x, output.y));
    return;
  }
  // The renderer itself survives a resize, so here a new letterbox is enough.
  painter_->setView(Letterbox::fit(sizeInPoints(), output.x, output.y));
}

WindowRenderer::~WindowRenderer() {
  painter_.reset();
  target_.reset();  // its textures belong to the renderer
  frameTexture_.reset();
  renderer_.reset();
  window_.reset();
}

void WindowRenderer::draw(const DrawList& list) {
  fitToOutput();
  painter_->paint(list);
  // Without a frame in memory the quads have already gone to the renderer.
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
  // Read before presenting, because SDL does not promise what the back buffer holds afterwards.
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
