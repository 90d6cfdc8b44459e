// The one list of every picture and sound the game loads: file name, size in points, what is drawn
// into it and the cells the game reads from it. The generator draws from this table and the tests
// check the generated files against it. Header-only constant data; safe to read from any thread.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace pelmira::assetgen {

// A rectangle of a picture in points, from the picture's top-left corner, y growing downward.
struct Cell {
  int x;
  int y;
  int w;
  int h;
  constexpr bool operator==(const Cell&) const = default;
};

// The single top-left point, which pictures that end a cell list with it keep transparent.
inline constexpr Cell kBlankCell{0, 0, 1, 1};

enum class RunUse {
  kAnimation,  // frames shown one after another: neighbouring frames must differ
  kStill,      // one rectangle shown on its own
  kHidden,     // a sprite's first rectangle, replaced before the sprite is ever shown
};

// One list of cells the game reads in order.
struct CellRun {
  std::string_view name;
  RunUse use;
  std::span<const Cell> cells;
};

// What the generator draws into a picture; `variant` picks the unit kind, enemy or screen.
enum class Art {
  kUnitTurn,
  kUnitIdle,
  kUnitVictory,
  kUnitAttack,
  kSword,
  kSlash,
  kCrossSlash,
  kFlame,
  kDarkMagic,
  kExplosion,
  kSpellCircle,
  kTapFlash,
  kMonster,
  kChest,
  kBackground,
  kSplash,
  kHelp,
  kClosing,
  kBanner,
  kHeaderButton,
  kCoin,
  kStockIcon,
  kAccelerationIcon,
  kWhiteDot,
};

// A picture file. Sizes are points; the "-hd" twin has twice the pixels on each side. A picture
// without runs is shown whole.
struct PictureSpec {
  std::string_view file;
  int width;
  int height;
  Art art;
  int variant;
  std::span<const CellRun> runs;
};

enum class SoundArt { kEffect, kBattleMusic, kVictoryMusic };

// A sound file, 44.1 kHz MP3. Effects play once; music loops and is a whole number of bars.
struct SoundSpec {
  std::string_view file;
  SoundArt art;
  int variant;
  double seconds;  // length of the decoded sound
  int beats_per_minute = 0;
  int bars = 0;  // four beats each
  constexpr bool loops() const { return art != SoundArt::kEffect; }
};

inline constexpr int kSampleRate = 44100;

