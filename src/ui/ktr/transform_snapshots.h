#pragma once
// Named snapshots of one property of an object: an author records the property under a name while
// arranging a scene or template, and the object is later switched to a recorded state by that name.
//
//   // in a template:  C.LocalPosition { _list = { { desc = "打开", localPosition = { 0, 2, 0 } } } }
//   LocalPositionExtension::SetLocalPosition(door, "打开");
//
// AbstractInformation<T> holds the list; one small component per property reads (Save) and writes
// (Switch) it; each property's extension class finds a record by name (the first in list order) and
// applies it. The per-language layout records (international_layout.h) are built on the same base.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace clay {
class RectTransform;
class Transform;
struct ModuleInfo;
}  // namespace clay

namespace Tovaro::KTRTools {

/// The base of every snapshot record: its name.
struct InformationBase {
  std::string desc = "初始";
  BOOST_DESCRIBE_CLASS(InformationBase, (), (desc), (), ())
};

/// A component with an authoring view.
class CustomEditorBase : public clay::Component {
 public:
  virtual void Draw() {}
  BOOST_DESCRIBE_CLASS(CustomEditorBase, (clay::Component), (), (), ())
};

template <typename T>
class AbstractInformation : public CustomEditorBase {
 public:
  static_assert(std::is_base_of_v<InformationBase, T>);

  /// Appends a record named "初始" filled from the object.
  virtual void Add() {
    _list.emplace_back();
    Save(int(_list.size()) - 1);
  }
  /// Overwrites record `index` with the object's current value.
  virtual void Save(int index) = 0;
  /// Sets the object's property from record `index`.
  virtual void Switch(int index) = 0;
  virtual void Delete(int index) { _list.erase(_list.begin() + index); }

  /// The first record named `desc`, or null.
  const T* Find(std::string_view desc) const {
    for (auto& r : _list)
      if (r.desc == desc) return &r;
    return nullptr;
  }
  std::vector<T>& List() { return _list; }
  const std::vector<T>& List() const { return _list; }

 protected:
  T& At(int index) { return _list.at(size_t(index)); }
  std::vector<T> _list;

 public:
  BOOST_DESCRIBE_CLASS(AbstractInformation, (CustomEditorBase), (), (_list), ())
};

#define PANTROVIA_KTR_SNAPSHOT(Name, Field, Type)                                    \
  struct Name##Information : InformationBase {                                       \
    Type Field{0};                                                                   \
    BOOST_DESCRIBE_CLASS(Name##Information, (InformationBase), (Field), (), ())      \
  };                                                                                 \
  class Name : public AbstractInformation<Name##Information> {                       \
   public:                                                                           \
    using Information = Name##Information;                                           \
    void Save(int index) override;                                                   \
    void Switch(int index) override;                                                 \
    BOOST_DESCRIBE_CLASS(Name, (AbstractInformation<Name##Information>), (), (), ()) \
  };

PANTROVIA_KTR_SNAPSHOT(AnchoredPosition, anchoredPosition, glm::vec2)
PANTROVIA_KTR_SNAPSHOT(EulerAngles, eulerAngles, glm::vec3)
PANTROVIA_KTR_SNAPSHOT(LocalEulerAngles, localEulerAngles, glm::vec3)
PANTROVIA_KTR_SNAPSHOT(LocalPosition, localPosition, glm::vec3)
PANTROVIA_KTR_SNAPSHOT(Position, position, glm::vec3)
PANTROVIA_KTR_SNAPSHOT(Scale, scale, glm::vec3)
#undef PANTROVIA_KTR_SNAPSHOT

/// A box collider's centre and size.
struct JBoxColliderInformation : InformationBase {
  glm::vec3 center{0}, size{1};
  BOOST_DESCRIBE_CLASS(JBoxColliderInformation, (InformationBase), (center, size), (), ())
};
class JBoxCollider : public AbstractInformation<JBoxColliderInformation> {
 public:
  using Information = JBoxColliderInformation;
  void Save(int index) override;
  void Switch(int index) override;
  BOOST_DESCRIBE_CLASS(JBoxCollider, (AbstractInformation<JBoxColliderInformation>), (), (), ())
};

// The lookups by name. Get…Information gives null for a name without a record; the value operations
// require one (std::out_of_range naming the object and the name otherwise).
struct AnchoredPositionExtension {
  static const AnchoredPositionInformation* GetAnchoredPositionInformation(const clay::RectTransform& tf,
                                                                           std::string_view desc);
  /// x and y, with z 0.
  static glm::vec3 GetAnchoredPosition(const clay::RectTransform& tf, std::string_view desc);
  static void SetAnchoredPosition(clay::RectTransform& tf, std::string_view desc);
};
struct EulerAnglesExtension {
  static const EulerAnglesInformation* GetEulerAnglesInformation(const clay::Transform& tf,
                                                                 std::string_view desc);
  static glm::vec3 GetEulerAngles(const clay::Transform& tf, std::string_view desc);
  static void SetEulerAngles(clay::Transform& tf, std::string_view desc);
};
struct LocalEulerAnglesExtension {
  static const LocalEulerAnglesInformation* GetLocalEulerAnglesInformation(const clay::Transform& tf,
                                                                           std::string_view desc);
  static glm::vec3 GetLocalEulerAngles(const clay::Transform& tf, std::string_view desc);
  static void SetLocalEulerAngles(clay::Transform& tf, std::string_view desc);
};
struct LocalPositionExtension {
  static const LocalPositionInformation* GetLocalPositionInformation(const clay::Transform& tf,
                                                                     std::string_view desc);
  static glm::vec3 GetLocalPosition(const clay::Transform& tf, std::string_view desc);
  static void SetLocalPosition(clay::Transform& tf, std::string_view desc);
};
struct PositionExtension {
  static const PositionInformation* GetPositionInformation(const clay::Transform& tf, std::string_view desc);
  static glm::vec3 GetPosition(const clay::Transform& tf, std::string_view desc);
  static void SetPosition(clay::Transform& tf, std::string_view desc);
};
struct ScaleExtension {
  static const ScaleInformation* GetScaleInformation(const clay::Transform& tf, std::string_view desc);
  static glm::vec3 GetScale(const clay::Transform& tf, std::string_view desc);
  static void SetScale(clay::Transform& tf, std::string_view desc);
};
struct JBoxColliderExtension {
  static const JBoxColliderInformation* GetBoxColliderInformation(const clay::Transform& tf,
                                                                  std::string_view desc);
  /// Centre, then size.
  static void SetBoxCollider(clay::Transform& tf, std::string_view desc);
};

void RegisterTransformSnapshotTypes(clay::ModuleInfo& m);

}  // namespace Tovaro::KTRTools
