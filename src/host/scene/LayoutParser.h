// Checks an expanded layout and settles all that it leaves unsaid.
#pragma once

#include <functional>
#include <memory>

#include "host/scene/LayoutElement.h"
#include "host/scene/LayoutSpec.h"

using EmbedLayout = std::function<std::shared_ptr<const LayoutSpec>(const LayoutElement& use, const std::string& name)>;

// The scene translates the texts.
LayoutSpec parseLayout(LayoutElement root, const Scene& scene, const EmbedLayout& embed);
