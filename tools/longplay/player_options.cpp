/*
 * Turns the command line into PlayerOptions, reading left to right. Options not given keep the
 * defaults of the struct, and a repeated option takes its last value. The first argument that does
 * not fit ends the parse with a UsageError.
 */
#include "tools/longplay/player_options.h"

#include <cmath>
#include <vector>

#include "tools/headless/number_parsing.h"

namespace pelmira::longplay {
namespace {

double positive(const std::string& name, const std::string& text) {
  const std::optional<double> v = headless::parseDouble(text);
  if (!v || *v <= 0.0) throw UsageError(name + " needs a positive number, not \"" + text + "\"");
  return *v;
}

// Zero is accepted here, unlike in positive(), so a seed of 0 or no purchases at all can be asked
// for.
int64_t wholeNumber(const std::string& name, const std::string& text) {
  const std::optional<int64_t> v = headless::parseInteger(text);
  if (!v || *v < 0) throw UsageError(name + " needs a whole number of 0 or more, not \"" + text + "\"");
  return *v;
}

}  // namespace

PlayerOptions parsePlayerOptions(int argc, char** argv) {
  PlayerOptions o;
  const std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    // Moves the loop's own index onto the value, so the loop does not read it as an option: for
    // "--hours 5" i goes from 0 to 1 here and to 2 in the loop.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw UsageError("option " + name + " needs a value");
      return args[++i];
    };
    if (name == "--goals") {
      o.goals = true;
    } else if (name == "--progress") {
      o.progress = true;
    } else if (name == "--hours") {
      o.hours = positive(name, value());
    } else if (name == "--until-restart") {
      o.untilRestartHours = positive(name, value());
    } else if (name == "--seed") {
      o.seed = static_cast<uint64_t>(wholeNumber(name, value()));
    } else if (name == "--clock") {
      const std::optional<double> v = headless::parseDouble(value());
      if (!v) throw UsageError("--clock needs seconds since the epoch");
      o.clock = *v;
    } else if (name == "--screen-height") {
      const std::string& v = value();
      if (v != "480" && v != "568") throw UsageError("--screen-height must be 480 or 568");
      o.screenHeight = v == "480" ? 480 : 568;
    } else if (name == "--data-dir") {
      o.dataDir = value();
    } else if (name == "--relaunch-hours") {
      // Two separate statements, so the first value is always the low end. Equal ends are allowed
      // and give a fixed interval.
      o.relaunchHoursLow = positive(name, value());
      o.relaunchHoursHigh = positive(name, value());
      if (o.relaunchHoursHigh < o.relaunchHoursLow) throw UsageError("--relaunch-hours needs A <= B");
    } else if (name == "--buys-per-page") {
      // Capped at 300 while still 64 bits wide, so a huge number cannot overflow the int: 1000
      // becomes 300.
      o.buysPerPage = static_cast<int>(std::min<int64_t>(wholeNumber(name, value()), 6 * 50));
    } else if (name == "--profile") {
      const std::string& v = value();
      if (v != "long" && v != "saves") throw UsageError("--profile must be long or saves");
      o.profile = v == "long" ? Profile::Long : Profile::Saves;
    } else {
      throw UsageError("unknown option " + name);
    }
  }
  return o;
}

}  // namespace pelmira::longplay
