/*
 * Builds JSON values, dumps them to text and compares the text exactly, then does the same with
 * the operations a call log has recorded.
 */
#include "platform/system/json.h"

#include <gtest/gtest.h>

#include "platform/system/call_log.h"

namespace pelmira {
namespace {

TEST(Json, DumpsNestedValuesInInsertionOrder) {
  Json o = Json::object();
  // The key b is set before a, so output sorted by key would fail here.
  o.set("b", 1).set("a", Json::array().push(true).push(nullptr)).set("s", "q\"\n");
  EXPECT_EQ(o.dump(), R"({"b": 1, "a": [true, null], "s": "q\"\n"})");
}

TEST(Json, DoublesReadBackExactly) {
  for (double v : {0.5, 1e18, 0.1, -2.0, 1.0 / 3.0}) {
    std::string text = Json(v).dump();
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), v) << text;
  }
  EXPECT_EQ(Json(0.1).dump(), "0.1");
  EXPECT_EQ(Json(1700000000.0).dump(), "1700000000");
  EXPECT_EQ(Json(1700000000.25).dump(), "1700000000.25");
  EXPECT_EQ(Json(320.0).dump(), "320");
  // Widening 0.1f gives a double slightly above 0.1, so it needs 17 digits to read back.
  EXPECT_EQ(Json(static_cast<double>(0.1f)).dump(), "0.10000000149011612");
}

TEST(CallLog, RecordsInOrderAndDrains) {
  CallLog log;
  log.record("effect", Json::object().set("file", "se_tap.mp3"));
  log.record("stop_music");
  auto calls = log.drain();
  // Draining hands over the calls and empties the log, so the second drain finds nothing.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].dump(), R"({"op": "effect", "file": "se_tap.mp3"})");
  EXPECT_EQ(calls[1].dump(), R"({"op": "stop_music"})");
  EXPECT_TRUE(log.drain().empty());
}

}  // namespace
}  // namespace pelmira
