// Opens an address in the system (the desktop's browser in the window; nothing in headless runs).
// Installed into the Application, which records the call first. Main thread only.
#pragma once

#include <string>
#include <vector>

namespace pelmira {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // False when the system could not open it; the caller goes on either way.
  virtual bool open(const std::string& url) = 0;
};

// Headless: opens nothing, keeps the addresses asked for.
class RecordingUrlOpener : public UrlOpener {
 public:
  bool open(const std::string& url) override {
    opened_.push_back(url);
    return true;
  }
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

// Window: SDL_OpenURL; a failure is reported on stderr.
class DesktopUrlOpener : public UrlOpener {
 public:
  bool open(const std::string& url) override;
};

}  // namespace pelmira
