#include "content/StartupScene.h"

#include "profile/InitSystem.h"
#include "profile/PlayerSystem.h"
#include "core/Systems.h"
#include "platform/GameObject.h"

namespace content {
void BuildStartupScene() {
  // Created first so that its first frame reports the opening before the player record is set up.
  GameObject::Create("Init").AddComponent<InitSystem>();
  GameObject& root = GameObject::Create("Systems");
  root.AddComponent<Systems>();
  root.AddComponent<PlayerSystem>();
}
}  // namespace content
