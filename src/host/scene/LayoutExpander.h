// Works variants, templates, loops, conditions and styles into a layout, leaving only plain elements.
#pragma once

#include "host/scene/LayoutElement.h"

LayoutElement expandLayout(const LayoutFiles& files, pugi::xml_node layout);
