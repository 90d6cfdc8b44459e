// Makes the scene of a new battle screen: the one place the splash reaches the battle screen.
// Main thread only.
#pragma once

#include <memory>

namespace pelmira {

class Scene;

std::shared_ptr<Scene> makeBattleScene();

}  // namespace pelmira