namespace cells {

// n cells of w x h in a row starting at (x, y), one every `step` points.
template <std::size_t N>
constexpr std::array<Cell, N> Row(int x, int y, int step, int w, int h) {
  std::array<Cell, N> row{};
  for (std::size_t i = 0; i < N; ++i) row[i] = Cell{x + step * static_cast<int>(i), y, w, h};
  return row;
}

template <std::size_t A, std::size_t B>
constexpr std::array<Cell, A + B> Join(const std::array<Cell, A>& a, const std::array<Cell, B>& b) {
  std::array<Cell, A + B> out{};
  for (std::size_t i = 0; i < A; ++i) out[i] = a[i];
  for (std::size_t i = 0; i < B; ++i) out[A + i] = b[i];
  return out;
}

template <std::size_t A>
constexpr std::array<Cell, A + 1> ThenBlank(const std::array<Cell, A>& a) {
  return Join(a, std::array<Cell, 1>{kBlankCell});
}

constexpr Cell Unit(int x, int y) {
  return Cell{x, y, 32, 32};
}

// Unit sheets: 96 x 128, a grid of 3 x 4 cells of 32 points.
inline constexpr std::array<Cell, 3> kTurn{Unit(32, 96), Unit(32, 64), Unit(32, 0)};
inline constexpr std::array<Cell, 1> kMenuIcon{Unit(32, 0)};
inline constexpr std::array<Cell, 4> kPingPong{Unit(0, 0), Unit(32, 0), Unit(64, 0), Unit(32, 0)};
inline constexpr std::array<Cell, 5> kLungeStart{Unit(0, 32), Unit(32, 32), Unit(64, 32), Unit(64, 32),
                                                 Unit(64, 32)};
inline constexpr std::array<Cell, 1> kStanding{Unit(32, 32)};
inline constexpr std::array<Cell, 1> kCurseStance{Unit(64, 32)};
inline constexpr std::array<Cell, 1> kJump{Unit(0, 32)};
inline constexpr std::array<Cell, 3> kStrike = Row<3>(0, 0, 32, 32, 32);
inline constexpr std::array<Cell, 3> kRelease = Row<3>(0, 64, 32, 32, 32);
inline constexpr std::array<Cell, 3> kCast = Row<3>(0, 96, 32, 32, 32);
inline constexpr std::array<Cell, 2> kLungeTail = Row<2>(0, 64, 32, 32, 32);
inline constexpr std::array<Cell, 1> kLungeEnd{Unit(64, 64)};

inline constexpr std::array<Cell, 1> kCorner24{Cell{0, 0, 24, 24}};
inline constexpr std::array<Cell, 1> kCorner120{Cell{0, 0, 120, 120}};
inline constexpr std::array<Cell, 1> kBlankOnly{kBlankCell};

inline constexpr auto kSlash = ThenBlank(Row<5>(0, 0, 120, 120, 120));
inline constexpr auto kFlame = ThenBlank(Row<7>(0, 0, 120, 120, 120));
inline constexpr auto kSweepA = ThenBlank(Join(Row<5>(0, 0, 180, 180, 120), Row<4>(0, 120, 180, 180, 120)));
inline constexpr auto kSweepB = ThenBlank(Row<9>(0, 0, 180, 180, 120));
inline constexpr auto kDarkMagic =
    Join(Join(Row<5>(0, 0, 96, 96, 96), Row<5>(0, 96, 96, 96, 96)), Row<5>(0, 192, 96, 96, 96));
inline constexpr auto kCharge = ThenBlank(kDarkMagic);  // the same 5 x 3 grid of 96-point cells
inline constexpr auto kBurst = Join(Row<5>(0, 288, 96, 96, 96), Row<5>(0, 384, 96, 96, 96));
inline constexpr auto kLastBurst = ThenBlank(kBurst);
inline constexpr auto kTenOf120 = Join(Row<5>(0, 0, 120, 120, 120), Row<5>(0, 120, 120, 120, 120));
inline constexpr auto kCircle = ThenBlank(kTenOf120);
inline constexpr auto kTapFlash = ThenBlank(kTenOf120);

}  // namespace cells

