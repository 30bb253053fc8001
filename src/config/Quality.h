// The bounds of a resource's quality: 1 white, 2 green, 3 blue, 4 purple, 5 orange.
#pragma once

namespace QualityInfo {

inline constexpr int MinQuality = 1;
inline constexpr int MaxQuality = 5;
inline constexpr int NoQuality = 4;  // how a quality outside the bounds is shown

constexpr bool isValid(int quality) { return quality >= MinQuality && quality <= MaxQuality; }

}  // namespace QualityInfo

namespace common {

constexpr int getQuality(int quality) { return QualityInfo::isValid(quality) ? quality : QualityInfo::NoQuality; }

}  // namespace common
