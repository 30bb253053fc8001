/*
 * Paints anti-aliased shapes into an array of pixels in memory. Coverage turns an outline, scaled
 * to pixels, into edges and works out, row by row, how much of each pixel they enclose. It hands
 * this on as runs of equal coverage: fill blends its colour, faded by the coverage, over each run,
 * while keepOnly fades the pixels already there.
 */
#include "host/window/art/Canvas.h"

#include <algorithm>
#include <cmath>

namespace {

// Heights at which each row of pixels is sampled; along the row, coverage is exact.
constexpr int kSamplesPerRow = 4;

// How much of each pixel a shape covers, a row at a time.
class Coverage {
 public:
  // The two spare steps are for addStep, which clamps x to the width and writes to that pixel and
  // the next.
  Coverage(const Outline& shape, float density, int width) : steps_(static_cast<std::size_t>(width) + 2) {
    for (const Outline::Polygon& corners : shape.polygons()) {
      Vertex from = corners.back();
      for (const Vertex& to : corners) {
        addEdge({from.x * density, from.y * density}, {to.x * density, to.y * density});
        from = to;
      }
    }
  }

  float top() const { return top_; }
  float bottom() const { return bottom_; }

  // Calls run(x, length, coverage) for the runs of equally covered pixels that make up the row.
  template <typename Run>
  void forEachRun(int row, Run run) {
    for (int i = 0; i < kSamplesPerRow; ++i) {
      sample(static_cast<float>(row) + (static_cast<float>(i) + 0.5F) / kSamplesPerRow);
    }
    std::ranges::sort(changes_);
    const int width = static_cast<int>(steps_.size()) - 2;
    // Carries the last run to the right edge. A row the shape misses thus still gives one run, of
    // coverage 0, which keepOnly needs to erase it.
    changes_.push_back(width);
    float coverage = 0;
    int start = 0;
    // The running sum of the steps is the coverage. A span from 1.25 to 3 in all four samples
    // leaves steps of 0.75, 0.25 and -1 at pixels 1, 2 and 3, hence coverage 0, 0.75, 1 and 0 from
    // pixel 0 on. Indices may repeat: the first visit zeroes the step, which also readies it for
    // the next row.
    for (const int x : changes_) {
      const int end = std::min(x, width);
      if (end > start) run(start, end - start, std::clamp(coverage, 0.F, 1.F));
      start = end;
      coverage += steps_[static_cast<std::size_t>(x)];
      steps_[static_cast<std::size_t>(x)] = 0;
    }
    changes_.clear();
  }

 private:
  struct Edge {
    Vertex top;
    Vertex bottom;
    int winding;
  };

  void addEdge(Vertex from, Vertex to) {
    // A level edge crosses no sample height and would make sample divide by zero.
    if (from.y == to.y) return;
    edges_.push_back(from.y > to.y ? Edge{to, from, 1} : Edge{from, to, -1});
    top_ = std::min(top_, edges_.back().top.y);
    bottom_ = std::max(bottom_, edges_.back().bottom.y);
  }

  void sample(float y) {
    crossings_.clear();
    for (const Edge& edge : edges_) {
      // The lower end is left out, so a corner between an edge above and one below counts once.
      if (y < edge.top.y || y >= edge.bottom.y) continue;
      const float along = (y - edge.top.y) / (edge.bottom.y - edge.top.y);
      crossings_.emplace_back(std::lerp(edge.top.x, edge.bottom.x, along), edge.winding);
    }
    std::ranges::sort(crossings_);
    // Edges that run up the screen count 1, those that run down -1, and only a depth above 0 is
    // inside. So a polygon has to run clockwise on the screen to be filled, and one within it that
    // runs the other way cuts a hole.
    int depth = 0;
    for (const auto& [x, winding] : crossings_) {
      const bool wasInside = depth > 0;
      depth += winding;
      if (wasInside != (depth > 0)) addStep(x, (wasInside ? -1.F : 1.F) / kSamplesPerRow);
    }
  }

