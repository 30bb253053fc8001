/*
 * Turns the .tour files of the tests into names, host options and lists of commands. Tour::all()
 * finds the files and hands each to readTour(), which leaves out blank lines and comments and
 * passes an options line to readOptions(). An option that isn't known throws, so a mistyped one
 * isn't passed over.
 */
#include "robustness/Tour.h"

#include <fstream>
#include <sstream>

#include "app/DefaultContent.h"
#include "runtime/Common.h"

namespace {

constexpr std::string_view kOptionsMark = "# options:";

void readOptions(const std::string& line, HostOptions& options) {
  std::istringstream words(line.substr(kOptionsMark.size()));
  for (std::string word; words >> word;) {
    if (word == "--keys") {
      options.showKeys = true;
    } else if (word == "--no-sample") {
      options.noSample = true;
    } else if (word == "--seed") {
      words >> options.seed;
    } else if (word == "--set" && words >> word) {
      options.settings[word.substr(0, word.find('='))] = word.substr(word.find('=') + 1);
    } else {
      throw std::runtime_error("a tour can't have the option " + word);
    }
  }
}

Tour readTour(const std::filesystem::path& path) {
  Tour tour{.name = path.stem(), .options = {.content = defaultContentFolder()}};
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    // The options line begins with '#' too, so the test below keeps it out of the commands.
    if (line.starts_with(kOptionsMark)) readOptions(line, tour.options);
    line = common::trim(line);
    if (!line.empty() && !line.starts_with('#')) tour.commands.push_back(line);
  }
  return tour;
}

}  // namespace

std::vector<Tour> Tour::all() {
  std::vector<Tour> tours;
  for (const auto& file : std::filesystem::directory_iterator(defaultContentFolder() / "../tests/tours")) {
    if (file.path().extension() == ".tour") tours.push_back(readTour(file.path()));
  }
  // Directory order is unspecified, so sorting by name gives the same order on each run.
  std::ranges::sort(tours, {}, &Tour::name);
  return tours;
}