namespace runs {

using enum RunUse;

inline constexpr CellRun kTurnSheet[] = {{"turn (stance; the sorcerer's spin)", kAnimation, cells::kTurn},
                                         {"menu icon", kStill, cells::kMenuIcon}};
inline constexpr CellRun kIdleSheet[] = {{"idle", kAnimation, cells::kPingPong}};
inline constexpr CellRun kVictorySheet[] = {{"victory", kAnimation, cells::kPingPong}};
inline constexpr CellRun kSwordsmanVictorySheet[] = {{"victory", kAnimation, cells::kPingPong},
                                                     {"lunge", kAnimation, cells::kLungeStart}};

inline constexpr CellRun kFighterAttack[] = {{"standing", kStill, cells::kStanding},
                                             {"jump", kStill, cells::kJump},
                                             {"strike", kAnimation, cells::kStrike}};
inline constexpr CellRun kMageAttack[] = {{"standing", kStill, cells::kStanding},
                                          {"jump", kStill, cells::kJump},
                                          {"cast", kAnimation, cells::kCast},
                                          {"release", kAnimation, cells::kRelease}};
inline constexpr CellRun kSwordsmanAttack[] = {{"standing", kStill, cells::kStanding},
                                               {"jump", kStill, cells::kJump},
                                               {"lunge", kAnimation, cells::kLungeTail},
                                               {"lunge end", kStill, cells::kLungeEnd},
                                               {"strike", kAnimation, cells::kStrike}};
inline constexpr CellRun kCurseAttack[] = {{"standing", kStill, cells::kStanding},
                                           {"stance", kStill, cells::kCurseStance},
                                           {"jump", kStill, cells::kJump},
                                           {"cast", kAnimation, cells::kCast},
                                           {"release", kAnimation, cells::kRelease}};
inline constexpr CellRun kSorcererAttack[] = {{"standing", kStill, cells::kStanding},
                                              {"jump", kStill, cells::kJump},
                                              {"cast", kAnimation, cells::kCast},
                                              {"release", kAnimation, cells::kRelease},
                                              {"spin end", kStill, cells::kLungeEnd}};

inline constexpr CellRun kSword[] = {{"sword", kStill, cells::kCorner24}};
inline constexpr CellRun kSlash[] = {{"first rectangle", kHidden, cells::kCorner24},
                                     {"slash", kAnimation, cells::kSlash}};
inline constexpr CellRun kCrossSlash[] = {{"first rectangle", kHidden, cells::kCorner24},
                                          {"sweep A", kAnimation, cells::kSweepA},
                                          {"sweep B", kAnimation, cells::kSweepB}};
inline constexpr CellRun kFlame[] = {{"first rectangle", kHidden, cells::kCorner24},
                                     {"flame", kAnimation, cells::kFlame}};
inline constexpr CellRun kDarkMagic[] = {{"first rectangle", kHidden, cells::kCorner24},
                                         {"dark magic", kAnimation, cells::kDarkMagic}};
inline constexpr CellRun kExplosion[] = {{"first rectangle", kHidden, cells::kCorner24},
                                         {"charge", kAnimation, cells::kCharge},
                                         {"burst", kAnimation, cells::kBurst},
                                         {"last burst", kAnimation, cells::kLastBurst}};
inline constexpr CellRun kMageCircle[] = {{"first rectangle", kHidden, cells::kCorner120},
                                          {"spell circle", kAnimation, cells::kCircle}};
inline constexpr CellRun kSpellCircle[] = {{"first rectangle", kHidden, cells::kCorner24},
                                           {"spell circle", kAnimation, cells::kCircle}};
inline constexpr CellRun kTapFlash[] = {{"resting corner", kHidden, cells::kBlankOnly},
                                        {"tap flash", kAnimation, cells::kTapFlash}};

}  // namespace runs

using enum Art;

