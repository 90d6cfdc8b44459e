// One-shot timed calls on nodes, run by the frame loop. Owned by the Director; main thread only.
// A call counts its delay only while its node is running; it is dropped when the node exits, is
// unscheduled or destroyed. Calls may schedule or cancel others safely.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace pelmira {

class Node;

class Scheduler {
 public:
  void scheduleOnce(Node* target, std::function<void()> fn, double delaySeconds);
  void unscheduleAll(const Node* target);
  // Advances every scheduled call by `dt` seconds and makes those that fall due, in the order
  // they were scheduled. A call scheduled during an update starts counting in the next one.
  void update(double dt);
  std::size_t pendingCount() const;

 private:
  struct Entry {
    Node* target = nullptr;  // null once cancelled
    std::function<void()> fn;
    double delay = 0.0;
    double elapsed = 0.0;
    bool fresh = false;
  };

  std::vector<Entry> entries_;
  bool updating_ = false;
};

}  // namespace pelmira
