// Reads any bytes as rich text, as a label's text and as a layout file.
#include <unistd.h>

#include <fstream>

#include "host/Diagnostics.h"
#include "host/scene/HostHTMLLabel.h"
#include "host/scene/Label.h"
#include "host/scene/Layout.h"
#include "host/scene/Scene.h"

namespace {

// Gives every character the same width, so layout needs no font: at size 20 each one advances 10
// and a line is 20 high.
class EvenMetrics final : public TextMetrics {
  float advance(char32_t, float fontSize) const override { return fontSize / 2; }
  float lineHeight(float fontSize) const override { return fontSize; }
};

struct ScratchFolder {
  ScratchFolder() { std::filesystem::create_directories(path); }
  ~ScratchFolder() { std::filesystem::remove_all(path); }

  // The process id keeps fuzzers that run side by side out of each other's folder. As a member
  // initialiser it runs before the constructor's body, which needs the finished path.
  std::filesystem::path path = std::filesystem::temp_directory_path() / ("fuzz-layouts-" + std::to_string(getpid()));
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Static, so one folder serves all inputs of the process and is removed at a normal exit.
  static const ScratchFolder folder;
  const std::string text(reinterpret_cast<const char*>(data), size);
  // The temporary stream closes at the end of this statement, so the whole file is on disk before
  // the scene reads it. Each input overwrites the last.
  std::ofstream(folder.path / "input.xml", std::ios::binary) << text;

  Diagnostics diagnostics;
  const EvenMetrics metrics;
  diagnostics.protect("input", [&] {
    Scene scene(diagnostics, metrics, folder.path, {640, 960}, [](std::string_view key) { return std::string(key); });
    scene.make<HostHTMLLabel>(text, Size{200, 50});
    scene.make<Label>(text)->setBox({200, 50}, /*wraps=*/true);
    for (const std::string& name : scene.layoutNames()) {
      // Each layout has a protect() call of its own, inside the one for the whole input, and
      // reports under its own name.
      diagnostics.protect(name, [&] { scene.root().addChild(scene.createLayout(name)); });
    }
    scene.update(0.5f);
  });
  // libFuzzer expects 0 from an input that it may keep in its corpus.
  return 0;
}
