/*
 * Walks an object's direct children to switch or remove them, and logs an object's name or
 * position.
 */
#include "core/GlobalHelpers.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

void GlobalHelpers::ChangeActiveChildren(Transform& t, bool active) {
  for (Transform* child : t.children()) child->gameObject().SetActive(active);
}

void GlobalHelpers::DestroyChildren(Transform& t) {
  // Removal waits for the end of the frame, so the children are still there while the loop walks
  // them.
  for (Transform* child : t.children()) GameObject::Destroy(&child->gameObject());
}

void GlobalHelpers::ShowMyName(const Transform& t) { Log::Info(t.gameObject().name()); }

void GlobalHelpers::ShowMyPosition(const Transform& t) { Log::Info(t.position().ToString()); }
