/*
 * Four pointer handlers, each ignoring its event data and logging one fixed word; no state is kept
 * or passed on.
 */
#include "level/SwipeInputPanel.h"

#include "platform/Log.h"

void SwipeInputPanel::OnPointerEnter(const PointerEventData&) { Log::Info("Enter"); }
void SwipeInputPanel::OnPointerExit(const PointerEventData&) { Log::Info("Exit"); }
void SwipeInputPanel::OnPointerDown(const PointerEventData&) { Log::Info("Down"); }
void SwipeInputPanel::OnPointerUp(const PointerEventData&) { Log::Info("Up"); }