  void addStep(float x, float amount) {
    x = std::clamp(x, 0.F, static_cast<float>(steps_.size() - 2));
    const int pixel = static_cast<int>(x);
    const float missed = x - static_cast<float>(pixel);
    steps_[static_cast<std::size_t>(pixel)] += amount * (1 - missed);
    steps_[static_cast<std::size_t>(pixel) + 1] += amount * missed;
    changes_.insert(changes_.end(), {pixel, pixel + 1});
  }

  std::vector<Edge> edges_;
  // With no edges these starting values leave fill an empty range of rows.
  float top_ = 1e6F;
  float bottom_ = 0;
  std::vector<std::pair<float, int>> crossings_;
  std::vector<float> steps_;  // each pixel's coverage less its left neighbour's
  std::vector<int> changes_;  // where steps_ is not 0
};

std::uint8_t mixChannel(std::uint8_t from, std::uint8_t to, float share) {
  return static_cast<std::uint8_t>(static_cast<float>(from) + static_cast<float>(to - from) * share + 0.5F);
}

Rgba over(Rgba above, Rgba below) {
  // An above.a of 0 over a transparent pixel would divide by zero below; blendRun returns before
  // that. Alpha 128 over an opaque pixel gives 128 + 127 = 255 and a share of 128 / 255.
  const int alpha = above.a + below.a * (255 - above.a) / 255;
  Rgba result = below.mixed(above, static_cast<float>(above.a) / static_cast<float>(alpha));
  result.a = static_cast<std::uint8_t>(alpha);
  return result;
}

void blendRun(Rgba* first, int length, Rgba color) {
  if (color.a == 0) return;
  if (color.a == 255) {
    std::fill_n(first, length, color);
    return;
  }
  // Most runs lie on one colour, so the last result is usually the next one too.
  Rgba below;
  // Fits the transparent pixel that below starts as, over which the colour comes out unchanged.
  Rgba result = color;
  for (Rgba* pixel = first; pixel != first + length; ++pixel) {
    if (*pixel != below) {
      below = *pixel;
      result = over(color, below);
    }
    *pixel = result;
  }
}

}  // namespace

Rgba Rgba::mixed(Rgba other, float share) const {
  return {mixChannel(r, other.r, share), mixChannel(g, other.g, share), mixChannel(b, other.b, share),
          mixChannel(a, other.a, share)};
}

Canvas::Canvas(int pixelWidth, int pixelHeight, float density)
    : width_(pixelWidth),
      height_(pixelHeight),
      density_(density),
      pixels_(static_cast<std::size_t>(pixelWidth * pixelHeight)) {}

Box Canvas::bounds() const {
  return {0, 0, static_cast<float>(width_) / density_, static_cast<float>(height_) / density_};
}

void Canvas::fill(const Outline& shape, Rgba top, Rgba bottom) {
  Coverage coverage(shape, density_, width_);
  const int endRow = std::min(height_, static_cast<int>(std::ceil(coverage.bottom())));
  for (int row = std::max(0, static_cast<int>(coverage.top())); row < endRow; ++row) {
    // Measured at the row's middle, which can lie just outside the shape in its first and last
    // rows, hence the clamp.
    const float depth = (static_cast<float>(row) + 0.5F - coverage.top()) / (coverage.bottom() - coverage.top());
    const Rgba color = top.mixed(bottom, std::clamp(depth, 0.F, 1.F));
    coverage.forEachRun(row, [&](int x, int length, float covered) {
      blendRun(pixels() + row * width_ + x, length, color.faded(covered));
    });
  }
}

void Canvas::keepOnly(const Outline& shape) {
  Coverage coverage(shape, density_, width_);
  for (int row = 0; row < height_; ++row) {
    coverage.forEachRun(row, [&](int x, int length, float covered) {
      if (covered == 1) return;
      Rgba* first = pixels() + row * width_ + x;
      std::for_each_n(first, length, [&](Rgba& pixel) { pixel = pixel.faded(covered); });
    });
  }
}

void Canvas::removeColor() {
  for (Rgba& pixel : pixels_) {
    // The weights add up to 10, so white stays at 255, while pure green becomes 153.
    const auto grey = static_cast<std::uint8_t>((pixel.r * 3 + pixel.g * 6 + pixel.b) / 10);
    pixel = {grey, grey, grey, pixel.a};
  }
}
