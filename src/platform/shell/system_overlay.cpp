/*
 * Mirrors the list from describeSystemOverlay() as child nodes of one root node. Each sync() drops
 * expired notices, asks for a new list and compares it with the last; only a difference or a fresh
 * attachment leads to rebuild(), which discards all children and makes them again. The one picture
 * texture lives in the director's cache, and registeredImage_ remembers which image it was made
 * from.
 */
#include "platform/shell/system_overlay.h"

#include <stdexcept>
#include <utility>

#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "platform/engine/node.h"
#include "platform/engine/sprite.h"
#include "platform/render/surface_texture.h"
#include "platform/shell/application.h"
#include "platform/system/system_log.h"

namespace pelmira {
namespace {

constexpr const char* kBoxPicture = "dot_white.png";
constexpr const char* kFont = "Helvetica";

Color3 toColor(ViewColor c) {
  return {c.r, c.g, c.b};
}

// Engine point of a system view point (the overlay node sits at the window's bottom left).
Point toEngine(float x, float y, float screenHeight) {
  return {x, screenHeight - y};
}

// Stretches `sprite` over the item's frame, tinted by its colour.
std::shared_ptr<Node> placed(std::shared_ptr<Sprite> sprite, const OverlayItem& item, float screenHeight) {
  const ViewRect f = item.frame;
  const Size picture = sprite->contentSize();
  sprite->setAnchorPoint({0, 0});
  sprite->setPosition(toEngine(f.x, f.y + f.height, screenHeight));
  sprite->setScaleX(picture.width > 0 ? f.width / picture.width : 0);
  sprite->setScaleY(picture.height > 0 ? f.height / picture.height : 0);
  sprite->setColor(toColor(item.color));
  sprite->setOpacity(item.opacity);
  return sprite;
}

// The label is given no width to wrap at, so each item must already be a single line.
std::shared_ptr<Node> makeLabel(const OverlayItem& item, float screenHeight) {
  const ViewRect f = item.frame;
  auto label = Label::create(item.text, kFont, item.fontSize);
  label->setColor(toColor(item.color));
  label->setOpacity(item.opacity);
  const float middle = f.y + f.height / 2;
  if (item.centred) {
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(toEngine(f.x + f.width / 2, middle, screenHeight));
  } else {
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(toEngine(f.x, middle, screenHeight));
  }
  return label;
}

}  // namespace

SystemOverlay::SystemOverlay(std::function<double()> clock)
    : clock_(std::move(clock)), root_(Node::create()) {
  root_->setName("system_views");
}

SystemOverlay::~SystemOverlay() {
  // Without a director there is no cache to clear, and forgetPicture() would call
  // Director::shared().
  if (Director::existing() == nullptr) return;
  if (root_->parent() != nullptr) root_->removeFromParent();
  forgetPicture();
}

void SystemOverlay::showReminder(const LocalNotification& notification) {
  notices_.push_back({{kNoticeTitle, notification.alertBody}, clock_() + kNoticeSeconds});
}

void SystemOverlay::showNotice(const std::string& body) {
  notices_.push_back({{kNoticeTitle, body}, clock_() + kNoticeSeconds});
}

void SystemOverlay::sync() {
  const double now = clock_();
  std::erase_if(notices_, [&](const Notice& n) { return n.until <= now; });
  std::vector<OverlayNotice> shown;
  // Only the texts are passed on, without their expiry times, so a notice that merely ages does
  // not cause a rebuild.
  for (const auto& n : notices_) shown.push_back(n.text);
  std::vector<OverlayItem> items = describeSystemOverlay(shown);

  if (root_->parent() == nullptr) {  // first sync, or the director was made anew
    Director::shared().overlay().addChild(root_, kZOrder);
    attached_ = false;
  }
  // A new attachment rebuilds even when the items are equal, because the old children may use
  // textures of the previous director.
  if (attached_ && items == items_) return;
  items_ = std::move(items);
  attached_ = true;
  rebuild();
}

// Children are added in item order, which keeps the list's back to front order. Reads items_, so
// sync() must store the new list first.
void SystemOverlay::rebuild() {
  root_->removeAllChildren();
  const float screenHeight = Application::shared().applicationFrame().height;
  bool showsPicture = false;
  for (const auto& item : items_) {
    switch (item.kind) {
      case OverlayItem::Kind::Box:
        root_->addChild(placed(Sprite::create(kBoxPicture), item, screenHeight));
        break;
      case OverlayItem::Kind::Text:
        root_->addChild(makeLabel(item, screenHeight));
        break;
      case OverlayItem::Kind::Picture:
        if (auto node = makePicture(item, screenHeight)) root_->addChild(std::move(node));
        showsPicture = true;
        break;
    }
  }
  if (!showsPicture) forgetPicture();
}

// A null result leaves the picture out of the drawing, and it is not tried again until the items
// change or the node is attached anew.
std::shared_ptr<Node> SystemOverlay::makePicture(const OverlayItem& item, float screenHeight) {
  if (!item.picture || item.picture->width() <= 0 || item.picture->height() <= 0) return nullptr;
  try {
    auto texture = pictureTexture(item.picture);
    // The size must be read before the texture is moved into the frame below.
    const Rect whole{{0, 0}, texture->size()};
    return placed(Sprite::create(SpriteFrame{std::move(texture), whole}), item, screenHeight);
  } catch (const std::runtime_error& error) {
    // Out of memory for the copy: the box under it stays, and the log says why.
    systemLog("cannot show the picture of the panel: %s", error.what());
    return nullptr;
  }
}

std::shared_ptr<Texture> SystemOverlay::pictureTexture(const std::shared_ptr<const RgbaImage>& image) {
  TextureCache& cache = Director::shared().textureCache();
  // Both tests are needed: a new director's cache lacks the entry although the image is the same,
  // and a held entry may show another image. Holding the image in registeredImage_ also keeps its
  // address from being reused, so comparing pointers is enough.
  if (auto held = cache.find(kPictureTexture); held && registeredImage_ == image) return held;
  // Cleared before the copy is made: if fromImage() throws, no image is recorded as registered and
  // the next call starts over.
  registeredImage_.reset();
  cache.removeTexture(kPictureTexture);
  const Size points{static_cast<float>(image->width()), static_cast<float>(image->height())};
  auto texture = cache.addTexture(kPictureTexture, points, SurfaceTexture::fromImage(*image));
  registeredImage_ = image;
  return texture;
}

void SystemOverlay::forgetPicture() {
  if (!registeredImage_) return;
  registeredImage_.reset();
  Director::shared().textureCache().removeTexture(kPictureTexture);
}

}  // namespace pelmira
