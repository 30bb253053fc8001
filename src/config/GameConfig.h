// The client's fixed constants. Lookups by a number or a name are functions, with their values in GameConfig.cpp.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "config/Reward.h"
#include "host/scene/Geometry.h"

namespace GameConfig {

// Defaults and limits

namespace Default {
inline constexpr int Quality = 1;
inline constexpr int ProfessionId = 1;
inline constexpr int ArenaBuyTimes = 20;         // the first price of more arena challenges
inline constexpr int LeaveMessageLenCount = 17;  // characters a line of a message preview
inline constexpr int LeaveMessageLen = 2;        // lines of a message preview
inline constexpr int LeaveMsgDetailLenCount = 15;
inline constexpr int LeaveMsgCount = 40;  // the longest message, in characters
inline constexpr int LeaveMsgConfirmCount = 16;
inline constexpr int ChatCoolTime = 4;  // seconds
inline constexpr int MailBattleTeamNameCount = 7;
inline constexpr int ShopItemNum = 6;
inline constexpr const char* NewMsgKey = "NewMessageKey";
}  // namespace Default

namespace LevelLimit {
inline constexpr int MecenaryLvLimit = 15;
inline constexpr int PlayerLevel = 100;
inline constexpr int EquipDress = 10;  // how far above the hero's level a piece may be
inline constexpr int EnhanceLevelMax = 15;
inline constexpr int GodlyLevelMax = 15;
}  // namespace LevelLimit

namespace OpenLevel {
inline constexpr int GemPunch = 10;
inline constexpr int EmbedGem = 10;
inline constexpr int Baptize = 10;
}  // namespace OpenLevel

inline constexpr int ALLIANCE_OPEN_LEVEL = 12;
inline constexpr int ELITEMAP_OPEN_LEVEL = 20;
inline constexpr int CurrentOpenMaxMap = 20;
inline constexpr int CurrentOpenMaxMultiMap = 6;

namespace Count {
inline constexpr int MinActivity = 6;
inline constexpr int PartTotal = 10;
inline constexpr int PieceToMerge = 10;
}  // namespace Count

namespace WordSizeLimit {
inline constexpr int RoleNameLimit = 14;
}

namespace FriendNameLenLimit {
inline constexpr int strLen = 10;
}

// Prices, in diamonds unless noted

inline constexpr int ChangeNameCost = 300;
inline constexpr int WorldBossCostNormal = 20;

namespace BuyPackage {
inline constexpr int Count = 10;
inline constexpr int Cost = 100;
}  // namespace BuyPackage

namespace Cost {
namespace RoleTrain {
inline constexpr int Common = 200;  // coins for each level of the mercenary
inline constexpr int GoldNormal = 20;
inline constexpr int GoldMedium = 60;
inline constexpr int GoldSenior = 200;
}  // namespace RoleTrain
inline constexpr int CreateAlliance = 200;
inline constexpr int CreateRegimentTeam = 50;
inline constexpr int RefreshBuildingEquip = 20;
inline constexpr int CampInspire = 20;
inline constexpr int BuildGodlyEquip = 5000;  // smelt value
inline constexpr int CompoundEquip = 2000;    // reputation
}  // namespace Cost

// By the number of locked attributes.
inline constexpr std::array GoldCostForBaptize{20, 50, 100};

// Items and equipment

namespace ItemId {
inline constexpr int ChallengeTicket = 60002;
inline constexpr int EnhanceElite = 60001;
inline constexpr int GodlyEquipStone = 60003;
}  // namespace ItemId

// In display order. The upgrade page takes a stone's position from the last digit of its id.
inline constexpr std::array SoulStoneIds{90002, 90003, 90004, 90005, 90006};

namespace DressEquipType {
inline constexpr int On = 1;
inline constexpr int Off = 2;
inline constexpr int Change = 3;
}  // namespace DressEquipType

inline constexpr int GodlyAttrPureNum = 21;       // godly attributes with this id / 100 are plain numbers
inline constexpr int ShowStepStar = 2;            // the step level that shows a star
inline constexpr int StoneAndEquipSpeLevel = 10;  // gems and godly stars are marked from this level on

// The godly attribute ids of parts 1 to 10: part n is at [n - 1].
inline constexpr std::array Part2GodlyAttr_1{1002, 1001, 1009, 1004, 1010, 1006, 1005, 1003, 1007, 1008};
inline constexpr std::array Part2GodlyAttr_2{2002, 2005, 2006, 2008, 2103, 2104, 2001, 2007, 2010, 2009};

// A part's rank in the bag, from 1.
std::optional<int> PartOrder(int part);
// Both are 0 for a key that has no entry.
double EquipPartWeight(int part);
int Quality2AttrNum(int quality);

// Layouts
namespace GodlyEquipAni {
inline constexpr const char* First = "GodlyGlowFirst";
inline constexpr const char* Second = "GodlyGlowSecond";
inline constexpr const char* Double = "GodlyGlowDouble";
}  // namespace GodlyEquipAni

// Mercenaries and avatars

inline constexpr int MercenaryMaxStar = 10;
inline constexpr int MerHaloMaxLevel = 10;
inline constexpr bool ShowSpineAvatar = true;

// The skeleton of a role id, or of a monster's spineId; "" for an unknown one.
std::string SpineAvatar(int id);
// The layout that holds a role's skeletal animation; "" for an unknown role.
std::string SpineLayout(int roleId);

// Chat

inline constexpr int ChatMsgMaxSize = 50;
inline constexpr int MsgBoxMaxSize = 20;
inline constexpr int BroadcastLastTime = 8000;  // milliseconds

namespace VoiceChat {
inline constexpr const char* faceSign = "/[0-9]+/";  // a regular expression
inline constexpr int lineNum = 24;
inline constexpr int minMillseconds = 1000;
inline constexpr int maxMillseconds = 30000;
}  // namespace VoiceChat

// Faces are numbered from 1; "" for any other number.
inline constexpr int ChatFaceCount = 24;
std::string ChatFace(int number);

// Wars and bosses

inline constexpr int TeamBattleLimit = 1500;  // fight value
inline constexpr int CampAutoRegisterVip = 3;

namespace FightLimit {
inline constexpr int CampWarLimit = 2000;
}

namespace CampWar {
inline constexpr int GapSecond = 1000;  // milliseconds, despite the name
inline constexpr int reportMax = 30;
inline constexpr int basicCoin = 200;  // for each level of the hero
inline constexpr int basicRep = 20;
}  // namespace CampWar

struct WorldBossInfo {
  std::string name;
  int level = 0;
  std::string SpineAvatar;
};

std::optional<WorldBossInfo> WorldBoss(int npcId);
// The item that stands for a guild battle buff.
std::optional<Reward> ABGuildBufferInfo(int buffId);

// Activities

namespace Act_RouletteVariable {
inline constexpr float delayTime = 4;  // seconds
inline constexpr float rotateRate = 3;
inline constexpr int goldForOnceLottery = 300;
inline constexpr int lotteryTimes = 10;
}  // namespace Act_RouletteVariable

namespace GemUpgradeLevelLimit {
inline constexpr int lowLevelLimit = 3;
inline constexpr int highLevelLimit = 9;
}  // namespace GemUpgradeLevelLimit

struct WordExchangeTier {
  int d = 0;  // days of the test completed
  int r = 0;  // reward id
};

inline constexpr std::array WordExchangeConsume{70001, 70002, 70003, 70004};
inline constexpr std::array<WordExchangeTier, 3> WordExchangeReward{{{3, 101}, {5, 102}, {7, 103}}};
inline constexpr int WordRecycleRewardId = 100;
inline constexpr int wealthClubMaxNum = 500;

// Codes and keys

namespace Tag {
inline constexpr int GemList = 20101;
inline constexpr int HtmlLable = 20102;
inline constexpr int EquipAni = 30000;
inline constexpr int TipLayer = 40000;
inline constexpr int TipLevelUp = 50000;
inline constexpr int VoiceChatLayer = 60000;
inline constexpr int FriendBtn = 1;
}  // namespace Tag

// Each clears the red dot that the Const_pb notice type of the opposite sign lights.
namespace NewPointType {
inline constexpr int TYPE_MAIL_CLOSE = -1;
inline constexpr int TYPE_CHAT_MESSAGE_CLOSE = -2;
inline constexpr int TYPE_GIFT_NEW_CLOSE = -3;
inline constexpr int TYPE_ALLIANCE_NEW_CLOSE = -4;
inline constexpr int TYPE_RegimentWar_NEW_CLOSE = -5;
inline constexpr int TYPE_ARENA_RECORD_CLOSE = -6;
inline constexpr int MULTI_ELITE_CLOSE = -7;
}  // namespace NewPointType

// Each begins the storage key that remembers the hint was shown.
namespace NewbieGuide {
inline constexpr const char* FirstSmelt = "FirstSmelt";
inline constexpr const char* FirstFight = "FirstFight";
inline constexpr const char* FirstFailBoss = "FirstFailBoss";
inline constexpr const char* FirstSkill = "FirstSkill";
inline constexpr const char* FirstFightBoss = "FirstFightBoss";
}  // namespace NewbieGuide

// The id in FreeTypeConfig of a named template, such as "EquipGrade" or "Quality_3".
std::optional<int> FreeTypeId(std::string_view name);

// Each topic is a table: "help/Main" is tables/help/Main.txt.
namespace HelpKey {
inline constexpr const char* ANNOUNCEMENT = "help/Announcement";
inline constexpr const char* HELP_ACHIEVEMENT = "help/Achievement";
inline constexpr const char* HELP_ACTIVE = "help/Activities";
inline constexpr const char* HELP_ACT_AUTUMN = "help/WordExchange";
inline constexpr const char* HELP_ALLIANCE = "help/Guild";
inline constexpr const char* HELP_BAPTIZE = "help/Baptize";
inline constexpr const char* HELP_CAMP = "help/CampWar";
inline constexpr const char* HELP_COMPOUND = "help/Compound";
inline constexpr const char* HELP_CROSSSERVER = "help/CrossServer";
inline constexpr const char* HELP_DAILYONCERECHARGE = "help/SingleRecharge";
inline constexpr const char* HELP_DEFAULT = "help/Default";
inline constexpr const char* HELP_ELITEMAP = "help/EliteMap";
inline constexpr const char* HELP_EMBED = "help/Embed";
inline constexpr const char* HELP_ENHANCE = "help/Enhance";
inline constexpr const char* HELP_EXPEDITION = "help/Expedition";
inline constexpr const char* HELP_EXTEND = "help/Extend";
inline constexpr const char* HELP_FIGHT_NUM = "help/FightRanking";
inline constexpr const char* HELP_FINDTREASURE = "help/FindTreasure";
inline constexpr const char* HELP_FORGE = "help/Forge";
inline constexpr const char* HELP_FORGEGODLY = "help/ForgeGodly";
inline constexpr const char* HELP_FRIEND = "help/Friend";
inline constexpr const char* HELP_GEMCOMPOUND = "help/GemCompound";
inline constexpr const char* HELP_GEM_UPGRADE = "help/GemUpgrade";
inline constexpr const char* HELP_GIFT = "help/Gift";
inline constexpr const char* HELP_HOLIDYTREASURE = "help/HolidayTreasure";
inline constexpr const char* HELP_LEAVEMSG = "help/LeaveMessage";
inline constexpr const char* HELP_LEAVEMSG_DETAIL = "help/LeaveMessageDetail";
inline constexpr const char* HELP_LUCKYBOX = "help/LuckyBox";
inline constexpr const char* HELP_MAIN = "help/Main";
inline constexpr const char* HELP_MAMMONGIFT = "help/MammonGift";
inline constexpr const char* HELP_MARKET_GOLD = "help/MarketGold";
inline constexpr const char* HELP_MARKET_ITEM = "help/MarketItem";
inline constexpr const char* HELP_MERCENARY = "help/Mercenary";
inline constexpr const char* HELP_MERCENARYHALO = "help/MercenaryHalo";
inline constexpr const char* HELP_MERCENARYSKILL = "help/MercenarySkill";
inline constexpr const char* HELP_MERCENARYUPSTAR = "help/MercenaryUpStar";
inline constexpr const char* HELP_MULTIMAPLSIT = "help/MultiMapList";
inline constexpr const char* HELP_MULTIROOM = "help/MultiRoom";
inline constexpr const char* HELP_MULTIROOMLIST = "help/MultiRoomList";
inline constexpr const char* HELP_MULTISCORESHOP = "help/MultiScoreShop";
inline constexpr const char* HELP_PVP = "help/Arena";
inline constexpr const char* HELP_PvpActivity = "help/PvpActivity";
inline constexpr const char* HELP_RANKGIFT = "help/RankGift";
inline constexpr const char* HELP_RECHARGEREBATE = "help/RechargeRebate";
inline constexpr const char* HELP_REGIMENTWAR = "help/RegimentWar";
inline constexpr const char* HELP_REGIMENTWAR_TEAM = "help/RegimentWarTeam";
inline constexpr const char* HELP_ROULETTE = "help/Roulette";
inline constexpr const char* HELP_SKILL = "help/Skill";
inline constexpr const char* HELP_SKILLENHANCE = "help/SkillEnhance";
inline constexpr const char* HELP_SMELT = "help/Smelt";
inline constexpr const char* HELP_SNOWTREASURE = "help/SnowTreasure";
inline constexpr const char* HELP_SWALLOW = "help/Swallow";
inline constexpr const char* HELP_TIMELIMITPURCHASE = "help/TimeLimitPurchase";
inline constexpr const char* HELP_TITLE = "help/Title";
inline constexpr const char* HELP_TREASURERAIDER = "help/TreasureRaider";
inline constexpr const char* HELP_TRIBEAWAED = "help/TribeAward";
inline constexpr const char* HELP_TogetherCompetingRedGIFT = "help/RedEnvelope";
inline constexpr const char* HELP_VIPWELFARE = "help/VipWelfare";
inline constexpr const char* HELP_ViewBattle = "help/ViewBattle";
inline constexpr const char* HELP_WEEKLYCARD = "help/WeekCard";
inline constexpr const char* HELP_WORLD_BOSS = "help/WorldBoss";
inline constexpr const char* HELP_WealthClubGIFT = "help/WealthClub";
inline constexpr const char* PERSONAL_INFO = "help/PersonalInfo";
inline constexpr const char* SIGNATURE_PAGE_HELP = "help/Signature";
}  // namespace HelpKey

// Sizes, in pixels unless noted

inline constexpr int FightLogSlotWidth = 10;
inline constexpr int OfflineSlotWidth = 10;
inline constexpr int bossWipeSlotWidth = 5;
inline constexpr int BattleResultGap = 8;
inline constexpr int EquipSelectCurContentHeight = 220;

namespace LineWidth {
inline constexpr int Tip = 320;
inline constexpr int MailContent = 420;
inline constexpr int ArenaRecordContent = 420;
inline constexpr int MoreAttribute = 520;
inline constexpr int EquipInfo = 340;
inline constexpr int EquipInfoFull = 500;
// In characters
inline constexpr int ItemDescribe = 34;
inline constexpr int BuildEquip = 30;
inline constexpr int SecondaryAttrNum = 6;
inline constexpr int MercenaryHaloDescribe = 30;
inline constexpr int AchievementContent = 34;
inline constexpr int AchievementCompleteContent = 40;
}  // namespace LineWidth

namespace Margin {
inline constexpr int EquipInfo = 6;
inline constexpr int EquipSelect = 2;
inline constexpr int EquipSelectBottom = 10;
}  // namespace Margin

// Colours

namespace ColorMap {
inline constexpr ::Color COLOR_RED{255, 80, 70};
inline constexpr ::Color COLOR_GREEN{90, 225, 100};
inline constexpr ::Color COLOR_BLUE{70, 170, 255};
inline constexpr ::Color COLOR_PURPLE{210, 120, 255};
inline constexpr ::Color COLOR_ORANGE{255, 155, 50};
inline constexpr ::Color COLOR_WHITE{255, 255, 255};
inline constexpr ::Color COLOR_YELLOW{255, 225, 90};
inline constexpr ::Color COLOR_FRIEND_OWN{255, 215, 110};
inline constexpr ::Color COLOR_FRIEND_OTHER{230, 230, 235};
inline constexpr ::Color COLOR_TITLE_BLUE{110, 195, 255};
inline constexpr ::Color COLOR_TITLE_PURPLE{220, 150, 255};
inline constexpr ::Color COLOR_DESCRIPTION_BLUE{150, 205, 245};
inline constexpr ::Color COLOR_DESCRIPTION_ORANGE{250, 190, 120};
inline constexpr ::Color COLOR_DESCRIPTION_PURPLE{205, 175, 240};
}  // namespace ColorMap

namespace Color {
inline constexpr ::Color Own = ColorMap::COLOR_GREEN;
inline constexpr ::Color Lack = ColorMap::COLOR_RED;
inline constexpr ::Color LackRed = ColorMap::COLOR_RED;
inline constexpr ::Color Grey{150, 150, 155};
}  // namespace Color

namespace EquipEvolutionMaterial {
inline constexpr ::Color Enough = Color::Own;
inline constexpr ::Color Short = Color::Lack;
}  // namespace EquipEvolutionMaterial

namespace BattleChatColor {
inline constexpr ::Color system{255, 200, 70};
inline constexpr ::Color systemContent{255, 235, 170};
inline constexpr ::Color nameMan{100, 190, 255};
inline constexpr ::Color nameWoman{255, 140, 190};
inline constexpr ::Color content{235, 235, 235};
}  // namespace BattleChatColor

std::optional<::Color> QualityColor(int quality);
// White for a title type that has no colour.
::Color titleColor(int titleType);

// Images. A lookup gives "" for a key that has none.

namespace Image {
inline constexpr const char* ClickToSelect = "UI/MainScene/Font/u_Font07.png";
inline constexpr const char* PunchSlot = "Item/42.png";
inline constexpr const char* Empty = "UI/MainScene/UI/u_Icobg07.png";
inline constexpr const char* Diamond = "Item/2.png";
inline constexpr const char* MonthCard = "Item/5.png";
inline constexpr const char* DefaultGift = "Item/gift1.png";
inline constexpr const char* FriendBtn_1 = "UI/MainPage/u_MainPageBtn06.png";
inline constexpr const char* FriendBtn_2 = "UI/MainPage/u_MainPageBtn09.png";
inline constexpr const char* SkillDisable = "UI/MainScene/UI/u_Equipmentbg11.png";
inline constexpr const char* DefaultSoulStone = "UI/MainScene/UI/u_Item01.png";
inline constexpr const char* EmptySoulStone = "UI/MainScene/UI/u_ico000.png";
inline constexpr const char* MaterialPic = "UI/MainScene/Font/u_Font20.png";
inline constexpr const char* ChoicePic = "UI/MainScene/Font/u_Font07.png";
inline constexpr const char* UpgradePreviewPic = "UI/MainScene/Font/u_Font21.png";
inline constexpr const char* FullEmpty = "UI/MainScene/UI/u_empty.png";
std::string GemIcon(int attrId);
std::string Vip(int vipLevel);
}  // namespace Image

namespace MercenarySkillState {
inline constexpr const char* canSelect = "icons/slot/add.png";
inline constexpr const char* forbidden = "icons/slot/locked.png";
}  // namespace MercenarySkillState

namespace WorldBossPic {
inline constexpr const char* beast = "icons/menu/festival_beast.png";
inline constexpr const char* normal = "icons/menu/world_boss.png";
}  // namespace WorldBossPic

namespace ABGuildBackgroundImg {
inline constexpr const char* Mine = "buttons/bracket_gold.png";
inline constexpr const char* DefaultLeft = "buttons/bracket_blue.png";
inline constexpr const char* DefaultRight = "buttons/bracket_red.png";
}  // namespace ABGuildBackgroundImg

inline constexpr const char* CSBattleEmpty_Icon = "portrait/empty.png";
inline constexpr const char* CSBattle_NoPlayer_Icon = "portrait/unknown.png";
inline constexpr const char* CSBattle_Win_Icon = "icons/result/win.png";
inline constexpr const char* CSBattle_Lose_Icon = "icons/result/lose.png";

std::string ProfessionIcon(int profession);
std::string QualityImage(int quality);
std::string VipLevelPic(int vipLevel);
std::string MercenaryBackgroundPic(int roleId);
std::string MultiEliteResult(int grade);
std::string CSAnimalPic(int detailStage);
// Both count from 1, and their last picture serves for every later place.
std::string CSRankPic(int rankGroup);
std::string RechargeItemFrame(int position);

}  // namespace GameConfig

namespace common {

// A colour of GameConfig::Color by name; white for an unknown one.
Color getColorFromConfig(std::string_view key);

}  // namespace common
