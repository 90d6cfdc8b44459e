/*
 * Turns the command line into Options, reading strict pairs of a name and a value. Each value is
 * checked before it is stored, and the first bad one ends parsing with a UsageError; a repeated
 * option keeps its last value.
 */
#include "tools/headless/headless_options.h"

#include "platform/system/calendar.h"
#include "tools/headless/number_parsing.h"

namespace pelmira::headless {

Options parseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    // Tested before the name is looked at, so an unknown option in last place is also reported as
    // needing a value.
    if (i + 1 >= argc) throw UsageError("option " + name + " needs a value");
    const std::string value = argv[++i];
    if (name == "--data-dir") {
      if (value.empty()) throw UsageError("--data-dir needs a folder");
      options.dataDir = value;
    } else if (name == "--screen-height") {
      if (value != "480" && value != "568") throw UsageError("--screen-height must be 480 or 568");
      options.screenHeight = value == "480" ? 480 : 568;
    } else if (name == "--clock") {
      const std::optional<double> epoch = parseDouble(value);
      if (!epoch) throw UsageError("--clock needs seconds since the epoch, not \"" + value + "\"");
      // Parsing alone is not enough: a readable number can still be outside the calendar's range.
      if (!Calendar::covers(*epoch)) {
        throw UsageError("--clock " + value +
                         " lies outside the dates the game can keep "
                         "(within 2^55 seconds of the epoch either way)");
      }
      options.clock = *epoch;
    } else if (name == "--scale") {
      const std::optional<double> scale = parseDouble(value);
      // Written as a negated range so that NaN, which fails both comparisons, is refused too.
      if (!scale || !(*scale > 0.0 && *scale <= 16.0)) {
        throw UsageError("--scale needs pixels per point above 0 and at most 16, not \"" + value + "\"");
      }
      options.scale = static_cast<float>(*scale);
    } else if (name == "--script") {
      options.script = value;
    } else {
      throw UsageError("unknown option " + name);
    }
  }
  return options;
}

}  // namespace pelmira::headless
