// Every action of the engine.
#pragma once

#include "platform/engine/action.h"
#include "platform/engine/animate.h"
#include "platform/engine/composite_actions.h"
#include "platform/engine/instant_actions.h"
#include "platform/engine/interval_actions.h"
