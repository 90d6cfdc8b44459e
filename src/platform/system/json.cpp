/*
 * Builds JSON values by appending and turns them into text in one recursive walk. dump starts an
 * empty string, and write picks the branch for the kind of value held, calling itself for nested
 * elements, so the whole tree lands in a single buffer. Keys and string values both pass through
 * jsonEscape.
 */
#include "platform/system/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace pelmira {

Json& Json::set(std::string key, Json v) {
  // A value of another kind, null included, is discarded for an empty object, so a default Json
  // can be filled directly.
  if (!isObject()) value_ = Object{};
  std::get<Object>(value_).emplace_back(std::move(key), std::move(v));
  return *this;
}

Json& Json::push(Json v) {
  if (!isArray()) value_ = Array{};
  std::get<Array>(value_).push_back(std::move(v));
  return *this;
}

const Json& Json::operator[](const std::string& key) const {
  static const Json kNull;
  if (!isObject()) return kNull;
  // Searches from the front: of duplicate keys the first one set is found, although dump prints
  // them all.
  for (const auto& [k, v] : asObject()) {
    if (k == key) return v;
  }
  return kNull;
}

std::string jsonEscape(const std::string& s) {
  std::string out;
  out.reserve(s.size() + 2);
  // Read as unsigned, UTF-8 bytes from 0x80 up fail the c < 0x20 test and pass through unchanged.
  for (unsigned char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out;
}

std::string Json::dump() const {
  std::string out;
  write(out);
  return out;
}

void Json::write(std::string& out) const {
  struct Writer {
    std::string& out;
    void operator()(std::monostate) const { out += "null"; }
    void operator()(bool b) const { out += b ? "true" : "false"; }
    void operator()(int64_t v) const { out += std::to_string(v); }
    void operator()(double v) const {
      // JSON has no spelling for infinity or NaN.
      if (!std::isfinite(v)) {
        out += "null";
        return;
      }
      // The shortest text that reads back as the same double, in plain notation where that is
      // shortest ("320", not "3.2e+02").
      char buf[32];
      auto result = std::to_chars(buf, buf + sizeof buf, v);
      // to_chars writes no terminating zero, so result.ptr marks the end of the text.
      out.append(buf, result.ptr);
    }
    void operator()(const std::string& s) const {
      out += '"';
      out += jsonEscape(s);
      out += '"';
    }
    void operator()(const Array& a) const {
      out += '[';
      for (size_t i = 0; i < a.size(); ++i) {
        if (i) out += ", ";
        a[i].write(out);
      }
      out += ']';
    }
    void operator()(const Object& o) const {
      out += '{';
      for (size_t i = 0; i < o.size(); ++i) {
        if (i) out += ", ";
        out += '"';
        out += jsonEscape(o[i].first);
        out += "\": ";
        o[i].second.write(out);
      }
      out += '}';
    }
  };
  std::visit(Writer{out}, value_);
}

}  // namespace pelmira
