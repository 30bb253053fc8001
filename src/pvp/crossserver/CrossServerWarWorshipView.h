// The main page's view for worshipping the last champions, at one of three prices.
#pragma once

#include <cstdint>

class CSManager;
class Page;

class CrossServerWarWorshipView {
 public:
  // Takes the page's worship buttons and replies.
  explicit CrossServerWarWorshipView(Page& page);

  // Draws the prices, with every button off until the server has said which are left. Throws if one has no row.
  void setWorshipControllersInfo(int64_t battleId);

 private:
  void refreshWorshipState();
  void refershWorshipButtons();
  void disableButtons();

  Page& page_;
  CSManager& store_;
};
