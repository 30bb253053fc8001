// The tours of tests/tours/, as the general tests replay them to reach each page with real data on it.
#pragma once

#include <string>
#include <vector>

#include "host/Host.h"

struct Tour {
  std::string name;
  // Those of its "# options:" line.
  HostOptions options;
  std::vector<std::string> commands;

  static std::vector<Tour> all();
};