// Every picture file. Unit kinds: 1 hero, 2 warrior, 3 mage, 4 swordsman, 5 curse-user, 6 sorcerer.
// Enemy variants are the enemy numbers 1..16. Header buttons: 0 tweet, 1 friend ranking,
// 2 leaderboard, 3 sound on, 4 sound off, 5 other games. Closing pictures: 0 tall, 1 short screen.
inline constexpr PictureSpec kPictures[] = {
    {"korvel1_1.png", 96, 128, kUnitTurn, 1, runs::kTurnSheet},
    {"korvel1_2.png", 96, 128, kUnitIdle, 1, runs::kIdleSheet},
    {"korvel1_3.png", 96, 128, kUnitVictory, 1, runs::kVictorySheet},
    {"korvel1_4.png", 96, 128, kUnitAttack, 1, runs::kFighterAttack},
    {"korvel2_1.png", 96, 128, kUnitTurn, 2, runs::kTurnSheet},
    {"korvel2_2.png", 96, 128, kUnitIdle, 2, runs::kIdleSheet},
    {"korvel2_3.png", 96, 128, kUnitVictory, 2, runs::kVictorySheet},
    {"korvel2_4.png", 96, 128, kUnitAttack, 2, runs::kFighterAttack},
    {"korvel3_1.png", 96, 128, kUnitTurn, 3, runs::kTurnSheet},
    {"korvel3_2.png", 96, 128, kUnitIdle, 3, runs::kIdleSheet},
    {"korvel3_3.png", 96, 128, kUnitVictory, 3, runs::kVictorySheet},
    {"korvel3_4.png", 96, 128, kUnitAttack, 3, runs::kMageAttack},
    {"korvel4_1.png", 96, 128, kUnitTurn, 4, runs::kTurnSheet},
    {"korvel4_2.png", 96, 128, kUnitIdle, 4, runs::kIdleSheet},
    {"korvel4_3.png", 96, 128, kUnitVictory, 4, runs::kSwordsmanVictorySheet},
    {"korvel4_4.png", 96, 128, kUnitAttack, 4, runs::kSwordsmanAttack},
    {"korvel5_1.png", 96, 128, kUnitTurn, 5, runs::kTurnSheet},
    {"korvel5_2.png", 96, 128, kUnitIdle, 5, runs::kIdleSheet},
    {"korvel5_3.png", 96, 128, kUnitVictory, 5, runs::kVictorySheet},
    {"korvel5_4.png", 96, 128, kUnitAttack, 5, runs::kCurseAttack},
    {"korvel6_1.png", 96, 128, kUnitTurn, 6, runs::kTurnSheet},
    {"korvel6_2.png", 96, 128, kUnitIdle, 6, runs::kIdleSheet},
    {"korvel6_3.png", 96, 128, kUnitVictory, 6, runs::kVictorySheet},
    {"korvel6_4.png", 96, 128, kUnitAttack, 6, runs::kSorcererAttack},

    {"sord.png", 24, 24, kSword, 1, runs::kSword},
    {"sord2.png", 24, 24, kSword, 2, runs::kSword},
    {"sord3.png", 24, 24, kSword, 4, runs::kSword},
    {"kiru.png", 600, 120, kSlash, 0, runs::kSlash},
    {"kiru3.png", 1620, 240, kCrossSlash, 0, runs::kCrossSlash},
    {"honoo.png", 840, 120, kFlame, 0, runs::kFlame},
    {"yamimahou.png", 480, 288, kDarkMagic, 0, runs::kDarkMagic},
    {"bakuhatu.png", 480, 480, kExplosion, 0, runs::kExplosion},
    {"eisyou.png", 600, 240, kSpellCircle, 3, runs::kMageCircle},
    {"eisyou2.png", 600, 240, kSpellCircle, 5, runs::kSpellCircle},
    {"eisyou3.png", 600, 240, kSpellCircle, 6, runs::kSpellCircle},
    {"tap_effect.png", 600, 240, kTapFlash, 0, runs::kTapFlash},

    {"mon_013.png", 96, 80, kMonster, 1, {}},
    {"mon_043.png", 128, 88, kMonster, 2, {}},
    {"mon_228r.png", 100, 112, kMonster, 3, {}},
    {"mon_160r.png", 110, 124, kMonster, 4, {}},
    {"mon_251r.png", 104, 120, kMonster, 5, {}},
    {"mon_140.png", 124, 132, kMonster, 6, {}},
    {"mon_170r.png", 140, 108, kMonster, 7, {}},
    {"mon_110.png", 100, 140, kMonster, 8, {}},
    {"mon_240.png", 180, 180, kMonster, 9, {}},
    {"mon_256.png", 136, 112, kMonster, 10, {}},
    {"mon_270r.png", 120, 120, kMonster, 11, {}},
    {"mon_239r.png", 172, 180, kMonster, 12, {}},
    {"mon_259.png", 124, 144, kMonster, 13, {}},
    {"mon_264.png", 132, 140, kMonster, 14, {}},
    {"mon_257r.png", 116, 144, kMonster, 15, {}},
    {"mon_260.png", 180, 180, kMonster, 16, {}},
    {"mon_019.png", 56, 48, kChest, 0, {}},

    // Centred 44 points above the 568-point screen's centre and 66 above the 480-point one's:
    // 656 points reach from the bottom to the top of both.
    {"bg.png", 320, 656, kBackground, 0, {}},
    {"Default1.png", 320, 568, kSplash, 1, {}},
    {"Default2.png", 320, 568, kSplash, 2, {}},
    {"Default3.png", 320, 568, kSplash, 3, {}},
    {"Default4.png", 320, 568, kSplash, 4, {}},
    {"Default5.png", 320, 568, kSplash, 5, {}},
    {"Default6.png", 320, 568, kSplash, 6, {}},
    {"setumei.png", 300, 390, kHelp, 0, {}},
    {"korekara.png", 320, 568, kClosing, 0, {}},
    {"korekara2.png", 320, 480, kClosing, 1, {}},
    {"banner.png", 320, 50, kBanner, 0, {}},
    {"twitter.png", 32, 32, kHeaderButton, 0, {}},
    {"twitter_rank.png", 32, 32, kHeaderButton, 1, {}},
    {"star.png", 32, 32, kHeaderButton, 2, {}},
    {"title_sound1.png", 32, 32, kHeaderButton, 3, {}},
    {"title_sound2.png", 32, 32, kHeaderButton, 4, {}},
    {"othergame.png", 32, 32, kHeaderButton, 5, {}},
    {"coin_s.png", 16, 16, kCoin, 0, {}},
    {"ferver.png", 24, 24, kStockIcon, 0, {}},
    {"ksk.png", 120, 24, kAccelerationIcon, 0, {}},
    {"dot_white.png", 1, 1, kWhiteDot, 0, {}},
};

