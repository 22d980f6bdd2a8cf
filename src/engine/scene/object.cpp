/*
 * Builds and edits the tree of scene objects, and decides when component callbacks run as that
 * tree changes. A parent or a scene's root list owns each placed object through a unique_ptr, so
 * moving one means detaching it from one list and pushing it onto another. Activation is worked
 * out by walking up the parents. Code that can change it compares the answer before and after,
 * then sends Awake, OnEnable or OnDisable down the subtree through PropagateActivation. Cloning
 * builds a detached copy, redirects its inner references, and only then attaches and wakes it.
 */
#include "engine/scene/object.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>

#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace clay {
namespace {

// Numbers components in order of creation across all objects, starting at 1. A cloned component or
// a replacement transform takes a fresh number.
uint64_t gComponentSequence = 0;

// Template roots are marked by a scene pointer that is never a real scene.
Scene* TemplateScene() {
  // Only the address matters: it is compared with an object's _scene and nothing is added to its
  // root list here.
  static Scene marker;
  return &marker;
}

// Callers wrap this in a lambda, so the string is built only if Guard asks for it and not on each
// callback.
std::string CallbackName(const Component& c, const char* callback) {
  const auto& t = c.Type();
  return fmt::format("{}.{} on '{}'", t.shortName.empty() ? "Component" : t.shortName, callback, c.Name());
}

}  // namespace

// The transform is made here so that _components[0] is the transform from the start, a rule that
// ReplaceTransform and Instantiate rely on. It is marked as awoken, so Wake skips it.
Object::Object(std::string name) : _name(std::move(name)) {
  auto t = std::make_unique<Transform>();
  t->_object = this;
  t->_type = &TypeOf<Transform>();
  t->_sequence = ++gComponentSequence;
  t->_awoken = true;
  _transform = t.get();
  _components.push_back(std::move(t));
}

Object::~Object() {
  // Children go first so that their Refs die while the parent is still whole.
  _children.clear();
  _components.clear();
}

// The raw pointer is taken before ownership moves into the list. Only roots get a _scene; a child
// leaves it null and finds its scene through its root.
Object* Object::Create(std::string name, Object* parent) {
  auto owned = std::unique_ptr<Object>(new Object(std::move(name)));
  Object* o = owned.get();
  if (parent) {
    o->_parent = parent;
    parent->_children.push_back(std::move(owned));
  } else {
    Scene* scene = SceneManager::ActiveScene();
    o->_scene = scene;
    scene->_roots.push_back(std::move(owned));
  }
  return o;
}

std::unique_ptr<Object> Object::CreateTemplate(std::string name) {
  auto o = std::unique_ptr<Object>(new Object(std::move(name)));
  o->_scene = TemplateScene();
  return o;
}

std::string Object::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

Scene* Object::GetScene() const {
  const Object* o = this;
  while (o->_parent) o = o->_parent;
  return o->_scene == TemplateScene() ? nullptr : o->_scene;
}

// A null scene on the root counts as well. This covers a tree that is detached or still being
// built, such as a clone in progress, so nothing in it can be active yet.
bool Object::IsTemplate() const {
  const Object* o = this;
  while (o->_parent) o = o->_parent;
  return o->_scene == TemplateScene() || o->_scene == nullptr;
}

// One inactive ancestor is enough to make the whole branch inactive. The final template check is
// what keeps templates from waking, whatever their own flags say.
bool Object::ActiveInHierarchy() const {
  for (const Object* o = this; o; o = o->_parent)
    if (!o->_activeSelf) return false;
  return !IsTemplate();
}

// Under an inactive parent only the flag changes and no callback runs. The flag takes effect when
// PropagateActivation later comes down from that parent.
void Object::SetActive(bool active) {
  if (_activeSelf == active) return;
  bool was = ActiveInHierarchy();
  _activeSelf = active;
  bool now = ActiveInHierarchy();
  if (was != now) PropagateActivation(now);
}

// The flag is set before the call, so an Awake that toggles its own object cannot run a second
// time, and one that throws is not retried.
void Object::Wake(Component& c) {
  if (c._awoken) return;
  c._awoken = true;
  Guard([&] { return CallbackName(c, "Awake"); }, [&] { c.Awake(); });
}

// _enabledCalled pairs each OnEnable with one OnDisable. It is set, and the component is listed
// with the engine, before the callback runs, so a nested call returns at once and an exception
// leaves the two in step.
void Object::EnableCallbacks(Component& c) {
  if (c._enabledCalled || c._destroyed) return;
  c._enabledCalled = true;
  Engine::OnEnabled(c);
  Guard([&] { return CallbackName(c, "OnEnable"); }, [&] { c.OnEnable(); });
}

