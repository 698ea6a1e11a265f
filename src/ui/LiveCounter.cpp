/*
 * Keeps a label in step with the player's lives by reading the count afresh on each refresh.
 */
#include "ui/LiveCounter.h"

#include "platform/Log.h"
#include "platform/Text.h"
#include "profile/Player.h"

void LiveCounter::OnEnable() { Player::OnResourceChange.Add(this, &LiveCounter::OnResourceChange); }
void LiveCounter::OnDisable() { Player::OnResourceChange.Remove(this, &LiveCounter::OnResourceChange); }
void LiveCounter::Start() { Refresh(); }

void LiveCounter::OnResourceChange(Resource resource) {
  // The event covers other resources too, and those need no redraw.
  if (resource == Resource::Life) Refresh();
}

void LiveCounter::Refresh() {
  Log::Info("Live counter refresh");
  if (counter) counter->text = Text::Format("x{0}", Player::GetLifes());
}
