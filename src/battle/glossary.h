// The game's own words. Fields, methods, saved keys and files of the battle screen keep the game's
// romanized Japanese names (and its spellings) because the saved keys, the resource files and the
// runner's dumps are named after them; this is what each word means. No code.
//
// Parts of names
//   kbn         kind or state number (区分): korvel_kbn the slot kind, bonus_kbn the chest's reward,
//               disp_kbn the screen kind, banner_kbn the ad rotation's step
//   flg         flag: syouri_flg, setumei_flg, start_flg
//   cnt, lv     count and level: korvel cnt/lv per unit kind, tap_cnt, bonus_cnt, ferver_cnt
//   disp_       screen metric: disp_kbn, disp_w, disp_h
//
// The fight
//   korvel      a unit of the party, the hero or a hired one; also the unit sheets "korvel<k>_<n>.png"
//   kyara       character: the unit icon at the left of a menu row (menu_kyara)
//   buki        weapon: the sword or spell-circle sprite beside a unit
//   kamae       stance: the unit readying itself between its idle loop and its attack (kamaeAnm)
//   taosu       to defeat: enemyTaosu starts the defeat; taosu_bg is the full-screen tint it flashes
//   syouri      victory: showSyouri, the victory poses and music; syouri_flg the common stop signal
//   korekara    "from here on": the closing picture after the sixteenth enemy, waiting for a tap
//   goald       the coins (the game's spelling of "gold")
//   kanma       comma: setKanma gives a number text with its digits grouped by threes
//   hantei      judgement, a draw: bonusHantei draws whether the treasure chest shows
//   bonus       the treasure chest (bonus_enemy, bonus_time, bonus_cnt) and its item line
//
// Acceleration
//   ksk         acceleration (加速, kasoku): the running mode (ksk, kskStart, kskEnd), the
//               acceleration-time page (showKskTime) and the refill item line (item_ksk)
//   ferver, feaver  two spellings of "fever", both the game's own names for the acceleration
//               fields: ferver_cnt (the stock) and ferver_date (its refill period's start) beside
//               feaver_time (minutes per stock). They are kept as named, since the saved keys
//               "key_ferver_cnt" and "key_ferver_date" carry the first spelling.
//
// Menu pages
//   menu        the tab bar and the page overlay; modoru is the back button
//   setumei     explanation: the help picture (showSetumei)
//   zukan       picture book: the encyclopedia page of the sixteen enemies
//   yajirusi    arrow: the item pages' left and right arrows
//   syouhinmei  product name: a row's upper text
//   nedan       price: a row's price text
//   urikire     sold out: the mark over an owned item's row
//
// Unit kinds and item lines
//   sensi warrior, mahou mage, kensi swordsman, jujutu curse-user, madou sorcerer; tap the support
//   attack line; the pictures' eisyou is a spell circle, sord a sword, kiru a cut, honoo a flame,
//   yamimahou dark magic, bakuhatu an explosion, and mon a monster.
#pragma once
