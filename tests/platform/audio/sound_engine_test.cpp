/*
 * Drives two sound engines and the shared engine slot with small files written into a temporary
 * folder. The recording engine gets that folder and a call log, so the tests make calls, then
 * compare the log with the expected entries as text. Unreadable files must raise an error that
 * names the file and leave the log untouched. The slot test follows ownership of one engine in and
 * out of static state, and the mixer test plays through the real decoder.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/audio/mixer_sound_engine.h"
#include "platform/audio/recording_sound_engine.h"
#include "platform/audio/sound_engine.h"
#include "sound_test_files.h"

namespace pelmira {
namespace {

using testing::SoundFolder;

// Turns each entry into its text, so a failed comparison prints readable calls and both sides are
// compared in serialized form.
std::vector<std::string> dumps(const std::vector<Json>& calls) {
  std::vector<std::string> out;
  for (const Json& call : calls) out.push_back(call.dump());
  return out;
}

class RecordingSoundEngineTest : public ::testing::Test {
 protected:
  // The body runs after the members are built, so the engine already exists when these files
  // appear and has to look them up at call time. The engine's initializer uses the folder and the
  // log, so both must stay declared above it.
  RecordingSoundEngineTest() {
    folder.writeTone("se_select.mp3");
    folder.writeTone("syouri.mp3");
    folder.writeGarbage("broken.mp3");
  }
  SoundFolder folder;
  CallLog log;
  RecordingSoundEngine engine{folder.path(), log};
};

TEST_F(RecordingSoundEngineTest, RecordsEveryCallInOrderWithItsArguments) {
  engine.preloadEffect("se_select.mp3");
  engine.preloadBackgroundMusic("syouri.mp3");
  engine.setBackgroundMusicVolume(0.5f);
  engine.setEffectsVolume(0.1f);
  engine.playEffect("se_select.mp3");
  engine.playEffect("se_select.mp3");
  engine.playBackgroundMusic("syouri.mp3", true);
  engine.playBackgroundMusic("syouri.mp3", false);
  engine.stopBackgroundMusic();

  // Each use builds a fresh object holding only the op; arguments are chained on after it.
  auto call = [](const char* op) { return Json::object().set("op", op); };
  const std::vector<Json> expected = {
      call("preload_effect").set("file", "se_select.mp3"),
      call("preload_music").set("file", "syouri.mp3"),
      call("music_volume").set("value", 0.5),
      call("effects_volume").set("value", static_cast<double>(0.1f)),  // the float given, widened
      call("effect").set("file", "se_select.mp3"),
      call("effect").set("file", "se_select.mp3"),
      call("music").set("file", "syouri.mp3").set("loop", true),
      call("music").set("file", "syouri.mp3").set("loop", false),
      call("stop_music"),
  };
  EXPECT_EQ(dumps(log.drain()), dumps(expected));
}

TEST_F(RecordingSoundEngineTest, FileThatCannotBeReadIsAnErrorNamingIt) {
  const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> calls = {
      {"preloadEffect", [&](const std::string& f) { engine.preloadEffect(f); }},
      {"preloadBackgroundMusic", [&](const std::string& f) { engine.preloadBackgroundMusic(f); }},
      {"playEffect", [&](const std::string& f) { engine.playEffect(f); }},
      {"playBackgroundMusic", [&](const std::string& f) { engine.playBackgroundMusic(f, true); }},
  };
  for (const std::string file : {"se_missing.mp3", "broken.mp3"}) {
    for (const auto& [name, call] : calls) {
      SCOPED_TRACE(name + " " + file);
      // Caught by hand rather than with EXPECT_THROW, because the message has to be searched for
      // the file name.
      try {
        call(file);
        ADD_FAILURE() << "no error";
      } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
      }
    }
  }
  // All eight failed calls, four methods with two files, must leave no entry.
  EXPECT_TRUE(log.calls().empty());
}

TEST(SharedSoundEngineTest, IsTheInstalledEngineAndAnErrorWhenNoneIs) {
  // The slot is static and outlives a test, so it is emptied first.
  SoundEngine::setShared(nullptr);
  EXPECT_FALSE(SoundEngine::hasShared());
  EXPECT_THROW(SoundEngine::shared(), std::logic_error);

  SoundFolder folder;
  auto engine = std::make_unique<RecordingSoundEngine>(folder.path());
  // Taken before the move, which leaves the unique_ptr empty.
  SoundEngine* installed = engine.get();
  EXPECT_EQ(SoundEngine::setShared(std::move(engine)), nullptr);
  EXPECT_EQ(&SoundEngine::shared(), installed);
  // Setting hands back the previous engine; the returned temporary owns it and destroys it when
  // this statement ends.
  EXPECT_EQ(SoundEngine::setShared(nullptr).get(), installed);
  EXPECT_FALSE(SoundEngine::hasShared());
}

// Runs on SDL's dummy audio driver (SDL_AUDIODRIVER=dummy in the test environment).
TEST(MixerSoundEngineTest, PlaysWhatItCanDecodeAndNamesWhatItCannot) {
  SoundFolder folder;
  // The content is WAV despite the extension, so decoding has to go by the bytes.
  folder.writeTone("se_tap.mp3");
  folder.writeTone("battle01.mp3");
  MixerSoundEngine engine(folder.path());
  engine.setEffectsVolume(2.0f);  // clamped, not an error
  engine.setBackgroundMusicVolume(-1.0f);
  engine.preloadEffect("se_tap.mp3");
  engine.playEffect("se_tap.mp3");
  engine.playBackgroundMusic("battle01.mp3", true);
  engine.stopBackgroundMusic();
  try {
    engine.playEffect("se_none.mp3");
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("se_none.mp3"), std::string::npos) << e.what();
  }
  EXPECT_THROW(engine.playBackgroundMusic("none.mp3", false), std::runtime_error);
}

}  // namespace
}  // namespace pelmira