void Object::DisableCallbacks(Component& c) {
  if (!c._enabledCalled) return;
  c._enabledCalled = false;
  Engine::OnDisabled(c);
  Guard([&] { return CallbackName(c, "OnDisable"); }, [&] { c.OnDisable(); });
}

// When activating, each component gets Awake and then OnEnable before the next component wakes,
// and the object's components come before its children. The Ref notices a callback that destroyed
// this object. If a callback deactivated it instead, the nested call has already run the disabling
// side, so this pass must stop.
void Object::PropagateActivation(bool nowActive) {
  Ref<Object> self(this);
  if (nowActive) {
    // Index loops: a callback may add components or children.
    for (size_t i = 0; i < _components.size(); ++i) {
      Component& c = *_components[i];
      if (c._destroyed) continue;
      Wake(c);
      if (!self || !ActiveInHierarchy()) return;  // it deactivated itself while waking
      if (c._enabled) EnableCallbacks(c);
      if (!self || !ActiveInHierarchy()) return;
    }
    for (size_t i = 0; i < _children.size(); ++i) {
      Object& child = *_children[i];
      if (child._activeSelf) child.PropagateActivation(true);
      if (!self || !ActiveInHierarchy()) return;
    }
  } else {
    // Raised ahead of OnDisable, so listeners have dropped this object's state by the time its
    // components hear of it. Children whose own flag is off were inactive already and are skipped
    // below.
    Engine::ObjectDeactivated().Emit(*this);
    for (size_t i = 0; i < _components.size(); ++i) DisableCallbacks(*_components[i]);
    for (size_t i = 0; i < _children.size(); ++i)
      if (_children[i]->_activeSelf) _children[i]->PropagateActivation(false);
  }
}

Component* Object::AddComponent(const TypeInfo& type) {
  if (!type.makeComponent)
    throw std::runtime_error(
        fmt::format("cannot add component '{}': it is not a registered concrete component type",
                    type.fullName.empty() ? type.cppType.name() : type.fullName));
  return AddComponentInstance(static_cast<Component*>(type.makeComponent()), type);
}

// Takes ownership of c at once. On an inactive object the component is only stored, and its Awake
// waits for the first activation. The Ref guards against an Awake that destroys its own component,
// and _enabled is read after Awake so that a component can switch itself off there.
Component* Object::AddComponentInstance(Component* c, const TypeInfo& type) {
  std::unique_ptr<Component> owned(c);
  c->_object = this;
  c->_type = &type;
  c->_sequence = ++gComponentSequence;
  if (auto* t = dynamic_cast<Transform*>(c)) {
    // A specialised transform (a UI rectangle) replaces the plain one and keeps its pose.
    owned.release();
    ReplaceTransform(std::unique_ptr<Transform>(t));
    return t;
  }
  _components.push_back(std::move(owned));
  if (ActiveInHierarchy()) {
    Ref<Component> ref(c);
    Wake(*c);
    if (ref && c->_enabled && ActiveInHierarchy()) EnableCallbacks(*c);
  }
  return c;
}

// The caller must have set the new transform's object, type and sequence. Only the local pose is
// carried over, and storing into slot 0 destroys the old transform, so pointers to it end here.
// Children are not touched, since they hang on the object and not on the transform.
void Object::ReplaceTransform(std::unique_ptr<Transform> t) {
  t->_position = _transform->_position;
  t->_rotation = _transform->_rotation;
  t->_scale = _transform->_scale;
  t->_awoken = true;
  // The frame loop lists an enabled transform like any component: take the old one off the list before
  // it goes, and put the new one on in its place.
  bool listed = _transform->_enabledCalled;
  if (listed) DisableCallbacks(*_transform);
  _transform = t.get();
  _components[0] = std::move(t);
  _transform->MarkDirty();
  if (listed) EnableCallbacks(*_transform);
}

// Matches by registered type information, subclasses included, and returns the earliest added
// match. The active and enabled flags play no part.
Component* Object::GetComponent(const TypeInfo& type) const {
  for (auto& c : _components)
    if (!c->_destroyed && c->_type->IsAssignableTo(type)) return c.get();
  return nullptr;
}

std::vector<Component*> Object::GetComponents(const TypeInfo& type) const {
  std::vector<Component*> out;
  for (auto& c : _components)
    if (!c->_destroyed && c->_type->IsAssignableTo(type)) out.push_back(c.get());
  return out;
}

