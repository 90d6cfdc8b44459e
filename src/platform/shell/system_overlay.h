// The window's drawing of the system views: keeps a node under the director's overlay in line with
// describeSystemOverlay(), rebuilding its children only when the picture changes. Boxes are
// "dot_white.png" sprites scaled and tinted; texts are "Helvetica" labels; a picture (the compose
// sheet's screenshot) is a sprite of a texture registered in the director's texture cache under
// kPictureTexture while it is shown, and removed from it afterwards. Also holds the reminder
// messages, each shown for kNoticeSeconds of the given wall clock. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/local_notification.h"
#include "platform/shell/overlay_item.h"

namespace pelmira {

class Node;
class Texture;

class SystemOverlay {
 public:
  static constexpr double kNoticeSeconds = 6.0;
  static constexpr const char* kNoticeTitle = "Pelmira";
  static constexpr int kZOrder = 1000;
  static constexpr const char* kPictureTexture = "system_views:picture";

  explicit SystemOverlay(std::function<double()> clock);
  ~SystemOverlay();
  SystemOverlay(const SystemOverlay&) = delete;
  SystemOverlay& operator=(const SystemOverlay&) = delete;

  // A reminder fell due while the game runs: show its text as an in-game message.
  void showReminder(const LocalNotification& notification);
  // A message of the system itself, shown as a reminder's is.
  void showNotice(const std::string& body);
  // Once per frame, before the director draws: drops expired messages and updates the nodes. Hangs
  // its node under the current director's overlay again after a director reset.
  void sync();

  // The node holding the drawing (for inspection); its children are rebuilt by sync().
  Node& root() const { return *root_; }
  const std::vector<OverlayItem>& items() const { return items_; }

 private:
  struct Notice {
    OverlayNotice text;
    double until;
  };
  void rebuild();
  std::shared_ptr<Node> makePicture(const OverlayItem& item, float screenHeight);
  // The cache's texture of `image`, registered anew when the image or the director changed.
  std::shared_ptr<Texture> pictureTexture(const std::shared_ptr<const RgbaImage>& image);
  void forgetPicture();

  std::function<double()> clock_;
  std::vector<Notice> notices_;
  std::shared_ptr<Node> root_;
  std::vector<OverlayItem> items_;
  bool attached_ = false;
  std::shared_ptr<const RgbaImage> registeredImage_;  // what kPictureTexture shows, or null
};

}  // namespace pelmira
