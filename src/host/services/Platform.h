// The store that the game was installed from: its ids, payment and account screens.
#pragma once

#include <string>

class CallLog;
class VaribleManager;

struct BUYINFO {
  int productCount = 1;
  std::string productName;
  std::string productId;
  double productPrice = 0;
  double productOrignalPrice = 0;
  std::string description;  // the id of the server to credit
};

class Platform {
 public:
  Platform(const VaribleManager& settings, CallLog& calls) : settings_(settings), calls_(calls) {}

  // The settings "platformId" and "clientChannel".
  int getPlatformId() const;
  std::string getClientChannel() const;

  // Starts a purchase; its result comes from the game server.
  // Recorded as id, name, count, price, original price, description.
  void buyGoods(const BUYINFO& purchase);
  void switchUsers();
  void userFeedBack();

 private:
  const VaribleManager& settings_;
  CallLog& calls_;
};
