// Rich text as the whole content of a scroll view.
#pragma once

#include <memory>
#include <string>

class Node;
class ScrollView;

// Replaces the content by the text, with `footer` below it, and shows the top. Gives the height of both.
float showScrollText(ScrollView& view, std::string markup, float width, const std::shared_ptr<Node>& footer = nullptr);
