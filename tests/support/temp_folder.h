// The tests' temporary folder: the shared helper, named "pelmira-test-XXXXXX" unless a test names it.
#pragma once

#include <string>

#include "tools/support/temporary_folder.h"

namespace pelmira::testing {

class TempFolder : public TemporaryFolder {
 public:
  explicit TempFolder(const std::string& prefix = "pelmira-test") : TemporaryFolder(prefix) {}
};

}  // namespace pelmira::testing
