#include "ui/EndGame.h"

#include "core/stuff/Loader.h"
#include "profile/Player.h"

void EndGame::Exit() {
  Player::isPlay = false;
  Quorvane::Stuff::Loader::Load(1);
}
