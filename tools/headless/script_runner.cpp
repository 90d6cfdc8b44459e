/*
 * Reads a script line by line, splits each line into words and hands them to the matching command.
 * Commands for the game go to the session; `set`, `unset`, `random` and the dumps work directly on
 * the shared store, random source and call log, with no check that the game is running. Bad input
 * surfaces as ScriptError, which ends run() at that line, so what the earlier lines did stays
 * done.
 */
#include "tools/headless/script_runner.h"

#include <sstream>

#include "platform/store/user_defaults.h"
#include "platform/system/call_log.h"
#include "platform/system/random.h"
#include "tools/headless/dumps.h"
#include "tools/headless/number_parsing.h"

namespace pelmira::headless {
namespace {

// A '#' cuts the line even in the middle of a word, and there is no quoting, so a key or file name
// can hold neither '#' nor a space. Without a '#', find() gives npos and substr() takes the whole
// line.
std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line.substr(0, line.find('#')));
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The count includes the command word itself: "tap X Y" is 3. It must run before w[1] and later
// words are read.
void expectCount(const std::vector<std::string>& w, size_t count, const char* form) {
  if (w.size() != count) throw ScriptError(std::string("expected: ") + form);
}

// Takes either sign, since `clock -S` needs it; wait() refuses negative values itself.
double seconds(const std::string& text, const char* form) {
  const std::optional<double> v = parseDouble(text);
  if (!v) throw ScriptError("not a number of seconds: \"" + text + "\" (" + form + ")");
  return *v;
}

float coordinate(const std::string& text) {
  const std::optional<float> v = parseFloat(text);
  if (!v) throw ScriptError("not a coordinate: \"" + text + "\" (tap X Y)");
  return *v;
}

// Store writes refuse values that do not fit their type; the runner reports that as a bad line.
template <typename Write>
void writeStore(Write write) {
  // Only these two exception types become a bad line; anything else passes through and counts as a
  // failure of the game.
  try {
    write(UserDefaults::standard());
  } catch (const std::out_of_range& e) {
    throw ScriptError(e.what());
  } catch (const std::invalid_argument& e) {
    throw ScriptError(e.what());
  }
  // Reached only when the write went through, so a refused value causes no synchronize.
  UserDefaults::standard().synchronize();
}

}  // namespace

void ScriptRunner::run(std::istream& script) {
  for (std::string line; std::getline(script, line);) {
    // Counted before the line runs, so that after a throw lineNumber() names the failing line.
    // Blank and comment lines count too.
    ++lineNumber_;
    runLine(line);
  }
}

void ScriptRunner::runLine(const std::string& line) {
  const std::vector<std::string> w = words(line);
  if (w.empty()) return;
  const std::string& command = w[0];
  if (command == "set") {
    set(w);
  } else if (command == "unset") {
    unset(w);
  } else if (command == "launch") {
    expectCount(w, 1, "launch");
    session_.launch();
  } else if (command == "relaunch") {
    expectCount(w, 1, "relaunch");
    session_.relaunch();
  } else if (command == "wait") {
    expectCount(w, 2, "wait S");
    session_.wait(seconds(w[1], "wait S"));
  } else if (command == "tap") {
    expectCount(w, 3, "tap X Y");
    session_.tap(coordinate(w[1]), coordinate(w[2]));
  } else if (command == "event") {
    event(w);
  } else if (command == "clock") {
    clock(w);
  } else if (command == "answer") {
    expectCount(w, 2, "answer N");
    const std::optional<int64_t> button = parseInteger(w[1]);
    // Only the sign is checked here; whether the open alert has such a button is for the session
    // to say.
    if (!button || *button < 0) throw ScriptError("not a button number: \"" + w[1] + "\"");
    session_.answer(*button);
  } else if (command == "dismiss") {
    expectCount(w, 1, "dismiss");
    session_.dismiss();
  } else if (command == "random") {
    random(w);
  } else if (command == "dump") {
    dump(w);
  } else if (command == "screenshot") {
    expectCount(w, 2, "screenshot FILE");
    session_.screenshot(w[1]);
  } else {
    throw ScriptError("unknown command \"" + command + "\"");
  }
}

