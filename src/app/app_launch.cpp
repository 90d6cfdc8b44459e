/*
 * Starts and drops the application by filling and emptying the shared objects. Everything is
 * installed before launch(), because the launch handler already sizes the engine, preloads sounds
 * and reads the saved progress. Ownership of the renderer, texture loader, sound engine and system
 * services moves out of the backends argument.
 */
#include "app/app_launch.h"

#include <utility>

#include "app/app_controller.h"
#include "app/app_delegate.h"
#include "platform/audio/sound_engine.h"
#include "platform/engine/director.h"
#include "platform/engine/renderer.h"
#include "platform/engine/texture_loader.h"
#include "platform/shell/application.h"
#include "platform/store/user_defaults.h"
#include "platform/system/call_log.h"
#include "progress/saved_value_check.h"

namespace pelmira {
namespace {

AppDelegate& appDelegate() {
  // Lives until the process ends, so the plain pointer given to setDelegate stays valid across
  // dropApplication and a later start.
  static AppDelegate delegate;  // stateless
  return delegate;
}

}  // namespace

bool startApplication(PlatformBackends backends) {
  UserDefaults::setStandardValueCheck(isPlayableSavedValue);
  UserDefaults::setStandardFolder(backends.dataFolder);
  SoundEngine::setShared(std::move(backends.soundEngine));
  Director& director = Director::shared();
  director.setRenderer(std::move(backends.renderer));
  director.textureCache().setLoader(std::move(backends.textureLoader));

  // A new process: the stand-ins' objects are numbered from 1 again.
  CallLog::shared().restartNumbering();
  Application& application = Application::shared();
  application.installBackends(std::move(backends.system));
  application.setScreenHeight(backends.screenHeight);
  application.setDelegate(&appDelegate());
  return application.launch();
}

void dropApplication() {
  Director::resetShared();
  AppController::resetShared();
  Application::shared().reset();
  UserDefaults::resetStandard();
  SoundEngine::setShared(nullptr);
}

}  // namespace pelmira
