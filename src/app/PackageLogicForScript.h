// The packet handlers that run whatever page is shown. Using the module creates their handler objects.
#pragma once

#include "runtime/GlobalHandlers.h"

class PackageLogicForScript : public GlobalHandlers {
 public:
  explicit PackageLogicForScript(Game& game);
};

// Binds every global handler object to its function again.
void validateAndRegisterAllHandler(Game& game);