// The script gives the key before the value, while the store's setters take the value first. The
// text is parsed before the store is touched, so a malformed number changes nothing.
void ScriptRunner::set(const std::vector<std::string>& w) {
  expectCount(w, 4, "set int|float|date KEY V");
  const std::string& type = w[1];
  const std::string& key = w[2];
  const std::string& text = w[3];
  if (type == "int") {
    const std::optional<int64_t> v = parseInteger(text);
    if (!v) throw ScriptError("not an integer: \"" + text + "\"");
    writeStore([&](UserDefaults& d) { d.setInteger(*v, key); });
  } else if (type == "float") {
    const std::optional<float> v = parseFloat(text);
    if (!v) throw ScriptError("not a float: \"" + text + "\"");
    writeStore([&](UserDefaults& d) { d.setFloat(*v, key); });
  } else if (type == "date") {
    const std::optional<double> v = parseDouble(text);
    if (!v) throw ScriptError("not seconds since the epoch: \"" + text + "\"");
    writeStore([&](UserDefaults& d) { d.setDate(*v, key); });
  } else {
    throw ScriptError("unknown type \"" + type + "\" (set int|float|date KEY V)");
  }
}

void ScriptRunner::unset(const std::vector<std::string>& w) {
  expectCount(w, 2, "unset KEY");
  writeStore([&](UserDefaults& d) { d.removeObjectForKey(w[1]); });
}

void ScriptRunner::event(const std::vector<std::string>& w) {
  constexpr const char* kForm = "event background|foreground|resign|active|terminate|memory|timechange";
  expectCount(w, 2, kForm);
  const std::optional<LifecycleEvent> e = lifecycleEventFromName(w[1]);
  if (!e) throw ScriptError("unknown event \"" + w[1] + "\" (" + kForm + ")");
  session_.deliver(*e);
}

void ScriptRunner::clock(const std::vector<std::string>& w) {
  expectCount(w, 2, "clock +S | clock -S");
  // The sign is required so that a point in time is not mistaken for a shift: `clock +60` moves
  // one minute ahead, `clock 60` is refused.
  if (w[1].empty() || (w[1][0] != '+' && w[1][0] != '-')) {
    throw ScriptError("clock needs a signed number of seconds (clock +S | clock -S)");
  }
  session_.moveClock(seconds(w[1], "clock +S | clock -S"));
}

void ScriptRunner::random(const std::vector<std::string>& w) {
  constexpr const char* kForm = "random R1 R2 ... (raw values 0..2147483647)";
  if (w.size() < 2) throw ScriptError(std::string("expected: ") + kForm);
  // Every value is checked before any is queued, so a bad line leaves the queue as it was.
  std::vector<long> raws;
  for (size_t i = 1; i < w.size(); ++i) {
    const std::optional<int64_t> v = parseInteger(w[i]);
    // The bounds are tested on the 64-bit value, before the cast to long, which may be narrower on
    // some platforms.
    if (!v || *v < 0 || *v > Random::kMaxRaw) {
      throw ScriptError("not a raw random value: \"" + w[i] + "\" (" + kForm + ")");
    }
    raws.push_back(static_cast<long>(*v));
  }
  // Queued one by one in the order written, so R1 is drawn before R2.
  for (long raw : raws) Random::script({raw});
}

void ScriptRunner::dump(const std::vector<std::string>& w) {
  expectCount(w, 2, "dump store|game|nodes|calls");
  const std::string& what = w[1];
  if (what == "store") {
    print(dumpStore(UserDefaults::standard()));
  } else if (what == "game") {
    print(dumpGame());
  } else if (what == "nodes") {
    print(dumpNodes());
  } else if (what == "calls") {
    Json calls = Json::array();
    // drain() takes the calls out of the log, and each is moved into the array rather than copied.
    for (Json& call : CallLog::shared().drain()) calls.push(std::move(call));
    print(Json::object().set("calls", std::move(calls)));
  } else {
    throw ScriptError("unknown dump \"" + what + "\" (dump store|game|nodes|calls)");
  }
}

// Flushed after each dump, so a reader on a pipe gets it at once and it is out before any later
// line fails.
void ScriptRunner::print(const Json& json) {
  out_ << json.dump() << '\n';
  out_.flush();
}

}  // namespace pelmira::headless
