// The yes/no question, in a standard and a taller form, and the two questions that a shortage raises.
#pragma once

#include <functional>
#include <string>

class Game;
class PageCatalogue;

// Hears the answer before the dialog closes. On yes it may ask the next question.
using DecisionCallback = std::function<void(bool isSure)>;

// For a question whose no needs no action: `showConfirm(game, title, message, onYes([this] { ... }))`.
DecisionCallback onYes(std::function<void()> action);

namespace PageManager {

// Takes finished texts. A question that is open is replaced. Without `autoClose`, yes leaves the dialog open.
void showConfirm(Game& game, std::string title, std::string message, DecisionCallback callback, bool autoClose = true);
// While this one is open, a refresh of "DecisionMoreLinePage" makes its command the message.
void showConfirmMoreLine(Game& game, std::string title, std::string message, DecisionCallback callback,
                         bool autoClose = true);
void closeConfirmPage(Game& game);

// Offers the shop's coin exchange.
void notifyLackCoin(Game& game);
// Offers the recharge page.
void notifyLackGold(Game& game);

}  // namespace PageManager

void DecisionPage_setDecision(Game& game, std::string title, std::string message, DecisionCallback callback,
                              bool autoClose = true);
void DecisionMoreLinePage_setDecision(Game& game, std::string title, std::string message, DecisionCallback callback,
                                      bool autoClose = true);
void DecisionMoreLinePage_setAutoClose(Game& game, bool autoClose);

void addDecisionPages(PageCatalogue& pages);
