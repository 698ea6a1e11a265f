#pragma once
// Shows the number of another label ("+120") counting up to it: from zero when shown, and from the figure
// on show when the number changes (a multiplier), so a payout reads as it is earned. The source may be
// hidden; only its text is read.

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/widgets/Label.h"

class CountUpLabel : public Component {
 public:
  Ref<Label> source;
  // Seconds of game time for one count.
  float duration = 0.8f;

  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Show(long value);
  long from_ = 0, target_ = 0, shown_ = -1;
  float elapsed_ = 0;
};
