// The constants of the skill specialty, which the protocol calls skill enhancement.
#pragma once

#include "config/Reward.h"
#include "host/scene/Geometry.h"

namespace SEConfig {

inline constexpr int OpenLevel = 55;
inline constexpr Reward OpenItem{.type = Reward::kTool, .itemId = 90007, .count = 5};
inline constexpr int SEMaxUpLevel = 8;

// A requirement that is not met, and one that is.
inline constexpr Color Red{255, 0, 0};
inline constexpr Color Normal{0, 255, 0};

inline constexpr const char* SEUp = "UI/SkillSpecialty/u_SkillSpecialtyBtn1.png";
inline constexpr const char* SEChange = "UI/SkillSpecialty/u_SkillSpecialtyBtn2.png";
inline constexpr const char* SELocak = "UI/SkillSpecialty/u_SkillSpecialtyBtn3.png";

// What leaving a level does to a skill: the `type` of skillEnhance.txt.
namespace UpgradeType {
inline constexpr int Attribute = 0;
inline constexpr int Replace = 1;
inline constexpr int NewSkill = 2;
}  // namespace UpgradeType

}  // namespace SEConfig
