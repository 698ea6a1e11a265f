#pragma once
// Puts its scrollbar at the start of its content (value 1) when the screen opens; set again at the end of
// the first frame, after the scroll view has laid its content out and moved the bar.

#include "platform/Component.h"

class ScrollbarSetup : public Component {
 public:
  // Logs the scrollbar's value.
  void ValueDebug();

  void Start() override;

 private:
  Routine SetToTop();
  void SetValue();
};
