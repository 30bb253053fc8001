// The title and message of the dialogs that are built on the same frame.
#pragma once

#include <string>

#include "runtime/View.h"

struct DialogText {
  static constexpr int kCharactersPerLine = 20;

  std::string title;
  std::string message;

  void showOn(View& dialog) const {
    dialog.setText({{"mTitle", title}, {"mDecisionTex", common::stringAutoReturn(message, kCharactersPerLine)}});
  }
};
