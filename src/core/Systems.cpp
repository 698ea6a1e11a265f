#include "core/Systems.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

void Systems::Awake() {
  if (!Instance) {
    Instance.Set(this);
  } else {
    Log::Info("Destroy another systems instance");
    GameObject::Destroy(&gameObject());
  }
  // Marked either way: the duplicate still goes at the end of this frame.
  GameObject::DontDestroyOnLoad(gameObject());
}
