// The server's result codes, as ZQErrorCode.errCode carries them. Names ending in _SUC, _SUCC or _OK are successes.
#pragma once

namespace Status_pb {

// General
inline constexpr int CONFIG_ERROR = 1;
// The server fixes these numbers, so they have to equal what it puts into errCode. A name can
// change together with its uses, but a changed number still compiles and then either matches no
// reply or matches the wrong one.
inline constexpr int ONLINE_MAX_LIMIT = 2;
inline constexpr int REGISTER_MAX_LIMIT = 3;
inline constexpr int PLAYER_CREATE_FAILED = 4;
inline constexpr int PLAYER_KICKOUT = 5;
inline constexpr int MAIN_ROLE_EXIST = 6;
inline constexpr int ROLE_NAME_EXIST = 7;
inline constexpr int CREATE_ROLE_FAILED = 8;
inline constexpr int SERVER_GRAY_STATE = 9;
inline constexpr int PARAMS_INVALID = 10;
inline constexpr int CONFIG_NOT_FOUND = 11;
inline constexpr int DATA_NOT_FOUND = 12;
// Shortages are not gathered in one place. A test for GOLD_NOT_ENOUGH, 14, doesn't catch
// SHOP_BUY_GOLD_LESS, SHOP_REFASH_GOLD_LESS, SHOP_BUY_COIN_GOLD_LESS or AUTO_CAMPWAR_GOLD_LACK,
// which have numbers of their own.
inline constexpr int COINS_NOT_ENOUGH = 13;
inline constexpr int GOLD_NOT_ENOUGH = 14;
inline constexpr int PLAYER_FORBIDDEN = 15;
inline constexpr int VIP_NOT_ENOUGH = 16;
inline constexpr int PLAYER_NOT_FOUND = 17;
inline constexpr int HORNOR_NOT_ENOUGH = 18;
inline constexpr int LEVEL_NOT_LIMIT = 19;
inline constexpr int REPUTATION_NOT_ENOUGH = 20;
inline constexpr int MERCENARY_NOT_FOUND = 21;
// The general codes run from 1 to 22 without a gap, and none has a success ending. Zero has no
// name in this list.
inline constexpr int CLIENT_VERSION_NOT_FIT = 22;

// Items
inline constexpr int ITEM_NOT_FOUND = 3001;
// Dividing by 1000 gives the group here, 3002 / 1000 = 3, but that is no rule to build on: 530
// gives 0 as the general codes do, and the activities spread over 80, 81 and 82.
inline constexpr int ITEM_NOT_ENOUGH = 3002;
inline constexpr int ITEM_LEVEL_UP_TARGET_EMPTY = 3003;
inline constexpr int ITEM_SELL_NOT_ALLOW = 3004;

// Equipment
inline constexpr int EQUIP_NOT_FOUND = 5001;
// Not the same code as EQUIP_STRENGTH_MAX_LEVEL, 5014. Code that reacts to one has to name the
// other too if it means both.
inline constexpr int EQUIP_MAX_STRENGTH = 5002;
inline constexpr int EQUIP_PUNCH_MIN_LEVEL_LIMIT = 5003;
inline constexpr int EQUIP_PUNCH_PRE_POS_LIMIT = 5004;
// This and the next are opposites that differ by one word, as are 5015 and 5016 below, so a mix-up
// compiles and reverses the meaning.
inline constexpr int EQUIP_PUNCH_POS_PUNCHED = 5005;
inline constexpr int EQUIP_PUNCH_POS_NOT_PUNCHED = 5006;
inline constexpr int EQUIP_STONE_DRESSED = 5007;
inline constexpr int BAPTIZE_MIN_LEVEL_LIMIT = 5008;
inline constexpr int EQUIP_SWALLOW_TARGET_MUST_BE_GODLY = 5009;
inline constexpr int EQUIP_EXTEND_FROM_NO_GOLDY_ATTR = 5010;
inline constexpr int EQUIP_EXTEND_TO_GOT_GOLDY_ATTR = 5011;
inline constexpr int EQUIP_GODLY_SMELT_NOT_ALLOW = 5012;
inline constexpr int EQUIP_CREATE_SMELT_VALUE_NOT_ENOUGH = 5013;
inline constexpr int EQUIP_STRENGTH_MAX_LEVEL = 5014;
inline constexpr int ROLE_EQUIP_PART_DRESSED = 5015;
inline constexpr int ROLE_EQUIP_PART_NOT_DRESSED = 5016;
inline constexpr int EQUIP_BAG_EXTEND_TIMES_FULL = 5017;
inline constexpr int EQUIP_HAS_DRESSED = 5018;
inline constexpr int EQUIP_SECONDLY_ATTR_ZERO = 5019;
inline constexpr int EQUIP_PROFESSION_LIMIT = 5020;
inline constexpr int EQUIP_ROLE_LEVEL_LIMIT = 5021;
inline constexpr int EQUIP_EXTEND_SAME_PART_LIMIT = 5022;
inline constexpr int GODLY_LEVEL_FULL = 5023;
inline constexpr int EQUIP_GODLY_SELL_LIMIT = 5024;
inline constexpr int EQUIP_GEM_QUALITY_SAME_EXIST = 5025;
// The one success in this group, with refusals on both sides. A range test that takes 5001 to 5031
// for errors would report a finished bag extension as a failure.
inline constexpr int EQUIP_BAG_EXTEND_SUC = 5026;
inline constexpr int EQUIP_COMPOUND_NOT_LIMIT = 5027;
// The prefix doesn't decide the group: this ITEM_ code is numbered with the equipment, not in the
// 3000s.
inline constexpr int ITEM_TYPE_NOT_FIT = 5028;
inline constexpr int NO_SUIT_EQUIP_DEC = 5029;
inline constexpr int NO_GODLY_EQUIP_DEC = 530;  // not 5030: the server sends it so
// 5030 matches no name, as its place in the run is taken by 530. A range test over the 5000s
// therefore misses that one, which has to be compared by itself.
inline constexpr int NO_EQUIP_EVOLUTION_TARGET = 5031;

// Roles and halos
inline constexpr int ROLE_NOT_FOUND = 6001;
inline constexpr int ROLE_SKILL_NOT_FOUND = 6002;
inline constexpr int HAS_NOT_BAPTIZE = 6003;
inline constexpr int STAR_STONE_NOT_ENOUGH = 6004;
inline constexpr int STAR_STONE_TIMES_NOT_ENOUGH = 6005;
inline constexpr int RING_CONFIG_NOT_FOUND = 6006;
inline constexpr int ROLE_HAS_NOT_THIS_RING = 6007;
inline constexpr int RING_ACTIVE_NEED_STAR_LIMIT = 6008;
inline constexpr int RING_HAS_ACTIVE = 6009;
// Endings such as _SUCC don't exist at run time, so code that tells success from failure has to
// list the values: for this group 6010 and 6015. The number just before, 6009, is a refusal.
inline constexpr int ROLE_RING_ACTIVE_SUCC = 6010;
inline constexpr int RING_STAR_LEVEL_NOT_ENOUGH = 6011;
inline constexpr int RING_NOT_ACTIVE = 6012;
inline constexpr int RING_LEVEL_REACH_TOP = 6013;
inline constexpr int ROLE_RING_LVLUP_TIMES_LIMIT = 6014;
inline constexpr int ROLE_RING_LVLUP_SUCC = 6015;

// Arena
inline constexpr int FIGHT_VALUE_NOT_ENOUGH = 8001;
inline constexpr int DEFENDER_NOT_IN_CHALLENGE_LIST = 8002;
inline constexpr int SEE_PLAYER_INFO_FAIL = 8003;
inline constexpr int NO_CHALLENGE_TIMES = 8004;
inline constexpr int ARENA_STATUS_8005 = 8005;
inline constexpr int ARENA_IS_FIGHTING_TARGET = 8006;

// Guild
inline constexpr int ALLIANCE_NAME_NULL = 9001;
inline constexpr int ALLIANCE_NO_MAIN = 9002;
inline constexpr int ALLIANCE_NO_JOIN = 9003;
inline constexpr int ALLIANCE_NONEXISTENT = 9004;
inline constexpr int ALLIANCE_BOSS_ADDPROP = 9005;
inline constexpr int ALLIANCE_REPORT_ERROR = 9006;
inline constexpr int ALLIANCE_BOSS_OPEN_ERROR = 9007;
inline constexpr int ALLIANCE_BOSS_NO_OPEN_ERROR = 9008;
inline constexpr int ALLIANCE_SHOP_BUY_ERROR = 9009;
// 9010 is skipped. Each constant spells out its number instead of counting on from the last, so
// adding or removing a line leaves the others as they are.
inline constexpr int ALLIANCE_NAME_EXIST_ERROR = 9011;
inline constexpr int ALLIANCE_NOT_CONTRIBUTION = 9012;
inline constexpr int ALLIANCE_EXIT_ERROR = 9013;
inline constexpr int ALLIANCE_JOIN_ERROR = 9014;
inline constexpr int ALLIANCE_CREATE_ERROR = 9015;
// Three guild codes concern a name: 9001, 9011 and this one. A message about a bad name has to
// cover each of them.
inline constexpr int ALLIANCE_CREATE_NAME_ERROR = 9016;
inline constexpr int ALLIANCE_FUN_LEVEL_ERROR = 9017;
inline constexpr int ALLIANCE_FULL_ERROR = 9018;
inline constexpr int ALLIANCE_NOTICE_ERROR = 9019;
// A success between two failures, and the only one from 9001 to 9021.
inline constexpr int ALLIANCE_BOSS_HARM_ADD_SUC = 9020;
// Belongs to the guild's boss despite the missing ALLIANCE_ prefix. The world boss has its codes
// from 23001 on.
inline constexpr int BOSS_VITALITY_LACK = 9021;

// Guild battle
inline constexpr int ALLIANCE_TEAM_FULL = 9101;
// Guild battle shares the 9000s with the guild, so only the hundreds tell them apart: 9102 / 100 =
// 91, while 9021 / 100 = 90.
inline constexpr int ALLIANCE_TEAM_EXIST = 9102;
inline constexpr int ALREADY_INVESTED = 9103;
inline constexpr int NO_LAST_STAGE_INFO = 9104;
inline constexpr int FIGHT_REPORT_NOT_EXIST = 9105;
inline constexpr int ALLIANCE_FIGHT_COUNT_LIMIT = 9106;
inline constexpr int ALLIANCE_NOT_IN_BATTLE = 9107;
inline constexpr int ALLIANCE_BATTLE_NEXT_OPEN = 9108;
inline constexpr int BATTLE_STATE_NOT_ALLOW_INSPIRE = 9109;
inline constexpr int ALLIANCE_BATTLE_INSPIRE_FULL = 9110;
// Ends the run on inspiring: 9109 and 9110 refuse it, 9111 confirms it.
inline constexpr int ALLIANCE_BATTLE_INSPIRE_SUC = 9111;

// Shop
inline constexpr int SHOP_ITEM_OK = 10000;
// Failures start here, since the success SHOP_ITEM_OK takes the round 10000. "Above 10000" is
// still no test for failure, because SHOP_BUY_COIN_OK is 10010.
inline constexpr int SHOP_ITEM_NOT_FOUND = 10001;
inline constexpr int SHOP_BUY_GOLD_LESS = 10002;
inline constexpr int SHOP_REFASH_GOLD_LESS = 10003;
inline constexpr int SHOP_REFASH_COID_LESS = 10004;
// Buying coins has a run of its own, success first and then its two failures. 10005 to 10009 have
// no names.
inline constexpr int SHOP_BUY_COIN_OK = 10010;
inline constexpr int SHOP_BUY_COIN_GOLD_LESS = 10011;
inline constexpr int SHOP_BUY_COIN_NUMS_LESS = 10012;

// Battle and stages
inline constexpr int BATTLE_BOSS_FIGHT_TIME_NOT_ENOUGH = 11001;
// Fights left and purchases left are separate limits with separate codes: 11001 goes with 11004,
// 11002 with 11003, and 11007 with 11011. The halves of a pair are not always neighbours.
inline constexpr int BATTLE_FAST_FIGHT_TIME_NOT_ENOUGH = 11002;
inline constexpr int FAST_FIGHT_BUY_TIMES_NOT_ENOUGH = 11003;
inline constexpr int BOSS_FIGHT_BUY_TIMES_NOT_ENOUGH = 11004;
inline constexpr int MAP_NOT_EXIST = 11005;
inline constexpr int MAP_HAS_NOT_PASS = 11006;
inline constexpr int BATTLE_ELITE_MAP_FIGHT_TIME_NOT_ENOUGH = 11007;
inline constexpr int BATTLE_ELITE_MAP_LIMIT_PROF_ERROR = 11008;
inline constexpr int BATTLE_ELITE_MAP_LIMIT_LEVEL_ERROR = 11009;
inline constexpr int BATTLE_ELITE_MAP_DEPEND_MAP_ERROR = 11010;
inline constexpr int ELITE_MAP_BUY_TIMES_NOT_ENOUGH = 11011;
// Numbered with battles and stages, so a check of the arena's 8000s doesn't see it.
inline constexpr int NOT_IN_ARENA_BATTLE = 11012;

// Tasks
inline constexpr int MISSION_BONUS_ERROR = 12001;
inline constexpr int DAILY_NEWSER_GIFT_REWARD_LIMIT = 12002;

// Mail
inline constexpr int MAIL_NOT_FOUND = 13001;
inline constexpr int MAIL_CANNOT_READ = 13002;

// Private messages
inline constexpr int NO_PLAYER_MSG = 14001;
inline constexpr int CAN_NOT_MSG = 14002;
inline constexpr int DONT_MSG_TO_SELF = 14003;

// Team war
inline constexpr int YOU_ARE_NOT_CAPTAIN = 15001;
inline constexpr int ALREADY_IN_TEAM = 15002;
inline constexpr int TEAM_BATTLE_NOT_IN_PREPARE = 15003;
inline constexpr int TEAM_BATTLE_STARTED = 15004;

// Recharge
inline constexpr int FETCH_RECHARGE_LIST_FAILED = 16001;

// Friends
inline constexpr int FRIEND_COUNT_FULL = 17001;
inline constexpr int TARGET_SHIELD = 17002;
inline constexpr int DAILY_SEND_PLAYER_COUNT_LIMIT = 17003;
inline constexpr int SHIELD_LIST_FULL = 17004;

// Professions
inline constexpr int NOT_EXISTS_PROF_TYPE = 18001;

// Camp war
inline constexpr int CAMPWAR_NOT_OPEN = 21001;
inline constexpr int ALREADY_JOIN_CAMPWAR = 21002;
inline constexpr int ENTER_BATTLE_FIELD_FAIL = 21003;
inline constexpr int NOT_JOIN_CAMPWAR = 21004;
inline constexpr int MAX_CAMPWAR_INSPIRE = 21005;
inline constexpr int AUTO_CAMPWAR_GOLD_LACK = 21006;

// World boss
inline constexpr int BOSS_ALREADY_DEAD = 23001;
// All groups share one namespace, so the plain name can exist only once and is the world boss's.
// The guild's counterpart is ALLIANCE_BOSS_NO_OPEN_ERROR, 9008.
inline constexpr int BOSS_NOT_OPEN = 23002;
inline constexpr int BOSS_REBIRTH_CD = 23003;

// Team dungeons
inline constexpr int KICK_OUT_ROOM = 25001;
inline constexpr int MAX_MULTIELITE_BUY_TIMES = 25002;
inline constexpr int MULTIELITE_SCORE_LACK = 25003;
inline constexpr int MULTIELITE_CFG_NULL = 25004;
inline constexpr int ALREADY_IN_ROOM = 25005;
inline constexpr int WAITROOM_NULL = 25006;
// ROOM_FULL and SERVER_ROOM_FULL, 25014, are different answers, as are NOT_IN_ROOM, 25009, and
// NO_CAN_IN_ROOM, 25011.
inline constexpr int ROOM_FULL = 25007;
inline constexpr int IS_NOT_LANDLORD = 25008;
inline constexpr int NOT_IN_ROOM = 25009;
inline constexpr int ALREADY_POST_INVITE = 25010;
inline constexpr int NO_CAN_IN_ROOM = 25011;
inline constexpr int HISTORY_SCORE_LACK = 25012;
inline constexpr int ALREADY_START_BATTLE = 25013;
inline constexpr int SERVER_ROOM_FULL = 25014;
inline constexpr int NO_MULTIELITE_TIMES = 25015;
inline constexpr int BATTLE_COUNTDOWN = 25016;

// Cross-server war
inline constexpr int CROSS_SERVER_CONNECT_FAIL = 26001;
inline constexpr int CS_REWARD_NOT_ALLOW = 26002;

// Activities, a hundred codes to each
inline constexpr int NO_MONTH_CARD_EXIST = 80101;
// Two successes, for a first purchase and for a continued one. Whoever waits for the month card
// has to accept both 80102 and 80103.
inline constexpr int MONTH_CARD_BUY_SUC = 80102;
inline constexpr int MONTH_CARD_BUY_CONTINUE_SUC = 80103;
// From here on the block of the month card also holds codes that name no card, so 801 as the
// hundreds doesn't prove that a reply is about one.
inline constexpr int ACTIVITY_CLOSE = 80104;
inline constexpr int ACTIVITY_END = 80105;
inline constexpr int RECHARGE_NUM_LACK = 80106;
inline constexpr int ACTIVITY_AWARDS_HAS_GOT = 80107;
inline constexpr int ACC_CONSUME_NOT_REACH = 80108;
inline constexpr int DAYLI_TIMES_LIMIT = 80109;
inline constexpr int RECHARGE_STATUS_NOT_FINISH = 80110;
inline constexpr int TODAY_REBATE_GOT = 80111;
inline constexpr int WEEK_CARD_SUC = 81301;
inline constexpr int NO_WEEK_CARD = 81302;
inline constexpr int WEEK_CARD_CANNOT_LEVELUP = 81303;
// The week card's successes, 81301 and 81304, enclose its two failures.
inline constexpr int WEEK_CARD_LEVELUP_SUCC = 81304;
inline constexpr int TIME_LIMIT_TODAY_BUY_TIMES_LIMIT = 81501;
// Two choices make four codes: today's limit or the overall one, and with or without SERVER_.
// 81501 and 81502 are for today, 81503 and 81504 overall.
inline constexpr int SERVER_TIME_LIMIT_TODAY_BUY_TIMES_LIMIT = 81502;
inline constexpr int TIME_LIMIT_ALL_BUY_TIMES_LIMIT = 81503;
inline constexpr int SERVER_TIME_LIMIT_ALL_BUY_TIMES_LIMIT = 81504;
inline constexpr int ACC_LOGIN_DAYS_LACK = 81601;
inline constexpr int GEM_CFG_NOT_EXIST = 81701;
inline constexpr int GEM_LEVEL_NOT_EQUAL = 81702;
inline constexpr int GEM_COMPOUND_CFG_NULL = 81703;
inline constexpr int ROULETTE_TIMES_LACK = 81801;
inline constexpr int ROULETTE_CREDITS_LACK = 81802;
inline constexpr int INVITE_FRIEND_AMOUNT_LUCK = 81901;
inline constexpr int EXCHANGE_CODE_FAIL = 81902;
inline constexpr int TAXI_KEY_ERROR = 81903;
inline constexpr int ALREADY_EXCHANGE_CODE = 81904;
inline constexpr int SNOWFIELD_PHYC_NOT_ENOUTH = 82001;
inline constexpr int SNOWFIELD_CELL_SEARCHED = 82002;
inline constexpr int SNOWFIELD_ALREADY_EXCHANGED = 82003;
inline constexpr int SEARCH_TIME_NOT_ENOUTH = 82101;
inline constexpr int COMMENDATION_USE_COUNT_NOT_ENOUGH = 82201;
inline constexpr int FORTUNE_REWARD_TIME_FULL = 82301;
inline constexpr int FORTUNE_RECHARGE_NOT_ENOUGH = 82302;
inline constexpr int REACH_MAX_GRAB_TIMES = 82401;
inline constexpr int SERVER_RED_ENVELOPE_EMPTY = 82402;
inline constexpr int NO_RED_ENVELOPE = 82403;
inline constexpr int TODAY_FREE_RED_ENVELOPE_GOT = 82404;
inline constexpr int CUR_HOUR_ALREADY_GRAB = 82405;
// The compiler accepts two constants with the same value and objects only when one switch lists
// both, so compare a new number with the whole list.
inline constexpr int LIGHT_TIMES_NOT_ENOUGH = 82501;

}  // namespace Status_pb
