// Where the runner's compose sheets go: nowhere. A run sees each sheet through the call record
// ("compose_text", "compose_image", "compose_url"); keeping every sheet's screenshot in memory as
// well would grow a long run by one full-screen picture per tweet, with nothing to read them.
#pragma once

#include <string>

#include "platform/services/compose_archive.h"

namespace pelmira::headless {

class UnkeptComposeArchive : public ComposeArchive {
 public:
  std::string keep(const ComposedTweet& /*tweet*/) override { return {}; }
};

}  // namespace pelmira::headless
