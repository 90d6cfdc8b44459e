// The user-defaults keys of the saved progress (the battle screen's item keys are its own).
// Pairs ("_1", "_2") go through saved_pair.h with the prefixes below; per-kind keys end in k + 1.
#pragma once

#include <string>

namespace pelmira::keys {

inline constexpr const char* kInitKbn = "key_init_kbn";
inline constexpr const char* kBgmVol = "key_bgm_vol";
inline constexpr const char* kSeVol = "key_se_vol";
inline constexpr const char* kTapCnt = "key_tap_cnt";
inline constexpr const char* kDamagePair = "key_damage";
inline constexpr const char* kGoaldPair = "key_goald";
inline constexpr const char* kEnemyNo = "key_enemy_no";
inline constexpr const char* kEnemyHpPair = "key_enemy_hp";
inline constexpr const char* kFerverCnt = "key_ferver_cnt";
inline constexpr const char* kFerverDate = "key_ferver_date";
inline constexpr const char* kEndDate = "key_end_date";
inline constexpr const char* kPlayCnt = "key_play_cnt";
inline constexpr const char* kReview = "key_review";
inline constexpr const char* kTweetDate = "key_tweet_date";
inline constexpr const char* kBonusCnt = "key_bonus_cnt";
inline constexpr const char* kVersion = "key_version";

// "key_korvel_kbn_cnt_1" .. "_6" for kind index 0 .. 5.
inline std::string korvelKbnCnt(int k) {
  return "key_korvel_kbn_cnt_" + std::to_string(k + 1);
}
// "key_korvel_kbn_lv_1" .. "_6" for kind index 0 .. 5.
inline std::string korvelKbnLv(int k) {
  return "key_korvel_kbn_lv_" + std::to_string(k + 1);
}

}  // namespace pelmira::keys
