// The runner's inspection dumps, each one JSON object for one line. Main thread only.
#pragma once

#include "platform/system/json.h"

namespace pelmira {
class Node;
class UserDefaults;
}  // namespace pelmira

namespace pelmira::headless {

// {"KEY": {"type": "int"|"float"|"date", "value": V}, ...} in byte order of the keys.
Json dumpStore(const UserDefaults& defaults);

// {"scene": "intro"|"game"|"none", "transition": bool, the number and date fields of AppController
// and its progress by name ("cnt", "lv" for the per-kind arrays; dates as epoch seconds or null),
// then the running screen's own fields}.
Json dumpGame();

// {"nodes": [...]}: the running scene's nodes in drawing order (the scene itself left out).
Json dumpNodes();
// One node's entry in the "nodes" list.
Json describeNode(const Node& node);

}  // namespace pelmira::headless
