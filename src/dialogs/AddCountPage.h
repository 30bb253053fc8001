// A dialog that picks a count between two bounds.
#pragma once

#include <functional>
#include <string>

class Game;
class PageCatalogue;

struct CountRequest {
  int maxNum = 0;
  // Hears the count on confirm, before the dialog closes.
  std::function<void(int count)> callback;
  std::string title;
  std::string notice;
  int minNum = 0;
  // What the two outer buttons add and take.
  int step = 10;
};

// Opens the dialog at a count of 1, or at the bound that is nearest to it.
void PopupAddCountPage(Game& game, CountRequest request);

void addAddCountPage(PageCatalogue& pages);
