// The named numbers that client and server share. Families reuse values, so a number means what its field says.
// The misspelt names are the server's.
#pragma once

namespace Const_pb {

// Activity ids. EXPEDITION_ARMORY is also an item type.
inline constexpr int ACCUMULATIVE_RECHARGE = 2;
// A gap in this family isn't a free number: 4, 12 to 19 and 39 belong to the multiplier kinds
// below. Between 2 and 44 only 5 and 8 are in neither group.
inline constexpr int CONTINUE_RECHARGE = 3;
inline constexpr int ACCUMULATIVE_CONSUME = 6;
// This is the activity. The item types WORDS_EXCHANGE_NORMAL and WORDS_EXCHANGE_SPECIAL are 9 and
// 10, which as activity ids would mean DOUBLE_RECHARGE and HOLIDAY_TREASURE.
inline constexpr int WORDS_EXCHANGE = 7;
inline constexpr int DOUBLE_RECHARGE = 9;
inline constexpr int HOLIDAY_TREASURE = 10;
inline constexpr int BETA_TEST_WORDS = 11;
inline constexpr int REGISTER_CYCLE = 20;
inline constexpr int SINGLE_RECHARGE = 21;
inline constexpr int RECHARGE_REBATE = 22;
inline constexpr int VIP_WELFARE = 23;
inline constexpr int WEEK_CARD = 24;
inline constexpr int EXPEDITION_ARMORY = 25;
inline constexpr int TIME_LIMIT_PURCHASE = 26;
inline constexpr int ACCUMULATIVE_LOGIN = 27;
// An id apart from RECHARGE_REBATE, which is 22: a comparison with one doesn't cover the other.
inline constexpr int RECHARGE_REBATE2 = 28;
inline constexpr int GEM_COMPOUND = 29;
inline constexpr int CRAZY_ROULETTE = 30;
inline constexpr int LUCK_BOX = 31;
inline constexpr int STAR_EVALUATION = 32;
inline constexpr int FRIEND_INVITE = 33;
inline constexpr int TAXI_CODE = 34;
inline constexpr int SNOWFIELD_TREASURE = 35;
inline constexpr int TREASURE_RAIDER = 36;
inline constexpr int COMMENDATION_TRIBE = 37;
inline constexpr int FORTUNE = 38;
inline constexpr int FIND_TREASURE = 40;
inline constexpr int GOLD_CLUB = 41;
inline constexpr int GRAB_RED_ENVELOPE = 42;
inline constexpr int CHAT_LUCK = 43;
inline constexpr int RANK_GIFT = 44;

// Multiplier kinds, which fill the gaps between the activity ids
inline constexpr int RECHARGE_RATIO = 4;
inline constexpr int COINS_MAP_DROP_RATIO = 12;
inline constexpr int EXP_MAP_DROP_RATIO = 13;
inline constexpr int ARENA_REWARD_RATIO = 14;
inline constexpr int EQUIP_MAP_DROP_RATIO = 15;
inline constexpr int QUICK_REWARD_RATIO = 16;
inline constexpr int SMELT_VALUE_RATIO = 17;
inline constexpr int EQUIP_SELL_RATIO = 18;
inline constexpr int QUICK_COST_RATIO = 19;
// Sits between FORTUNE, 38, and FIND_TREASURE, 40. As no multiplier shares its number with an
// activity, one id is enough to tell the two groups apart.
inline constexpr int SHOP_REFRESH_PRICE_RATIO = 39;

// Primary attributes
inline constexpr int STRENGHT = 1;
inline constexpr int AGILITY = 2;
inline constexpr int INTELLECT = 3;
// By the thresholds of the grades below, a primary id has to stay at 100 or less; 101 already
// counts as secondary.
inline constexpr int STAMINA = 4;

// Secondary attributes
inline constexpr int HP = 101;
inline constexpr int MP = 102;
inline constexpr int MINDMG = 103;
inline constexpr int MAXDMG = 104;
// Not to be mixed up with ARMOUR, which is the battle effect 10. Both are plain ints, so the
// compiler accepts either spelling in either place.
inline constexpr int ARMOR = 105;
inline constexpr int PHYDEF = 106;
inline constexpr int MAGDEF = 107;
inline constexpr int CRITICAL = 108;
inline constexpr int HIT = 109;
inline constexpr int DODGE = 110;
inline constexpr int RESILIENCE = 111;
inline constexpr int RECOVERMP = 112;

// Godly attributes
inline constexpr int BUFF_COIN_DROP = 1001;
// The ids 1001 to 1010 are also player resources: 1002 is this attribute in one field and COIN in
// another. Only the field, or the main type beside it, settles which is meant.
inline constexpr int BUFF_EXP_DROP = 1002;
inline constexpr int BUFF_EQUIP_DROP = 1003;
inline constexpr int BUFF_MAX_HP = 1004;
inline constexpr int BUFF_AVOID_CONTROL = 1005;
inline constexpr int BUFF_REVERSE_DAMAGE = 1006;
inline constexpr int BUFF_AVOID_ARMOR = 1007;
inline constexpr int BUFF_SUCK_BLOOD = 1008;
inline constexpr int BUFF_RETURN_BLOOD = 1009;
inline constexpr int BUFF_CRITICAL_DAMAGE = 1010;
inline constexpr int BUFF_PHYDEF_ADD = 2001;
inline constexpr int BUFF_MAGDEF_ADD = 2002;
// The numbers don't run on from BUFF_MAGDEF_ADD: 2003 and 2004 have no name here, so code can't
// count through this range.
inline constexpr int BUFF_CRITICAL_ADD = 2005;
inline constexpr int BUFF_RESILIENCE_ADD = 2006;
inline constexpr int BUFF_DODGE_ADD = 2007;
inline constexpr int BUFF_ARMOR_ADD = 2008;
inline constexpr int BUFF_SKILL_DAMAGE_ADD = 2009;
inline constexpr int BUFF_HIT_ADD = 2010;
inline constexpr int BUFF_PHYDEF_PENETRATE = 2103;
inline constexpr int BUFF_MAGDEF_PENETRATE = 2104;
// These three are 3000 plus the profession: HUNTER is 2, so its attribute is 3002. BUFF_MAGE goes
// with the profession MAGIC. WARRIOR_BUFF and its neighbours near the end are other numbers, 100
// plus the profession.
inline constexpr int BUFF_WARRIOR = 3001;
inline constexpr int BUFF_HUNTER = 3002;
inline constexpr int BUFF_MAGE = 3003;

// Attribute grades: ids above 1000 are godly, above 100 secondary
inline constexpr int PRIMARY_ATTR = 1;
// Test for godly first, because a godly id is above 100 too: 1004 passes both limits and is godly,
// 112 passes only the lower one and is secondary, and 4 passes neither.
inline constexpr int SECONDARY_ATTR = 2;
inline constexpr int GODLY_ATTR = 3;

// Player resources: the ids under the main type PLAYER_ATTR. GOLD is diamonds.
inline constexpr int GOLD = 1001;
inline constexpr int COIN = 1002;
inline constexpr int LEVEL = 1003;
// LEVEL comes before EXP here, but CHANGE_EXP before CHANGE_LEVEL in the change types. Taking 1000
// off a resource id therefore doesn't give its change type: EXP would become 4, which is
// CHANGE_LEVEL.
inline constexpr int EXP = 1004;
inline constexpr int VIPLEVEL = 1005;
inline constexpr int SMELT_VALUE = 1006;
inline constexpr int CONTRIBUTION = 1007;
inline constexpr int ALLIANCE_EXP = 1008;
inline constexpr int BOSS_TIMES = 1009;
inline constexpr int HONOR_VALUE = 1010;
inline constexpr int REPUTATION_VALUE = 1011;
inline constexpr int ELITE_MAP_TIMES = 1012;
inline constexpr int MULTI_ELITE_SCORE = 1013;

// Resource main types. A reward's type code is the main type times 10000.
inline constexpr int PLAYER_ATTR = 1;
inline constexpr int ROLE = 2;
inline constexpr int TOOL = 3;
// As a reward's type code this is 4 * 10000 = 40000, and PLAYER_ATTR is 10000. Dividing the code
// by 10000 gives the main type back.
inline constexpr int EQUIP = 4;

// Equipment parts
inline constexpr int HELMET = 1;
inline constexpr int RING = 2;
inline constexpr int BELT = 3;
inline constexpr int CUIRASS = 4;
// Weapons take up two parts, 5 and 6, so a test for "is a weapon" has to accept both.
inline constexpr int WEAPON1 = 5;
inline constexpr int WEAPON2 = 6;
inline constexpr int LEGGUARD = 7;
inline constexpr int SHOES = 8;
inline constexpr int GLOVE = 9;
inline constexpr int NECKLACE = 10;

// Qualities
inline constexpr int WHITE = 1;
inline constexpr int GREEN = 2;
inline constexpr int BLUE = 3;
inline constexpr int PURPLE = 4;
inline constexpr int ORANGE = 5;

// Professions
inline constexpr int WARRIOR = 1;
inline constexpr int HUNTER = 2;
// The profession's number recurs as the last digit of the fighter kinds and of the profession
// attributes, so a change here would break that match.
inline constexpr int MAGIC = 3;

// Fighter types
inline constexpr int MAIN_ROLE = 1;
inline constexpr int MERCENARY = 2;
inline constexpr int MONSTER = 3;

// Fighter kinds
inline constexpr int MERCENARY_WARRIOR = 1001;
// A kind is (fighter type - 1) * 1000 plus the profession. For this one that is (2 - 1) * 1000 + 2
// = 1002; for MONSTER_MAGIC it is (3 - 1) * 1000 + 3 = 2003.
inline constexpr int MERCENARY_HUNTER = 1002;
inline constexpr int MERCENARY_MAGIC = 1003;
inline constexpr int MONSTER_WARRIOR = 2001;
inline constexpr int MONSTER_HUNTER = 2002;
inline constexpr int MONSTER_MAGIC = 2003;

// Mercenary states
inline constexpr int FIGHTING = 1;
inline constexpr int RESTTING = 2;

// Equipment holders
inline constexpr int EQUIP_FREE = 0;
// The two holders have the same numbers as the fighter types MAIN_ROLE and MERCENARY; 0 is left
// for a piece that nobody wears.
inline constexpr int EQUIP_MAIN_ROLE = 1;
inline constexpr int EQUIP_MERCENARY = 2;

// Item types
inline constexpr int NORMAL = 0;
// Item types aren't contiguous: 3 to 6 and 16 have no name in this group.
inline constexpr int FRAGMENT = 1;
inline constexpr int GEM = 2;
inline constexpr int GIFT = 7;
inline constexpr int GEM_PACKAGE = 8;
inline constexpr int WORDS_EXCHANGE_NORMAL = 9;
inline constexpr int WORDS_EXCHANGE_SPECIAL = 10;
inline constexpr int BOSS_CHALLENGE_TIMES = 11;
inline constexpr int LUCK_TREASURE = 12;
inline constexpr int SOUL_STONE = 13;
inline constexpr int ELITE_MAP_BOOK = 14;
inline constexpr int ALLOANCE_VITALITY_PILL = 15;
inline constexpr int COMMON_GODLY_EXP = 17;
inline constexpr int REPUTATION_GODLY_EXP = 18;
inline constexpr int SUIT_FRAGMENT = 19;
// Item type 25 is missing from this group because its name, EXPEDITION_ARMORY, is already defined
// among the activities, and a namespace can't define it twice.
inline constexpr int EQUIP_EXCHANGE = 20;

// Chat types
inline constexpr int CHAT_WORLD = 0;
// CHAT_WORLD above is 0, which is also what protobuf gives for a number that was never set, unless
// the schema names another default. Code that must tell the two apart has to ask whether the field
// is present.
inline constexpr int CHAT_ALLIANCE = 1;
inline constexpr int CHAT_BROADCAST = 2;
// Differs from CHAT_BROADCAST, which is 2; a test for broadcasts in general needs both.
inline constexpr int WORLD_BROADCAST = 3;
inline constexpr int CHAT_PERSONAL = 4;

// Notice types; the same values as NoticeType in Const.proto
inline constexpr int NEW_MAIL = 1;
inline constexpr int NEW_MSG = 2;
inline constexpr int GIFT_NEW_MSG = 3;
inline constexpr int ALLIANCE_BOSS_OPEN = 4;
inline constexpr int TEAM_BATTLE_SIGNUP = 5;
inline constexpr int ARENA_ALL_SIGNUP = 6;
inline constexpr int MULTI_ELITE_AVALIABLE = 7;

// Message kinds; the same values as FriendChatMsgType in Const.proto
inline constexpr int LEAVE_MSG = 0;
// The kinds skip 1, so they can't serve as the indices of a dense table.
inline constexpr int SYSTEM_MSG = 2;
inline constexpr int PLAYER_MSG = 3;

// Kick-out reasons
inline constexpr int DUPLICATE_LOGIN = 1;
inline constexpr int SERVER_SHUTDOWN = 2;
inline constexpr int LOGIN_FORBIDEN = 3;
inline constexpr int KICKED_OUT = 4;
inline constexpr int SERVER_RESTART = 5;

// Change types of ConsumeItem
inline constexpr int CHANGE_GOLD = 1;
// Coins have three numbers: 2 as a change type, 1002 as a player resource and 2 again as a money
// type. Convert between the families by name, not by arithmetic.
inline constexpr int CHANGE_COIN = 2;
inline constexpr int CHANGE_EXP = 3;
inline constexpr int CHANGE_LEVEL = 4;
inline constexpr int CHANGE_RECHARGE = 5;
inline constexpr int CHANGE_VIPLEVEL = 6;
inline constexpr int CHANGE_ROLE = 7;
inline constexpr int CHANGE_TOOLS = 8;
inline constexpr int CHANGE_EQUIP = 9;
inline constexpr int CHANGE_SMELT_VALUE = 10;
inline constexpr int CHANGE_CONTRIBUTION = 11;
inline constexpr int CHANGE_HONOR_VALUE = 12;
inline constexpr int CHANGE_REPUTATION_VALUE = 13;

// Quest states: in progress, finished, reward taken
inline constexpr int ING = 1;
// The states rise as a quest advances, so "at least FINISHED" also takes in quests whose reward
// has been collected.
inline constexpr int FINISHED = 2;
inline constexpr int REWARD = 3;

// Auto-sell bits. Not those of ZQSysSetting.autoSellEquip, which are one bit higher.
inline constexpr int AUTO_SELL_WHITE = 1;
// The bit for a quality is 1 << (quality - 1): GREEN is 2, so its bit is 2, and PURPLE is 4, so
// its bit is 8. White and blue together are 1 | 4 = 5, which ZQSysSetting.autoSellEquip holds as
// 10.
inline constexpr int AUTO_SELL_GREEN = 2;
inline constexpr int AUTO_SELL_BLUE = 4;
inline constexpr int AUTO_SELL_PURPLE = 8;
// The quality formula stops at purple: for ORANGE, 5, it would give 16, which is this bit and not
// a quality.
inline constexpr int AUTO_SELL_DIFF_PROF = 16;

// Notification kinds
inline constexpr int NOTIFY_RECHARGE = 1;

// Battle effect kinds
inline constexpr int DIZZINESS = 1;
inline constexpr int FROST = 2;
inline constexpr int SILENCE = 3;
inline constexpr int BLIND = 4;
inline constexpr int GUARD = 5;
inline constexpr int INSPIRE = 6;
inline constexpr int WEAKNESS = 7;
inline constexpr int RAGE = 8;
inline constexpr int POISON = 9;
inline constexpr int ARMOUR = 10;
inline constexpr int BURN = 11;
inline constexpr int BEEN_FROZEN = 12;
inline constexpr int BLEED = 13;
inline constexpr int MAGIC_ATTACK = 14;
inline constexpr int ADDITION_DMG = 15;
inline constexpr int CLOAKING = 16;
inline constexpr int MAGIC_SHIELD = 17;
inline constexpr int SUPPLY_ENERGY = 18;
inline constexpr int SNEER = 19;
inline constexpr int RECKLESS = 20;
inline constexpr int MARK = 21;
inline constexpr int SPELL_WARD = 22;
inline constexpr int BARRIER = 23;
inline constexpr int MISS = 24;

// Ordinals
inline constexpr int FIRST = 1;
// Ordinals count from 1, so a zero-based index needs one added: index 1 is SECOND, and index 10 is
// ELEVENTH.
inline constexpr int SECOND = 2;
inline constexpr int THIRD = 3;
inline constexpr int FOURTH = 4;
inline constexpr int FIFTH = 5;
inline constexpr int SIXTH = 6;
inline constexpr int SEVENTH = 7;
inline constexpr int EIGHTH = 8;
inline constexpr int NINTH = 9;
inline constexpr int TENTH = 10;
inline constexpr int ELEVENTH = 11;

// Level kinds
inline constexpr int HERO_LEVEL = 18;
// Level kinds start at 18, so a table indexed by them needs that offset: GEM_LEVEL is 19 - 18 = 1,
// its second entry.
inline constexpr int GEM_LEVEL = 19;
inline constexpr int EQUIP_ENHANCE_LEVEL = 20;
inline constexpr int COMMON_GOD_EQUIP_LEVEL = 21;
inline constexpr int HOUNOR_GOD_EQUIP_LEVEL = 22;
inline constexpr int SKILL_ENHANCE_LEVEL = 23;

// Whole-set enhancement steps
inline constexpr int ALL_EQUIP_INTENSIFY_1 = 1;
inline constexpr int ALL_EQUIP_INTENSIFY_2 = 2;
inline constexpr int ALL_EQUIP_INTENSIFY_3 = 3;

// Money types
inline constexpr int MONEY_GOLD = 1;
inline constexpr int MONEY_COIN = 2;

// The server's own, of several families
inline constexpr int UNACTIVE = 0;
// From here the order is by value, not by family, so neighbours needn't be alternatives of one
// field. DOGFACE and KILL_BOSS are both 1, and a switch with a case for each wouldn't compile.
inline constexpr int COUNT = 1;
inline constexpr int DOGFACE = 1;
inline constexpr int KILL_BOSS = 1;
inline constexpr int MONTH_CARD = 1;
inline constexpr int SHOP_ITEM_REFRESH = 1;
inline constexpr int ADD_FRIEND = 2;
inline constexpr int ALLIANCE_SIGN = 2;
inline constexpr int BOSS = 2;
inline constexpr int STATEFUL = 2;
inline constexpr int EQUIP_CREATE_REFRESH = 3;
inline constexpr int HAMMER = 3;
inline constexpr int JOIN_ALLIANCE = 3;
inline constexpr int ROBOT = 3;
inline constexpr int ARENA_CHALLENGE = 4;
inline constexpr int MODIFY_SIN = 4;
inline constexpr int TREASURE = 4;
inline constexpr int FAST_FIGHT = 5;
inline constexpr int KEY = 5;
inline constexpr int MAKE_EQUIP = 5;
inline constexpr int SKILL = 5;
inline constexpr int WECHAT = 5;
inline constexpr int BOSS_FIGHT = 6;
// ELITE, ELITE_MAP and ELITE_STATE are 6, 7 and 11: three separate numbers, none of which stands
// in for another.
inline constexpr int ELITE = 6;
inline constexpr int QUICK_BATTLE = 6;
inline constexpr int ELITE_MAP = 7;
inline constexpr int SMELT_EQUIP = 7;
inline constexpr int MAP_DROP_REWARD = 8;
inline constexpr int STAR_STONE = 8;
inline constexpr int WORLD_SPEAK = 8;
inline constexpr int ARENA_BATTLE = 9;
inline constexpr int ROLE_RING_LVLUP = 9;
inline constexpr int HERO_FOSTER = 10;
inline constexpr int ELITE_STATE = 11;
inline constexpr int ALLIANCE_OPEN_LEVEL = 12;
inline constexpr int GU_BAO_SHAN = 12;
inline constexpr int JI_LIU_GU = 13;
inline constexpr int MO_HUA_RU_QIN = 14;
inline constexpr int DUO_REN_FU_BEN = 15;
inline constexpr int GONG_HUI_ZHENG_BA = 16;
inline constexpr int GONG_HUI_BOSS = 17;
inline constexpr int RAGE_DAMAGE = 100;
// 100 plus the profession, so MAGIC, 3, gives 103. The same numbers are HP, MP and MINDMG among
// the secondary attributes.
inline constexpr int WARRIOR_BUFF = 101;
inline constexpr int HUNTER_BUFF = 102;
inline constexpr int MAGIC_BUFF = 103;
// Also the value of BUFF_PHYDEF_ADD and MONSTER_WARRIOR, so even a large number doesn't identify
// its family.
inline constexpr int ALLIANCE_VITALITY = 2001;

}  // namespace Const_pb
