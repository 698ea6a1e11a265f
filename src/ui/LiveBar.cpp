/*
 * Writes the number of lives into a label at Start and whenever the player's resource event names
 * Life.
 */
#include "ui/LiveBar.h"

#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "profile/Player.h"

void LiveBar::OnEnable() { Player::OnResourceChange.Add(this, &LiveBar::OnResourceChange); }
void LiveBar::OnDisable() { Player::OnResourceChange.Remove(this, &LiveBar::OnResourceChange); }

void LiveBar::Start() {
  const Transform* parent = transform().parent();
  const Transform* grand = parent ? parent->parent() : nullptr;
  // Stays empty when there are fewer than two ancestors; set before Refresh because that logs it.
  path = grand ? grand->gameObject().name() : std::string();
  Refresh();
}

void LiveBar::OnResourceChange(Resource resource) {
  if (resource == Resource::Life) Refresh();
}

void LiveBar::Refresh() {
  Log::Info("Live bar " + path + " refresh");
  if (amount) amount->text = Text::ToText(Player::GetLifes());
}
