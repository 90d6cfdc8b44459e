/*
 * Builds a saved state from two numbers by walking the list of stored keys and deciding for each
 * whether it is absent, which type it has and which value. All decisions come from one generator
 * in sequence, so adding, removing or reordering a draw or a key changes the states that known
 * numbers give. The result is a list of text lines, and two further functions write it to fixture
 * text and read it back. Only the height and the lines survive that round trip; the origin comment
 * is dropped.
 */
#include "tools/state_fuzz/random_saved_state.h"

#include <cfloat>
#include <cstdio>
#include <limits>
#include <random>
#include <sstream>

#include "tools/play/saved_state.h"

namespace pelmira::testing {
namespace {

using play::SavedKey;

constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();

class Draw {
 public:
  explicit Draw(uint64_t seed) : rng_(seed) {}
  bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
  template <typename T>
  T pick(const std::vector<T>& values) {
    // The list must not be empty, since size() - 1 would wrap around. A value listed twice is
    // drawn twice as often.
    return values[std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(rng_)];
  }
  int64_t between(int64_t low, int64_t high) {
    // Both ends are included.
    return std::uniform_int_distribution<int64_t>(low, high)(rng_);
  }
  double real(double low, double high) { return std::uniform_real_distribution<double>(low, high)(rng_); }

 private:
  std::mt19937_64 rng_;
};

// Values a key of this name holds in ordinary play (or just beyond its range).
int64_t ordinaryInteger(const std::string& key, Draw& d) {
  auto is = [&](const char* prefix) { return key.rfind(prefix, 0) == 0; };
  // The flag 1 is listed twice, so it comes up in two draws of five.
  if (is("key_item_")) return d.pick<int64_t>({0, 1, 1, 2, -1});
  if (is("key_korvel_kbn_cnt_")) return d.between(0, 15);
  if (is("key_korvel_kbn_lv_")) return d.between(0, 51);
  if (key == "key_enemy_no") return d.between(0, 17);
  if (key == "key_ferver_cnt") return d.between(-1, 6);
  if (key == "key_init_kbn" || key == "key_review") return d.between(0, 2);
  // Must come after the prefix tests: key_korvel_kbn_cnt_2 also ends in "_2" but has to get a
  // count of 0..15, not a value up to 3000.
  if (key.size() > 2 && key.compare(key.size() - 2, 2, "_2") == 0) return d.between(0, 3000);
  return d.between(0, 999999999);
}

int64_t extremeInteger(Draw& d) {
  return d.pick<int64_t>({0,           -1,          1,         2,          kIntMax,    kIntMin,
                          kIntMax - 1, kIntMin + 1, 999999999, 1000000000, -999999999, -1000000000,
                          14,          15,          16,        17,         50,         51,
                          5,           6,           10,        11,         65535,      2147483});
}

float extremeFloat(Draw& d) {
  // Several values lie at the edge of what converts to an integer: 2147483648 is one above the
  // 32-bit maximum, and -2147483904 is the next float below the minimum. 16777217 has no exact
  // float and becomes 16777216.
  return d.pick<float>({0.0f,           -0.0f,       0.5f,   1.0f,    1.1f,     1.2f,    1.3f,
                        -1.0f,          1e30f,       -1e30f, FLT_MAX, -FLT_MAX, FLT_MIN, 2147483648.0f,
                        -2147483904.0f, 16777217.0f, 1e10f,  3.0e9f,  5.0f,     16.0f});
}

double extremeDate(Draw& d) {
  return d.pick<double>({kFuzzClock,
                         kFuzzClock - 1,
                         kFuzzClock + 1,
                         kFuzzClock - 86400,
                         kFuzzClock + 86400,
                         kFuzzClock - 1800,
                         kFuzzClock + 3.15e7,
                         kFuzzClock - 3.15e8,
                         0.0,
                         -1.0,
                         -62135596800.0,
                         253402300800.0,
                         -1e11,
                         1e11,
                         1e15,
                         -1e15,
                         1e300,
                         -1e300,
                         DBL_MAX,
                         -DBL_MAX,
                         4294967296.0,
                         -4294967296.0});
}

// Callers pass 9 digits for a float and 17 for a double, enough for the text to read back as the
// same value. With 9 digits 1.1f is written as 1.10000002.
std::string number(double v, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*g", digits, v);
  return text;
}

std::string valueLine(const SavedKey& key, Draw& d) {
  // Mostly the type the game writes; sometimes another one under the same key.
  StoreType type = key.type;
  // The key's own type is among the three, so a different one results in about one line of six:
  // 0.25 × 2/3.
  if (d.chance(0.25)) type = d.pick<StoreType>({StoreType::Integer, StoreType::Float, StoreType::Date});
  switch (type) {
    case StoreType::Integer: {
      const int64_t v = d.chance(0.5) ? ordinaryInteger(key.name, d) : extremeInteger(d);
      return "set int " + key.name + " " + std::to_string(v);
    }
    case StoreType::Float: {
      const float v = d.chance(0.3) ? static_cast<float>(d.real(-1e6, 1e6)) : extremeFloat(d);
      return "set float " + key.name + " " + number(v, 9);
    }
    case StoreType::Date: {
      const double v = d.chance(0.3) ? kFuzzClock + d.real(-1e8, 1e8) : extremeDate(d);
      return "set date " + key.name + " " + number(v, 17);
    }
  }
  return {};
}

}  // namespace

SavedStateScript randomSavedState(uint64_t seed, uint64_t index) {
  // Each state draws from its own stream, so that one state can be replayed alone.
  std::seed_seq sequence{static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32),
                         static_cast<uint32_t>(index), static_cast<uint32_t>(index >> 32)};
  std::mt19937_64 seeder(sequence);
  Draw d(seeder());
  SavedStateScript state;
  state.screenHeight = d.chance(0.5) ? 568 : 480;
  for (const SavedKey& key : play::savedKeys()) {
    // A store that lost its first-launch marker is rewritten at launch; keep most states past it.
    if (key.name == "key_init_kbn" && d.chance(0.85)) {
      state.lines.push_back("set int key_init_kbn 1");
      continue;
    }
    // The marker key gets here only when its draw above fails, so it is absent in about 2% of
    // states: 0.15 × 0.15.
    if (d.chance(0.15)) continue;  // absent
    state.lines.push_back(valueLine(key, d));
  }
  return state;
}

std::string toFixtureText(const SavedStateScript& state, const std::string& origin) {
  // The origin must be a single line: text after a line break in it would lack the "#" and be read
  // back as a line of the state.
  std::string text = "# " + origin + "\n# screen-height " + std::to_string(state.screenHeight) + "\n";
  for (const std::string& line : state.lines) text += line + "\n";
  return text;
}

SavedStateScript fromFixtureText(const std::string& text) {
  SavedStateScript state;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // Tested before the general "#" case because the height is itself a comment line. The prefix
    // is 16 characters long, so the number starts at 16; stoi throws if none follows. Text without
    // this line keeps the default of 568.
    if (line.rfind("# screen-height ", 0) == 0) {
      state.screenHeight = std::stoi(line.substr(16));
    } else if (!line.empty() && line[0] != '#') {
      state.lines.push_back(line);
    }
  }
  return state;
}

}  // namespace pelmira::testing
