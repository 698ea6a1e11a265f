/*
 * Each frame the prop's height is checked, and its whole object is destroyed once strictly below
 * kLostHeight.
 */
#include "level/PhysObject.h"

#include "platform/GameObject.h"

void PhysObject::Update() {
  if (transform().position().y < kLostHeight) GameObject::Destroy(&gameObject());
}
