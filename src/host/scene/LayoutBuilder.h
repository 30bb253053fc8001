// Makes the nodes of a layout.
#pragma once

#include <memory>

#include "host/scene/Geometry.h"

class Layout;
class Scene;
struct LayoutSpec;

std::shared_ptr<Layout> buildLayout(Scene& scene, const std::shared_ptr<const LayoutSpec>& spec, Size size);
