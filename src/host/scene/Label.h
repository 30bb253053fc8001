// Plain text in one colour. Bitmap-font and TTF labels are the same thing here.
#pragma once

#include <string>
#include <vector>

#include "host/scene/Node.h"
#include "host/scene/TextMetrics.h"

// The content size is that of the text as drawn. With a box, the text wraps (if it may), then shrinks, and at last is
// cut short, so that it never leaves the box. A word too long for a line breaks, unless a size a little smaller than
// the one that fits keeps it whole.
class Label : public Node {
 public:
  struct Line {
    std::string text;
    Rect frame;  // in the label's space, one line height high
  };

  explicit Label(Scene& scene, std::string text = "", float fontSize = kDefaultFontSize);

  NodeKind kind() const override { return NodeKind::Label; }

  const std::string& getString() const { return text_; }
  void setString(std::string text);
  float fontSize() const { return fontSize_; }
  void setFontSize(float fontSize);
  // A side of 0 has no limit.
  void setBox(Size box, bool wraps);
  Size boxSize() const override;
  // How the lines stand against each other; the anchor places the text as a whole.
  TextAlign alignment() const { return alignment_; }
  void setAlignment(TextAlign alignment);

  const std::vector<Line>& lines() const { return lines_; }
  // The size at which to draw the lines: less than fontSize() when the text had to shrink.
  float drawnFontSize() const { return drawnFontSize_; }

 private:
  void layOut();

  std::string text_;
  std::vector<Line> lines_;
  Size box_;
  float fontSize_;
  float drawnFontSize_;
  TextAlign alignment_ = TextAlign::Left;
  bool wraps_ = false;
};
