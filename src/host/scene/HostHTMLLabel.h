// Rich text: <font color="#rrggbb" size= face=>, <br/>, <p align="center"> and <img src= width= height=/>.
#pragma once

#include <string>
#include <vector>

#include "host/scene/Node.h"
#include "host/scene/TextMetrics.h"
#include "host/scene/TextRun.h"

// The text wraps at the box's width (0: never) and grows as high as it needs. The content size is that of the
// text, except that a centred or right-aligned line takes the box's width. Malformed markup shows as it stands.
class HostHTMLLabel final : public Node {
 public:
  explicit HostHTMLLabel(Scene& scene, std::string markup = "", Size box = {}, float fontSize = kDefaultFontSize);

  NodeKind kind() const override { return NodeKind::HTMLLabel; }

  const std::string& markup() const { return markup_; }
  void setString(std::string markup);
  // Without tags and images; line breaks and paragraphs give "\n".
  const std::string& plainText() const { return plainText_; }

  Size boxSize() const override { return box_; }
  void setBox(Size box);
  // Whether the text grows out of the box's height, for one who would rather say less than let it.
  bool overflows() const;
  // For text that names no size or alignment of its own.
  void setFontSize(float fontSize);
  void setAlignment(TextAlign alignment);

  const std::vector<TextRun>& runs() const { return runs_; }

 private:
  void layOut();

  std::string markup_;
  std::string plainText_;
  std::vector<TextRun> runs_;
  Size box_;
  float fontSize_;
  TextAlign alignment_ = TextAlign::Left;
};
