// The fixture of the general tests: it visits every page, in the states that the tours reach and opened by bare name.
#pragma once

#include <functional>

#include "robustness/Tour.h"
#include "support/ClientTest.h"

// A test runs once for each slice of the tours and pages, so that CTest can spread it over the cores.
// RPG_ONLY=arena,Arena in the environment keeps only the tours and pages with one of those words in their name.
class Explorer : public ClientTest, public testing::WithParamInterface<size_t> {
 public:
  static constexpr size_t kSlices = 8;

 protected:
  struct Button {
    std::string event;
    std::string layout;
    int nth;

    std::string command() const;
  };

  Explorer();

  // This slice's share of the tours.
  std::vector<Tour> tours() const;
  void start(const Tour& tour);

  // Calls `visit` after each command of each tour. It must leave the client as it is: see `isolated`.
  void followTours(const std::function<void()>& visit);
  // Calls `visit` with each page of this slice opened by name, before anything has given it data.
  void openEachPage(const std::function<void()>& visit);

  // Those of the top page that a player could press now; none while touches are blocked.
  std::vector<Button> buttons();
  // Lets time pass in long frames.
  void idle(double seconds);
};

#define INSTANTIATE_SLICES(Fixture) \
  INSTANTIATE_TEST_SUITE_P(Slice, Fixture, testing::Range<size_t>(0, Explorer::kSlices))