constexpr double MusicSeconds(int beats_per_minute, int bars) {
  return bars * 4 * 60.0 / beats_per_minute;
}

constexpr SoundSpec Effect(std::string_view file, int variant, double seconds) {
  return SoundSpec{file, SoundArt::kEffect, variant, seconds};
}

constexpr SoundSpec Music(std::string_view file, SoundArt art, int variant, int bpm, int bars) {
  return SoundSpec{file, art, variant, MusicSeconds(bpm, bars), bpm, bars};
}

// Effect variants: 0 click, 1 slash, 2 double slash, 3 chant, 4 charge, 5 fire burst, 6 hit,
// 7 tap, 8 dark magic. Battle tracks are variants 1..7.
inline constexpr SoundSpec kSounds[] = {
    Effect("se_select.mp3", 0, 0.15),
    Effect("se_kiru2.mp3", 1, 0.35),
    Effect("se_kiru3.mp3", 2, 0.5),
    Effect("se_eisyou.mp3", 3, 1.1),
    Effect("se_tameru.mp3", 4, 1.6),
    Effect("se_bakuha.mp3", 5, 0.9),
    Effect("se_bakuha2.mp3", 6, 0.25),
    Effect("se_tap.mp3", 7, 0.1),
    Effect("se_yami.mp3", 8, 1.3),
    Music("battle01.mp3", SoundArt::kBattleMusic, 1, 144, 16),
    Music("battle02.mp3", SoundArt::kBattleMusic, 2, 126, 16),
    Music("battle03.mp3", SoundArt::kBattleMusic, 3, 168, 20),
    Music("battle04.mp3", SoundArt::kBattleMusic, 4, 135, 16),
    Music("battle05.mp3", SoundArt::kBattleMusic, 5, 150, 16),
    Music("battle06.mp3", SoundArt::kBattleMusic, 6, 105, 12),
    Music("battle07.mp3", SoundArt::kBattleMusic, 7, 180, 24),
    Music("syouri.mp3", SoundArt::kVictoryMusic, 0, 120, 12),
};

// True when the picture's cell lists include the blank cell, so its top-left point stays clear.
constexpr bool KeepsBlankCorner(const PictureSpec& picture) {
  for (const CellRun& run : picture.runs)
    for (const Cell& cell : run.cells)
      if (cell == kBlankCell) return true;
  return false;
}

}  // namespace pelmira::assetgen
