/*
 * Runs a coroutine from Start that sets the bar on its own object twice, with a wait between.
 */
#include "ui/ScrollbarSetup.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/widgets/Scrollbar.h"

void ScrollbarSetup::Start() { StartCoroutine(SetToTop()); }

Routine ScrollbarSetup::SetToTop() {
  SetValue();
  co_await Wait::EndOfFrame();
  SetValue();
}

// Without a Scrollbar the warning comes twice, once for each call in SetToTop.
void ScrollbarSetup::SetValue() {
  if (Scrollbar* bar = gameObject().GetComponent<Scrollbar>()) bar->SetValue(1.0f);
  else Log::Warning("ScrollbarSetup on " + gameObject().name() + " has no Scrollbar");
}

void ScrollbarSetup::ValueDebug() {
  if (Scrollbar* bar = gameObject().GetComponent<Scrollbar>()) Log::Info("{0}", bar->value());
}
