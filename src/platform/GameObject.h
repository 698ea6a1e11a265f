#pragma once
// A scene object: name, tag, active flag, static flag, pose, ordered children and components.
// Objects live in the scene of the World that made them; removal is deferred to the end of the frame.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

class GameObject;

// A recipe for an object tree (a prefab): builds the root's components and children. Creating an object
// from it runs the creation and became-active steps of the new components at once, after the pose is set.
struct Template {
  std::string name;
  std::function<void(GameObject& root)> build;
};

class GameObject final : public Object {
 public:
  // Creates an object in the scene of the World in scope, under `parent` or at the root. Components added to it while a
  // scene or template is being built wake up when building ends; otherwise they wake up at once.
  static GameObject& Create(std::string name, Transform* parent = nullptr);
  static GameObject& Instantiate(const Template& t, const Vec3& position, const Quat& rotation,
                                 Transform* parent = nullptr);
  static GameObject& Instantiate(const Template& t, Transform* parent = nullptr);
  // Removes the object, its children and their components at the end of the frame.
  static void Destroy(GameObject* obj);
  // Removes one component at the end of the frame.
  static void Destroy(Component* component);
  // Keeps a root object (and so its children) alive across scene loads.
  static void DontDestroyOnLoad(GameObject& obj);

  // The first active object with this tag, in creation order; none when there is none.
  static GameObject* FindWithTag(std::string_view tag);
  static void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out);
  // An active object by name anywhere in the scene (slow: for set-up and scripts only).
  static GameObject* Find(std::string_view name);

  // The World that made the object, which its components reach through it.
  engine::World& world() const { return world_; }

  const std::string& name() const { return name_; }
  void SetName(std::string n);
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  bool isStatic() const { return isStatic_; }
  void SetStatic(bool s) { isStatic_ = s; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // True from Destroy until the object is gone at the end of the frame.
  bool isBeingDestroyed() const { return destroying_; }
  bool survivesLoads() const { return survivesLoads_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  // Searches this object, then its children depth first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children())
      if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents<T>(out);
    for (Transform* child : transform_.children())
      child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (auto* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  ~GameObject() override;

 private:
  friend class engine::World;
  GameObject(engine::World& world, std::string name);
  void Attach(std::unique_ptr<Component> c);

  engine::World& world_;
  std::string name_;
  std::string tag_ = "Untagged";
  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool isStatic_ = false;
  bool destroying_ = false;
  bool survivesLoads_ = false;
  bool removed_ = false;
};
