// Reads the runner's commands, one per line ('#' starts a comment), and carries them out on a
// session; dumps go to `out`, one JSON object per line. Main thread only.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "tools/headless/headless_session.h"

namespace pelmira::headless {

class ScriptRunner {
 public:
  ScriptRunner(HeadlessSession& session, std::ostream& out) : session_(session), out_(out) {}

  // Runs every line. A line that is not a valid command, or cannot be carried out, throws
  // ScriptError; any other exception is a failure of the game. `lineNumber()` names the line.
  void run(std::istream& script);
  int lineNumber() const { return lineNumber_; }

  // Carries out one line (comments and blank lines do nothing).
  void runLine(const std::string& line);

 private:
  void set(const std::vector<std::string>& words);
  void unset(const std::vector<std::string>& words);
  void event(const std::vector<std::string>& words);
  void clock(const std::vector<std::string>& words);
  // Queues raw random() values that the game's draws take before the generator's own.
  void random(const std::vector<std::string>& words);
  void dump(const std::vector<std::string>& words);
  void print(const Json& json);

  HeadlessSession& session_;
  std::ostream& out_;
  int lineNumber_ = 0;
};

}  // namespace pelmira::headless
