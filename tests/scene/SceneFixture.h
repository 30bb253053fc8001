// A scene over layouts that the test writes, with a font whose characters are half as wide as they are high.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "host/Diagnostics.h"
#include "host/scene/Layout.h"
#include "host/scene/Scene.h"
#include "host/scene/TextMetrics.h"

using Strings = std::vector<std::string>;

// Gives scene tests a throwaway folder of layout files, a scene that reads it, and helpers for
// frames and touches. A test writes its XML through define or show, builds layouts, drives the
// scene, and compares nodes, events or errors. The printers let failed comparisons show
// coordinates. Errors left in diagnostics fail the test at its end.
inline void PrintTo(const Point& point, std::ostream* out) { *out << point.x << "," << point.y; }
inline void PrintTo(const Size& size, std::ostream* out) { *out << size.width << "x" << size.height; }
inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
}

// Makes text sizes easy to work out: two characters at size 20 measure 20 by 20, whatever the
// characters are.
class FixedMetrics final : public TextMetrics {
 public:
  float advance(char32_t, float fontSize) const override { return fontSize / 2; }
  float lineHeight(float fontSize) const override { return fontSize; }
};

class SceneFixture : public testing::Test {
 protected:
  // A test that provokes errors must take them before it ends, or this check fails it.
  ~SceneFixture() override {
    EXPECT_THAT(diagnostics.takeErrors(), testing::IsEmpty());
    std::filesystem::remove_all(folder);
  }

  // Only before the scene first looks for a layout.
  void define(const std::string& xml, const std::string& file = "test.xml") {
    // The stream is a temporary that closes with this statement, so the file is complete on
    // return. Writing the same file again replaces it.
    std::ofstream(folder / file) << "<layouts>" << xml << "</layouts>";
  }

  // Shows the layout "Page" with these elements; its button events go to `events`.
  Layout& show(const std::string& elements, const std::string& definitions = "") {
    // This writes test.xml, so further layouts go into definitions or a file with another name.
    define("<layout name='Page'>" + elements + "</layout>" + definitions);
    const auto page = scene.createLayout("Page");
    page->registerFunctionHandler([this](std::string_view event, int) { events.emplace_back(event); });
    scene.root().addChild(page);
    return *page;
  }

  void runFrames(int count) {
    for (int i = 0; i < count; ++i) {
      scene.update(1.f / 60);
      // Removed nodes are destroyed here, not in update.
      scene.endFrame();
    }
  }

  void drag(Point from, Point to) {
    scene.touchBegan(from);
    scene.touchMoved(to);
    scene.touchEnded(to);
  }

  void tap(Point point) { drag(point, point); }

  static std::filesystem::path makeFolder() {
    // mkdtemp overwrites the six X in place and makes a new folder, so tests running at once don't
    // share files.
    std::string path = std::filesystem::temp_directory_path() / "layouts-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("can't make " + path);
    return path;
  }

  std::filesystem::path folder = makeFolder();
  Diagnostics diagnostics;
  FixedMetrics metrics;
  Strings events;
  // Declared last because it is built from the members above and must be destroyed before them.
  // Its text lookup drops the first character, so @Hello becomes Hello.
  Scene scene{
      diagnostics, metrics, folder, {640, 960}, [](std::string_view key) { return std::string(key.substr(1)); }};
};
