// Reads the JSON the headless runner prints, for tests. Integers without fraction or exponent are
// kept exactly as 64-bit values; other numbers as doubles. Throws std::runtime_error on bad input
// and std::out_of_range for a missing key or index.
#pragma once

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace pelmira::testing {

// Holds one JSON value of whatever kind and builds it from text by recursive descent. parse()
// starts parseValue(), which picks a branch by the next character and calls itself for the members
// of arrays and objects. The parsing helpers share one cursor, `at`, passed by reference: each
// leaves it just past what it consumed, so the next one can go on from there. The accessors check
// the stored kind before reading it; strings, arrays and objects come back as references into the
// value, which must outlive them.
class JsonValue {
 public:
  using Array = std::vector<JsonValue>;
  using Object = std::vector<std::pair<std::string, JsonValue>>;  // in the order written

  JsonValue() = default;
  static JsonValue parse(const std::string& text) {
    size_t at = 0;
    JsonValue v = parseValue(text, at);
    skipSpace(text, at);
    // One text holds one value: "1 2" stops here with `at` at 2, while blanks or a newline after
    // the value are accepted.
    if (at != text.size()) fail(text, at, "trailing characters");
    return v;
  }

  bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
  bool isBool() const { return std::holds_alternative<bool>(v_); }
  bool isInt() const { return std::holds_alternative<int64_t>(v_); }
  bool isNumber() const { return isInt() || std::holds_alternative<double>(v_); }
  bool isString() const { return std::holds_alternative<std::string>(v_); }
  bool isArray() const { return std::holds_alternative<Array>(v_); }
  bool isObject() const { return std::holds_alternative<Object>(v_); }

  bool asBool() const { return get<bool>("a bool"); }
  int64_t asInt() const { return get<int64_t>("an integer"); }
  double asDouble() const {
    // Whole numbers are stored as int64_t, so get<double>() alone would refuse a 3 where a 3.5 is
    // fine. The reverse is not allowed: asInt() throws for 3.0.
    if (isInt()) return static_cast<double>(asInt());
    return get<double>("a number");
  }
  const std::string& asString() const { return get<std::string>("a string"); }
  const Array& asArray() const { return get<Array>("an array"); }
  const Object& asObject() const { return get<Object>("an object"); }

  bool has(const std::string& key) const {
    for (const auto& [k, v] : asObject())
      if (k == key) return true;
    return false;
  }
  const JsonValue& operator[](const std::string& key) const {
    // Members are searched in written order, so the first of two equal keys wins. On a value that
    // is not an object, asObject() throws std::runtime_error instead of reporting a missing key.
    for (const auto& [k, v] : asObject())
      if (k == key) return v;
    throw std::out_of_range("JSON object has no key \"" + key + "\"");
  }
  const JsonValue& operator[](size_t index) const { return asArray().at(index); }
  // Only arrays and objects have a size; for other kinds, null included, asObject() throws.
  size_t size() const { return isArray() ? asArray().size() : asObject().size(); }

 private:
  template <typename T>
  const T& get(const char* what) const {
    if (const T* p = std::get_if<T>(&v_)) return *p;
    throw std::runtime_error(std::string("JSON value is not ") + what);
  }

  [[noreturn]] static void fail(const std::string& text, size_t at, const std::string& why) {
    throw std::runtime_error("bad JSON at " + std::to_string(at) + " (" + why + "): " + text);
  }
  static void skipSpace(const std::string& t, size_t& at) {
    while (at < t.size() && (t[at] == ' ' || t[at] == '\n' || t[at] == '\t' || t[at] == '\r')) ++at;
  }
  static void expect(const std::string& t, size_t& at, const char* word) {
    const std::string w(word);
    // compare() clips at the end of the text, so a cut-off word such as "tru" fails here without
    // reading past the end. Only the word itself is checked: in "truex" the x is left for the
    // caller, which rejects it as a missing separator or trailing character.
    if (t.compare(at, w.size(), w) != 0) fail(t, at, "expected " + w);
    at += w.size();
  }

  static JsonValue parseValue(const std::string& t, size_t& at) {
    skipSpace(t, at);
    if (at >= t.size()) fail(t, at, "unexpected end");
    JsonValue out;
    const char c = t[at];
    if (c == '{') {
      ++at;
      Object obj;
      skipSpace(t, at);
      // An empty object is handled apart because the loop insists on a key. For the same reason a
      // trailing comma, as in {"a":1,}, fails in parseString().
      if (at < t.size() && t[at] == '}') {
        ++at;
      } else {
        while (true) {
          skipSpace(t, at);
          std::string key = parseString(t, at);
          skipSpace(t, at);
          expect(t, at, ":");
          obj.emplace_back(std::move(key), parseValue(t, at));
          skipSpace(t, at);
          if (at < t.size() && t[at] == ',') {
            ++at;
            continue;
          }
          expect(t, at, "}");
          break;
        }
      }
      out.v_ = std::move(obj);
    } else if (c == '[') {
      ++at;
      Array arr;
      skipSpace(t, at);
      // Same split as for objects: in [1,] the loop asks for another value, finds the bracket and
      // parseNumber() reports "expected a value".
      if (at < t.size() && t[at] == ']') {
        ++at;
      } else {
        while (true) {
          arr.push_back(parseValue(t, at));
          skipSpace(t, at);
          if (at < t.size() && t[at] == ',') {
            ++at;
            continue;
          }
          expect(t, at, "]");
          break;
        }
      }
      out.v_ = std::move(arr);
    } else if (c == '"') {
      out.v_ = parseString(t, at);
    } else if (c == 't') {
      expect(t, at, "true");
      out.v_ = true;
    } else if (c == 'f') {
      expect(t, at, "false");
      out.v_ = false;
    } else if (c == 'n') {
      // Nothing to store: a default JsonValue already holds std::monostate, which stands for null.
      expect(t, at, "null");
    } else {
      // Whatever starts no other kind ends up here, so a stray character is also reported by
      // parseNumber().
      out.v_ = parseNumber(t, at);
    }
    return out;
  }

  static std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> parseNumber(
      const std::string& t, size_t& at) {
    const size_t start = at;
    bool integral = true;
    if (at < t.size() && t[at] == '-') ++at;
    while (at < t.size()) {
      const char c = t[at];
      if (c >= '0' && c <= '9') {
        ++at;
      } else if (c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-') {
        // Signs and dots are collected without checking their places; strtod() judges the result
        // below. "1-2" is taken whole, strtod() stops at the second sign, and the text is refused
        // as a bad number.
        integral = false;
        ++at;
      } else {
        break;
      }
    }
    const std::string number = t.substr(start, at - start);
    if (number.empty() || number == "-") fail(t, start, "expected a value");
    char* end = nullptr;
    if (integral) {
      // strtoll() reports overflow through errno but leaves it alone on success, so an old value
      // has to be cleared first.
      errno = 0;
      const long long v = std::strtoll(number.c_str(), &end, 10);
      if (errno == 0 && *end == '\0') return static_cast<int64_t>(v);
    }
    // Integers too large for 64 bits also fall through to here: 9223372036854775808, one above the
    // largest int64_t, becomes a double and isInt() is false for it.
    const double d = std::strtod(number.c_str(), &end);
    if (*end != '\0') fail(t, start, "bad number");
    return d;
  }

  // The lead byte tells how many bytes follow, and each following byte carries six bits. U+00E9
  // takes two: 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
  static void appendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  static unsigned parseHex4(const std::string& t, size_t& at) {
    if (at + 4 > t.size()) fail(t, at, "short \\u escape");
    const unsigned v = static_cast<unsigned>(std::stoul(t.substr(at, 4), nullptr, 16));
    at += 4;
    return v;
  }

  static std::string parseString(const std::string& t, size_t& at) {
    expect(t, at, "\"");
    std::string out;
    while (true) {
      if (at >= t.size()) fail(t, at, "unterminated string");
      const char c = t[at++];
      if (c == '"') break;
      if (c != '\\') {
        // Bytes outside escapes are copied as they are, so UTF-8 text in the input passes through
        // unchanged.
        out += c;
        continue;
      }
      if (at >= t.size()) fail(t, at, "unterminated escape");
      const char e = t[at++];
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          unsigned cp = parseHex4(t, at);
          if (cp >= 0xD800 && cp < 0xDC00 && t.compare(at, 2, "\\u") == 0) {
            at += 2;
            const unsigned low = parseHex4(t, at);
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          }
          appendUtf8(out, cp);
          break;
        }
        default:
          fail(t, at, "bad escape");
      }
    }
    return out;
  }

  // std::monostate comes first so that a default-constructed value is null. The vectors inside
  // Array and Object are what lets the type contain itself.
  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> v_;
};

// The node named `name` in a `dump nodes` line; throws when there is none.
inline const JsonValue& findNode(const JsonValue& nodes, const std::string& name) {
  // The first match wins, and nodes whose name is not a string are passed over. The result refers
  // into `nodes`, so the caller must keep that value alive.
  for (const JsonValue& n : nodes["nodes"].asArray()) {
    if (n["name"].isString() && n["name"].asString() == name) return n;
  }
  throw std::out_of_range("no node named " + name);
}

}  // namespace pelmira::testing
