// Connects the application loop to the shared AppController: each callback goes to the handler
// of the same event. Stateless; main thread only.
#pragma once

#include "platform/shell/application_delegate.h"

namespace pelmira {

class AppDelegate final : public ApplicationDelegate {
 public:
  bool didFinishLaunching(Application& application) override;
  void willResignActive(Application& application) override;
  void didBecomeActive(Application& application) override;
  void didEnterBackground(Application& application) override;
  void willEnterForeground(Application& application) override;
  void willTerminate(Application& application) override;
  void didReceiveMemoryWarning(Application& application) override;
  void significantTimeChange(Application& application) override;
};

}  // namespace pelmira
