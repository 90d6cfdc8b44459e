/*
 * Shows timed notices as engine nodes under one root. showReminder only queues a notice with its
 * end time; nothing changes on screen until sync runs. There, expired notices are dropped, the
 * rest are described as a list of items, and the nodes are rebuilt only when that list or the
 * root's attachment has changed.
 */
#include "platform/system/system_overlay.h"

#include <utility>

#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "platform/engine/node.h"
#include "platform/engine/sprite.h"
#include "platform/system/application.h"

namespace pelmira {
namespace {

constexpr const char* kBoxPicture = "dot_white.png";
constexpr const char* kFont = "Helvetica";

Color3 toColor(ViewColor c) {
  return {c.r, c.g, c.b};
}

// Engine point of a system view point (the overlay node sits at the window's bottom left).
Point toEngine(float x, float y, float screenHeight) {
  // View y grows downward and engine y upward: on a screen 480 high, view y 100 becomes 380.
  return {x, screenHeight - y};
}

std::shared_ptr<Node> makeNode(const OverlayItem& item, float screenHeight) {
  const ViewRect f = item.frame;
  if (item.kind == OverlayItem::Kind::Box) {
    auto sprite = Sprite::create(kBoxPicture);
    const Size picture = sprite->contentSize();
    sprite->setAnchorPoint({0, 0});
    // The anchor is the bottom left corner, so the frame's lower edge is converted: y 20 with
    // height 60 on a 480 screen gives 400, and the box reaches up to 460.
    sprite->setPosition(toEngine(f.x, f.y + f.height, screenHeight));
    // Stretches the picture to the frame: one 4 wide in a frame 320 wide is scaled by 80. An empty
    // picture gets scale 0, which avoids a division by zero.
    sprite->setScaleX(picture.width > 0 ? f.width / picture.width : 0);
    sprite->setScaleY(picture.height > 0 ? f.height / picture.height : 0);
    sprite->setColor(toColor(item.color));
    sprite->setOpacity(item.opacity);
    return sprite;
  }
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
  // The root is detached only while a director exists; without one it is simply released.
  if (root_->parent() != nullptr && Director::existing() != nullptr) root_->removeFromParent();
}

void SystemOverlay::showReminder(const LocalNotification& notification) {
  notices_.push_back({{kNoticeTitle, notification.alertBody}, clock_() + kNoticeSeconds});
}

void SystemOverlay::sync() {
  const double now = clock_();
  std::erase_if(notices_, [&](const Notice& n) { return n.until <= now; });
  std::vector<OverlayNotice> shown;
  for (const auto& n : notices_) shown.push_back(n.text);
  std::vector<OverlayItem> items = describeSystemOverlay(shown);

  if (root_->parent() == nullptr) {  // first sync, or the director was made anew
    Director::shared().overlay().addChild(root_, kZOrder);
    // Forces the rebuild below even when the items equal the last ones.
    attached_ = false;
  }
  if (attached_ && items == items_) return;
  // Must come before rebuild, which reads the stored items.
  items_ = std::move(items);
  attached_ = true;
  rebuild();
}

void SystemOverlay::rebuild() {
  root_->removeAllChildren();
  const float screenHeight = Application::shared().applicationFrame().height;
  for (const auto& item : items_) root_->addChild(makeNode(item, screenHeight));
}

}  // namespace pelmira
