// The system alert: a title or a message, buttons in the order added, and a delegate told the index of
// the button pressed. A shown alert lies over everything, presented views included, and takes every
// touch until it is answered; it does not change the navigation controller's visible view.
// Create with AlertView::create(); the Application holds a shown alert until it is answered.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/shell/panel_view_controller.h"

namespace pelmira {

class AlertView;

class AlertViewDelegate {
 public:
  virtual ~AlertViewDelegate() = default;
  virtual void alertViewClickedButtonAtIndex(AlertView& alert, int64_t buttonIndex) = 0;
};

class AlertView : public PanelViewController, public std::enable_shared_from_this<AlertView> {
 public:
  static std::shared_ptr<AlertView> create() { return std::shared_ptr<AlertView>(new AlertView()); }

  std::string name() const override { return "alert"; }

  void setTitle(std::string title) { title_ = std::move(title); }
  void setMessage(std::string message) { message_ = std::move(message); }
  // Returns the new button's index (0 for the first).
  int64_t addButtonWithTitle(std::string title);
  // Not owned; must outlive the alert's answer.
  void setDelegate(AlertViewDelegate* delegate) { delegate_ = delegate; }

  const std::string& title() const { return title_; }
  const std::string& message() const { return message_; }
  const std::vector<std::string>& buttons() const { return buttons_; }
  bool isVisible() const { return visible_; }

  // Records "alert" {"title", "message", "buttons"} (an empty title or message as null) and shows it.
  void show();
  // The player pressed button index: the alert goes away, then the delegate hears the index. False
  // (and nothing happens) when the alert is not shown or has no such button.
  bool answer(int64_t index);

  Panel panel() const override;
  void pressButton(int index) override { answer(index); }
  bool close() override { return false; }  // only a button answers an alert

 private:
  AlertView() = default;

  std::string title_;
  std::string message_;
  std::vector<std::string> buttons_;
  AlertViewDelegate* delegate_ = nullptr;
  bool visible_ = false;
};

}  // namespace pelmira
