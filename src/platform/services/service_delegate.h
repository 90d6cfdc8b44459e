// The delegate handed to an outside service (advertising, friend ranking). The game answers none of
// their callbacks, so the stand-ins only keep whether one was given.
#pragma once

namespace pelmira {

class ServiceDelegate {
 public:
  virtual ~ServiceDelegate() = default;
};

}  // namespace pelmira
