#include "platform/engine/instant_actions.h"

#include "platform/engine/node.h"

namespace pelmira {

void Place::execute() {
  target()->setPosition(position_);
}

void Show::execute() {
  target()->setVisible(true);
}

void Hide::execute() {
  target()->setVisible(false);
}

void FlipX::execute() {
  target()->setFlipX(flip_);
}

// The action manager holds the running action, so the call may stop it safely.
void CallFunc::execute() {
  if (fn_) fn_();
}

}  // namespace pelmira
