// Checks a <timeline> element and turns it into keys.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "host/scene/LayoutElement.h"
#include "host/scene/Timeline.h"

// The named nodes of a layout, each with its own opacity.
using NodeOpacities = std::map<std::string, float, std::less<>>;

Timeline parseTimeline(LayoutElement& element, const NodeOpacities& nodes);
