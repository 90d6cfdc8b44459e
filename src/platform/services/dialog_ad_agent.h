// The dialog advertisement stand-in: created for a media code, it loads its (placeholder) content at
// once when asked to (unless the Application says the network has none), answers whether it has loaded, and
// shows its dialog over the key window's root view controller (a panel with a close button). Create with
// DialogAdAgent::create(); main thread only.
#pragma once

#include <memory>
#include <string>

namespace pelmira {

class DialogAdAgent {
 public:
  // Records "dialog_ad_create" {"id", "media"}.
  static std::shared_ptr<DialogAdAgent> create(std::string mediaCode);

  int id() const { return id_; }
  const std::string& mediaCode() const { return media_; }

  // Records "dialog_ad_load" {"id"}. The content is local, so it has loaded when this returns, unless
  // Application::dialogAdContentAvailable() is false: then it never loads.
  void startLoading();
  // Records "dialog_ad_loaded" {"id", "loaded"}.
  bool hasLoaded();
  // Records "dialog_ad_show" {"id"} and presents "dialog_ad" animated; true when it showed.
  bool showDialog();

 private:
  explicit DialogAdAgent(std::string mediaCode);

  int id_;
  std::string media_;
  bool loaded_ = false;
};

}  // namespace pelmira
