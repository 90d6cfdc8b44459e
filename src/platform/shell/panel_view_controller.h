// A presented system view that the window draws as a panel (title, text, picture, buttons) over the
// game. A touch on one of its buttons presses it; any other touch is swallowed. Main thread only.
#pragma once

#include <string>
#include <utility>

#include "platform/shell/panel.h"
#include "platform/shell/view_controller.h"

namespace pelmira {

class PanelViewController : public ViewController {
 public:
  virtual Panel panel() const = 0;
  void touchBegan(ViewPoint p) override;
  // Default: every button is the close button.
  virtual void pressButton(int index);
  // Default: the view dismisses itself from the controller that presents it (animated).
  bool close() override;
};

// A panel with fixed content and one close button: the stand-in for a service screen that has
// nothing of ours to show (offer wall, interstitial, dialog advertisement, friend ranking).
class InfoPanelViewController : public PanelViewController {
 public:
  static constexpr const char* kCloseButton = "Close";

  InfoPanelViewController(std::string name, std::string title, std::vector<std::string> lines)
      : name_(std::move(name)), panel_{std::move(title), std::move(lines), nullptr, {kCloseButton}} {}
  std::string name() const override { return name_; }
  Panel panel() const override { return panel_; }

 private:
  std::string name_;
  Panel panel_;
};

}  // namespace pelmira