std::vector<Component*> Object::GetComponentsInChildren(const TypeInfo& type, bool includeInactive) const {
  std::vector<Component*> out;
  // An inactive child cuts off its whole subtree, even where objects below it have their own flag
  // on.
  std::function<void(const Object&)> walk = [&](const Object& o) {
    if (!includeInactive && !o._activeSelf) return;
    for (auto& c : o._components)
      if (!c->_destroyed && c->_type->IsAssignableTo(type)) out.push_back(c.get());
    for (auto& child : o._children) walk(*child);
  };
  // A template is never active in the hierarchy, so without this exemption a search inside one
  // would always come back empty.
  if (!includeInactive && !ActiveInHierarchy() && !IsTemplate()) return out;
  // The object itself counts even when only its parents are inactive, as for a template.
  for (auto& c : _components)
    if (!c->_destroyed && c->_type->IsAssignableTo(type)) out.push_back(c.get());
  for (auto& child : _children) walk(*child);
  return out;
}

Component* Object::GetComponentInParent(const TypeInfo& type) const {
  for (const Object* o = this; o; o = o->_parent)
    if (auto* c = o->GetComponent(type)) return c;
  return nullptr;
}

// For "Panel/Button" the first round looks for "Panel" and leaves "Button"; the second finds no
// slash, takes the rest as the name and leaves an empty path, which ends the loop. An empty path
// returns this object. The first sibling with a matching name is followed with no going back, and
// inactive children are found too.
Object* Object::FindChild(std::string_view path) const {
  const Object* o = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    auto name = path.substr(0, slash);
    const Object* next = nullptr;
    for (auto& child : o->_children)
      if (child->_name == name) {
        next = child.get();
        break;
      }
    if (!next) return nullptr;
    o = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Object*>(o);
}

std::vector<std::unique_ptr<Object>>& Object::SiblingList() const {
  if (_parent) return _parent->_children;
  return _scene->_roots;
}

size_t Object::SiblingCount() const { return SiblingList().size(); }

int Object::SiblingIndex() const {
  auto& list = SiblingList();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return int(i);
  // Reached for a template root: it carries the marker scene, but CreateTemplate does not enter it
  // in that scene's list.
  return -1;
}

