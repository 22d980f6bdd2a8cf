#pragma once
// A scene object: a name, an active flag, a layer and tag, a transform, components and children.
// Objects are owned by their parent or their scene; game code keeps them through Ref<Object>.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace clay {

class Scene;
class Transform;

class Object final : public SlotOwner {
 public:
  /// Creates an active object under `parent`, or as a root of the active scene when parent is null.
  static Object* Create(std::string name, Object* parent = nullptr);
  /// Creates a template root that belongs to no scene: it never wakes and is only read and cloned.
  static std::unique_ptr<Object> CreateTemplate(std::string name);

  ~Object() override;
  Object* OwnerObject() override { return this; }

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// Names from the root down, joined by '/'.
  std::string Path() const;

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return _tag == tag; }

  Transform& GetTransform() const { return *_transform; }
  Scene* GetScene() const;
  bool IsTemplate() const;

  // Hierarchy. Sibling order is data: it is the UI's draw order.
  Object* Parent() const { return _parent; }
  size_t ChildCount() const { return _children.size(); }
  Object& Child(size_t index) const { return *_children.at(index); }
  /// The descendant at a relative path ("Panel/Button"), or null.
  Object* FindChild(std::string_view path) const;
  /// Re-parents; with `keepWorldPose` the world position, rotation and scale stay as they were.
  void SetParent(Object* parent, bool keepWorldPose = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(int(SiblingCount()) - 1); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }

  // Components, in order of adding (the transform is first).
  Component* AddComponent(const TypeInfo& type);
  template <typename T>
  T* AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(AddComponentInstance(new T(), TypeOf<T>()));
  }
  Component* GetComponent(const TypeInfo& type) const;
  /// The first component that is a T (by C++ type, so unregistered subclasses count too).
  template <typename T>
  T* GetComponent() const {
    for (auto& c : _components)
      if (auto* t = ComponentAs<T>(c.get()); t && !t->DestroyPending()) return t;
    return nullptr;
  }
  template <typename T>
  T* GetOrAddComponent() {
    if (auto* c = GetComponent<T>()) return c;
    return AddComponent<T>();
  }
  std::vector<Component*> GetComponents(const TypeInfo& type) const;
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : _components)
      if (auto* t = ComponentAs<T>(c.get()); t && !t->DestroyPending()) out.push_back(t);
    return out;
  }
  /// This object first, then its descendants depth first.
  std::vector<Component*> GetComponentsInChildren(const TypeInfo& type, bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    return Cast<T>(GetComponentsInChildren(TypeOf<T>(), includeInactive));
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    auto all = GetComponentsInChildren(TypeOf<T>(), includeInactive);
    return all.empty() ? nullptr : static_cast<T*>(all.front());
  }
  /// This object first, then each parent in turn.
  Component* GetComponentInParent(const TypeInfo& type) const;
  template <typename T>
  T* GetComponentInParent() const {
    return static_cast<T*>(GetComponentInParent(TypeOf<T>()));
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  /// Calls the named message on every component that has it; returns whether any had it.
  bool SendMessage(std::string_view name, const Box& arg = Box());
  /// SendMessage on this object and all its active descendants.
  void BroadcastMessage(std::string_view name, const Box& arg = Box());

  // Destruction is deferred to the end of the frame (or `delay` scaled seconds later).
  static void Destroy(Object* object, float delay = 0);
  static void Destroy(Component* component, float delay = 0);
  bool DestroyPending() const { return _destroyPending; }

  /// Clones an object or a template: fields and active flags are copied, inner references remapped,
  /// outer ones kept. The clone goes last among its siblings; its name is the original's plus "(Clone)".
  static Object* Instantiate(const Object& original, Object* parent = nullptr, bool keepWorldPose = false);

  /// Keeps a root object across scene loads.
  static void DontDestroyOnLoad(Object* root);

  // Finding. Only active objects are seen, kept ones included.
  /// By name, or by path from a root ("Canvas/Panel").
  static Object* Find(std::string_view nameOrPath);
  static Component* FindObjectOfType(const TypeInfo& type);
  template <typename T>
  static T* FindObjectOfType() {
    return static_cast<T*>(FindObjectOfType(TypeOf<T>()));
  }
  static std::vector<Component*> FindObjectsOfType(const TypeInfo& type);
  template <typename T>
  static std::vector<T*> FindObjectsOfType() {
    return Cast<T>(FindObjectsOfType(TypeOf<T>()));
  }
  static std::vector<Object*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class Scene;
  friend class Engine;
  friend class Transform;
  friend class Component;
  explicit Object(std::string name);

  template <typename T>
  static std::vector<T*> Cast(const std::vector<Component*>& in) {
    std::vector<T*> out;
    out.reserve(in.size());
    for (auto* c : in) out.push_back(static_cast<T*>(c));
    return out;
  }
  size_t SiblingCount() const;
  std::vector<std::unique_ptr<Object>>& SiblingList() const;
  void AttachTo(Object* parent, Scene* scene);
  std::unique_ptr<Object> DetachSelf();
  /// Runs Awake/OnEnable (when becoming active) or OnDisable (when becoming inactive) down the tree.
  void PropagateActivation(bool nowActive);
  void Wake(Component& c);
  void EnableCallbacks(Component& c);
  void DisableCallbacks(Component& c);
  void ReplaceTransform(std::unique_ptr<Transform> t);
  Component* AddComponentInstance(Component* c, const TypeInfo& type);

  std::string _name;
  bool _activeSelf = true;
  bool _destroyPending = false;
  int _layer = 0;
  std::string _tag = "Untagged";
  Object* _parent = nullptr;
  Scene* _scene = nullptr;  // for roots; children ask their root
  Transform* _transform = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<std::unique_ptr<Object>> _children;
};

template <typename T>
T* Component::GetComponent() const {
  return _object->GetComponent<T>();
}

}  // namespace clay
