/*
 * Connects game objects to the World that holds them. The static functions work on the World in
 * scope and mostly pass straight on to it, while an object's own methods change its state first
 * and then tell the World it was made in.
 */
#include "platform/GameObject.h"

#include "engine/World.h"

using engine::World;

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
  return World::InScope().CreateObject(std::move(name), parent);
}

GameObject& GameObject::Instantiate(const Template& t, const Vec3& position, const Quat& rotation, Transform* parent) {
  return World::InScope().Instantiate(t, position, rotation, parent, true);
}

GameObject& GameObject::Instantiate(const Template& t, Transform* parent) {
  return World::InScope().Instantiate(t, {}, {}, parent, false);
}

void GameObject::Destroy(GameObject* obj) { World::InScope().Destroy(obj); }
void GameObject::Destroy(Component* component) { World::InScope().Destroy(component); }
void GameObject::DontDestroyOnLoad(GameObject& obj) { World::InScope().DontDestroyOnLoad(obj); }

GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (const auto& o : World::InScope().Objects())
    if (o->activeInHierarchy_ && !o->destroying_ && o->tag_ == tag) return o.get();
  return nullptr;
}

// Matches are added to what `out` already holds; a caller that reuses the vector clears it first.
void GameObject::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) {
  for (const auto& o : World::InScope().Objects())
    if (o->activeInHierarchy_ && !o->destroying_ && o->tag_ == tag) out.push_back(o.get());
}

GameObject* GameObject::Find(std::string_view name) {
  for (const auto& o : World::InScope().Objects())
    if (o->activeInHierarchy_ && !o->destroying_ && o->name_ == name) return o.get();
  return nullptr;
}

// Setting the state it already has returns early, so the World hears of real changes only.
void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_.OnActiveChanged(*this);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  // The reference is taken before the move, which leaves `c` empty. The World is told last, when
  // the component has its owner and its place in the list.
  Component& ref = *c;
  components_.push_back(std::move(c));
  world_.OnAttached(ref);
}

void GameObject::SetName(std::string n) {
  name_ = std::move(n);
  world_.NoteShapeChange();
}
