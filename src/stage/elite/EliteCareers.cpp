/*
 * Shows the node of the hero's career and hides the other two, by comparing professions over
 * kEliteCareers.
 */
#include "stage/elite/EliteCareers.h"

#include "player/UserInfo.h"
#include "runtime/View.h"

void showOwnCareer(View& view, std::string_view before, std::string_view after) {
  const int prof = view.game().use<UserInfo>().prof();
  for (const EliteCareer& career : kEliteCareers) view.setVisible(career.between(before, after), career.prof == prof);
}
