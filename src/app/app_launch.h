// Starting and dropping the application, shared by the window game and the headless runner: the two
// differ only in the backends they hand in. Main thread only.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/services/system_backends.h"

namespace pelmira {

class Renderer;
class SoundEngine;
class TextureLoader;

struct PlatformBackends {
  std::unique_ptr<Renderer> renderer;            // draws every frame
  std::unique_ptr<TextureLoader> textureLoader;  // reads the pictures
  std::unique_ptr<SoundEngine> soundEngine;
  SystemBackends system;             // links, reminders, compose sheets
  std::filesystem::path dataFolder;  // where the user-defaults store lives
  float screenHeight = 568.0f;       // points: the application frame's height
};

// What the system does to start the game: installs the backends, makes the shared AppController the
// application's delegate and calls its launch method. Returns the launch's result.
bool startApplication(PlatformBackends backends);

// Drops the running application as a killed process would: the engine with its scenes, the
// AppController, the application's state and the store instance (changes not synchronized are lost).
// What the system keeps (pending reminders, the badge) stays with the Application.
void dropApplication();

}  // namespace pelmira
