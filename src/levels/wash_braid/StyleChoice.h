// The style pages of selectPanel: the mane page (hairMc1..4, nextbutM) and the tail page
// (hairMs1..4, nextbutM1). A choice shows its option chosen, sets its flag and clears the
// page's other three; the first choice brings in the page's next button.
#pragma once

#include "shell/MakeoverState.h"
#include "shell/activity/ActivityForward.h"

namespace game::wash {

struct StylePage {
  const char* options[4];
  const char* next;
  int MakeoverState::*flags[4];
  const char* then;  // the step after the page closes
};

const StylePage& manePage();
const StylePage& tailPage();

class StyleChoice {
 public:
  explicit StyleChoice(ActivityContext& m) : m_(m) {}
  // A press on option `k` (1..4) of `page`.
  void choose(const StylePage& page, int k, eng::Clip& option);
  // A press on the page's next button while enabled.
  void confirm(const StylePage& page, eng::Clip& next);

 private:
  ActivityContext& m_;
};

}  // namespace game::wash