// The index is the place after removal: in A, B, C, moving A to 2 erases it first and then inserts
// it at the end, giving B, C, A. Values out of range are clamped, so a negative index means first.
void Object::SetSiblingIndex(int index) {
  auto& list = SiblingList();
  int from = SiblingIndex();
  if (from < 0) return;
  index = std::clamp(index, 0, int(list.size()) - 1);
  auto owned = std::move(list[size_t(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + index, std::move(owned));
}

// The caller receives ownership and must set _parent or _scene and store the object in the
// matching list. Until then it belongs to nothing and counts as a template. Both fields are
// cleared only after SiblingList has used them.
std::unique_ptr<Object> Object::DetachSelf() {
  auto& list = SiblingList();
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == this) {
      auto owned = std::move(*it);
      list.erase(it);
      _parent = nullptr;
      _scene = nullptr;
      return owned;
    }
  throw std::logic_error(fmt::format("object '{}' is not in its own sibling list", _name));
}

// Passing this object itself as the parent is refused along with its descendants, since the walk
// starts at the new parent. World pose, activity and target scene are all read before DetachSelf,
// which clears the links they depend on. A move that leaves activity unchanged, such as between
// two active parents, runs no activation callbacks.
void Object::SetParent(Object* parent, bool keepWorldPose) {
  if (parent == _parent) return;
  for (Object* p = parent; p; p = p->_parent)
    if (p == this)
      throw std::invalid_argument(fmt::format("cannot make '{}' a child of its own descendant", _name));
  if (_transform->IsRect()) _transform->BeforeReparent();
  glm::vec3 pos = _transform->Position();
  glm::quat rot = _transform->Rotation();
  glm::vec3 scale = _transform->LossyScale();
  bool was = ActiveInHierarchy();
  Scene* targetScene = parent ? nullptr : (GetScene() ? GetScene() : SceneManager::ActiveScene());
  auto owned = DetachSelf();
  if (parent) {
    _parent = parent;
    parent->_children.push_back(std::move(owned));
  } else {
    _scene = targetScene;
    targetScene->_roots.push_back(std::move(owned));
  }
  _transform->MarkDirty();
  if (keepWorldPose) {
    _transform->SetPosition(pos);
    _transform->SetRotation(rot);
    glm::vec3 parentScale = parent ? parent->_transform->LossyScale() : glm::vec3(1);
    glm::vec3 local = scale;
    // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. On an axis where the
    // parent's scale is 0 no local value could restore it, so the world value is used and division
    // by zero is avoided.
    for (int i = 0; i < 3; ++i) local[i] = parentScale[i] != 0 ? scale[i] / parentScale[i] : scale[i];
    _transform->SetLocalScale(local);
  }
  bool now = ActiveInHierarchy();
  if (was != now) PropagateActivation(now);
}

// Disabled components and inactive objects receive the message too. The result turns true once a
// handler is found, even if that handler throws. The index loop allows a handler to add
// components, which then get the message as well.
bool Object::SendMessage(std::string_view name, const Box& arg) {
  bool any = false;
  for (size_t i = 0; i < _components.size(); ++i) {
    Component& c = *_components[i];
    if (c._destroyed) continue;
    if (auto* m = c._type->FindMessage(name)) {
      any = true;
      Guard([&] { return CallbackName(c, std::string(name).c_str()); },
            [&] { m->invoke(static_cast<Reflectable*>(&c), arg); });
    }
  }
  return any;
}

// Each child repeats the activity check, so an inactive branch is skipped as a whole, and so is
// one that a handler has just deactivated.
void Object::BroadcastMessage(std::string_view name, const Box& arg) {
  if (!ActiveInHierarchy()) return;
  SendMessage(name, arg);
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->BroadcastMessage(name, arg);
}

void Object::Destroy(Object* object, float delay) {
  if (object) Engine::QueueDestroy(object, nullptr, delay);
}

void Object::Destroy(Component* component, float delay) {
  if (component) Engine::QueueDestroy(nullptr, component, delay);
}

// DetachSelf clears _scene, so the kept scene is set afterwards. The object stays active or
// inactive as it was, and no callbacks run for the move.
void Object::DontDestroyOnLoad(Object* root) {
  if (!root) return;
  if (root->_parent) {
    LogWarning("DontDestroyOnLoad only keeps root objects; '{}' has a parent", root->Path());
    return;
  }
  Scene& kept = SceneManager::KeptScene();
  if (root->_scene == &kept) return;
  auto owned = root->DetachSelf();
  root->_scene = &kept;
  kept._roots.push_back(std::move(owned));
}

// ---- cloning ----

namespace {

// Leads from each original object and component to its copy. Both kinds share one map because both
// are SlotOwners.
struct CloneMap {
  std::unordered_map<SlotOwner*, SlotOwner*> map;
};

// Copies only the fields that the type information lists with a copy function; the rest keep the
// values the constructor gave them. References still point at the originals until Instantiate
// remaps them.
std::unique_ptr<Component> CloneComponent(const Component& src) {
  const TypeInfo& type = src.Type();
  if (!type.makeComponent)
    throw std::runtime_error(fmt::format("cannot clone component '{}': register it with RegisterComponent",
                                         type.fullName.empty() ? type.cppType.name() : type.fullName));
  std::unique_ptr<Component> c(static_cast<Component*>(type.makeComponent()));
  for (const FieldInfo* f : type.AllFields())
    if (f->copy) f->copy(static_cast<Reflectable*>(c.get()), static_cast<const Reflectable*>(&src));
  c->SetEnabled(src.Enabled());
  return c;
}

}  // namespace

// The whole tree is copied before anything is attached, so an object can be cloned under itself
// without the copy meeting its own result. No callback runs until the last step, when references
// and parents are in place. If a component type has no factory, the exception frees the partial
// copy and the scene is left unchanged.
Object* Object::Instantiate(const Object& original, Object* parent, bool keepWorldPose) {
  CloneMap cm;
  std::vector<std::pair<Component*, const Component*>> cloned;
  std::function<std::unique_ptr<Object>(const Object&)> copy = [&](const Object& src) {
    auto o = std::unique_ptr<Object>(new Object(src._name));
    o->_activeSelf = src._activeSelf;
    o->_layer = src._layer;
    o->_tag = src._tag;
    cm.map[const_cast<Object*>(&src)] = o.get();
    for (size_t i = 0; i < src._components.size(); ++i) {
      const Component& sc = *src._components[i];
      if (sc._destroyed) continue;
      if (i == 0) {
        // The transform: keep its kind (a UI rectangle clones as one) and its local pose.
        if (sc._type != &TypeOf<Transform>()) {
          auto t = CloneComponent(sc);
          auto* tp = static_cast<Transform*>(t.release());
          tp->_object = o.get();
          tp->_type = sc._type;
          tp->_sequence = ++gComponentSequence;
          o->ReplaceTransform(std::unique_ptr<Transform>(tp));
          cloned.emplace_back(tp, &sc);
        }
        auto& st = static_cast<const Transform&>(sc);
        o->_transform->_position = st._position;
        o->_transform->_rotation = st._rotation;
        o->_transform->_scale = st._scale;
        o->_transform->MarkDirty();
        // Mapped after any ReplaceTransform, because that call changes which transform the copy
        // owns.
        cm.map[const_cast<Component*>(&sc)] = o->_transform;
        continue;
      }
      auto c = CloneComponent(sc);
      c->_object = o.get();
      c->_type = sc._type;
      c->_sequence = ++gComponentSequence;
      cm.map[const_cast<Component*>(&sc)] = c.get();
      cloned.emplace_back(c.get(), &sc);
      o->_components.push_back(std::move(c));
    }
    for (auto& child : src._children) {
      auto co = copy(*child);
      co->_parent = o.get();
      o->_children.push_back(std::move(co));
    }
    return o;
  };
  auto root = copy(original);
  root->_name = original._name + "(Clone)";

  // Inner references now point into the clone; outer ones stay as they were.
  auto remap = [&](SlotOwner* p) -> SlotOwner* {
    // A button that refers to a label inside the cloned tree now gets the copied label, while its
    // reference to a camera elsewhere is not in the map and stays as it is.
    auto it = cm.map.find(p);
    return it == cm.map.end() ? p : it->second;
  };
  for (auto& [c, src] : cloned)
    for (const FieldInfo* f : c->Type().AllFields())
      if (f->remap) f->remap(static_cast<Reflectable*>(c), remap);

  Object* o = root.get();
  glm::vec3 pos = original._transform->Position();
  glm::quat rot = original._transform->Rotation();
  if (parent) {
    o->_parent = parent;
    parent->_children.push_back(std::move(root));
  } else {
    Scene* scene = SceneManager::ActiveScene();
    o->_scene = scene;
    scene->_roots.push_back(std::move(root));
  }
  o->_transform->MarkDirty();
  // Without this the copied local pose applies under the new parent. With it, world position and
  // rotation are restored, while the scale keeps its copied local value.
  if (keepWorldPose) {
    o->_transform->SetPosition(pos);
    o->_transform->SetRotation(rot);
  }
  // An inactive clone stays asleep here and gets its Awake on its first activation.
  if (o->ActiveInHierarchy()) o->PropagateActivation(true);
  return o;
}

// ---- finding ----

namespace {

// Checking each object's own flag is enough, because the walk starts at a root and goes no deeper
// than an inactive object.
template <typename F>
void ForEachActive(Object& o, F&& f) {
  if (!o.ActiveSelf()) return;
  f(o);
  for (size_t i = 0; i < o.ChildCount(); ++i) ForEachActive(o.Child(i), f);
}

template <typename F>
void ForEachActiveObject(F&& f) {
  for (Scene* s : SceneManager::LoadedScenes())
    for (Object* root : s->RootObjects()) ForEachActive(*root, f);
}

}  // namespace

// The first match wins, in scene order and then parent before children; later visits return at
// once. A path is tried at roots only: "Canvas/Panel" matches a root named Canvas and hands
// "Panel" to FindChild. That ignores activity, so the result is checked again, and a failure lets
// the next root of the same name be tried.
Object* Object::Find(std::string_view nameOrPath) {
  Object* found = nullptr;
  bool isPath = nameOrPath.find('/') != std::string_view::npos;
  auto path = nameOrPath;
  if (!path.empty() && path[0] == '/') path.remove_prefix(1);
  ForEachActiveObject([&](Object& o) {
    if (found) return;
    if (isPath) {
      if (!o._parent) {
        auto slash = path.find('/');
        if (o._name == path.substr(0, slash))
          if (Object* c = o.FindChild(path.substr(slash + 1)); c && c->ActiveInHierarchy()) found = c;
      }
    } else if (o._name == nameOrPath) {
      found = &o;
    }
  });
  return found;
}

// Looks only on active objects, but a disabled component on one of them still counts.
Component* Object::FindObjectOfType(const TypeInfo& type) {
  Component* found = nullptr;
  ForEachActiveObject([&](Object& o) {
    if (found) return;
    for (auto& c : o._components)
      if (!c->_destroyed && c->_type->IsAssignableTo(type)) {
        found = c.get();
        return;
      }
  });
  return found;
}

std::vector<Component*> Object::FindObjectsOfType(const TypeInfo& type) {
  std::vector<Component*> out;
  ForEachActiveObject([&](Object& o) {
    for (auto& c : o._components)
      if (!c->_destroyed && c->_type->IsAssignableTo(type)) out.push_back(c.get());
  });
  return out;
}

std::vector<Object*> Object::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<Object*> out;
  ForEachActiveObject([&](Object& o) {
    if (o._tag == tag) out.push_back(&o);
  });
  return out;
}

}  // namespace clay
