#include "ui/ktr/transform_snapshots.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/physics/collider.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "ui/ktr/snapshot_register.h"

namespace Tovaro::KTRTools {
namespace {

clay::RectTransform* RectOf(clay::Component& c) {
  return dynamic_cast<clay::RectTransform*>(&c.GetObject().GetTransform());
}

template <typename C>
const typename C::Information* Find(const clay::Transform& tf, std::string_view desc) {
  auto* component = tf.GetObject().template GetComponent<C>();
  return component ? component->Find(desc) : nullptr;
}

template <typename C>
const typename C::Information& Require(const clay::Transform& tf, std::string_view desc) {
  if (auto* r = Find<C>(tf, desc)) return *r;
  throw std::out_of_range(fmt::format("{} has no {} snapshot named \"{}\"", tf.GetObject().Name(),
                                      clay::TypeOf<C>().shortName, desc));
}

}  // namespace

void AnchoredPosition::Save(int index) {
  if (auto* rt = RectOf(*this)) At(index).anchoredPosition = rt->AnchoredPosition();
}
void AnchoredPosition::Switch(int index) {
  if (auto* rt = RectOf(*this)) rt->SetAnchoredPosition(At(index).anchoredPosition);
}
void EulerAngles::Save(int index) { At(index).eulerAngles = GetTransform().EulerAngles(); }
void EulerAngles::Switch(int index) { GetTransform().SetEulerAngles(At(index).eulerAngles); }
void LocalEulerAngles::Save(int index) { At(index).localEulerAngles = GetTransform().LocalEulerAngles(); }
void LocalEulerAngles::Switch(int index) { GetTransform().SetLocalEulerAngles(At(index).localEulerAngles); }
void LocalPosition::Save(int index) { At(index).localPosition = GetTransform().LocalPosition(); }
void LocalPosition::Switch(int index) { GetTransform().SetLocalPosition(At(index).localPosition); }
void Position::Save(int index) { At(index).position = GetTransform().Position(); }
void Position::Switch(int index) { GetTransform().SetPosition(At(index).position); }
void Scale::Save(int index) { At(index).scale = GetTransform().LocalScale(); }
void Scale::Switch(int index) { GetTransform().SetLocalScale(At(index).scale); }

void JBoxCollider::Save(int index) {
  if (auto* box = GetComponent<clay::BoxCollider>()) {
    At(index).center = box->center;
    At(index).size = box->size;
  }
}
void JBoxCollider::Switch(int index) {
  if (auto* box = GetComponent<clay::BoxCollider>()) {
    box->center = At(index).center;
    box->size = At(index).size;
  }
}

const AnchoredPositionInformation* AnchoredPositionExtension::GetAnchoredPositionInformation(
    const clay::RectTransform& tf, std::string_view desc) {
  return Find<AnchoredPosition>(tf, desc);
}
glm::vec3 AnchoredPositionExtension::GetAnchoredPosition(const clay::RectTransform& tf,
                                                         std::string_view desc) {
  return glm::vec3(Require<AnchoredPosition>(tf, desc).anchoredPosition, 0);
}
void AnchoredPositionExtension::SetAnchoredPosition(clay::RectTransform& tf, std::string_view desc) {
  tf.SetAnchoredPosition(Require<AnchoredPosition>(tf, desc).anchoredPosition);
}

const EulerAnglesInformation* EulerAnglesExtension::GetEulerAnglesInformation(const clay::Transform& tf,
                                                                              std::string_view desc) {
  return Find<EulerAngles>(tf, desc);
}
glm::vec3 EulerAnglesExtension::GetEulerAngles(const clay::Transform& tf, std::string_view desc) {
  return Require<EulerAngles>(tf, desc).eulerAngles;
}
void EulerAnglesExtension::SetEulerAngles(clay::Transform& tf, std::string_view desc) {
  tf.SetEulerAngles(Require<EulerAngles>(tf, desc).eulerAngles);
}

const LocalEulerAnglesInformation* LocalEulerAnglesExtension::GetLocalEulerAnglesInformation(
    const clay::Transform& tf, std::string_view desc) {
  return Find<LocalEulerAngles>(tf, desc);
}
glm::vec3 LocalEulerAnglesExtension::GetLocalEulerAngles(const clay::Transform& tf, std::string_view desc) {
  return Require<LocalEulerAngles>(tf, desc).localEulerAngles;
}
void LocalEulerAnglesExtension::SetLocalEulerAngles(clay::Transform& tf, std::string_view desc) {
  tf.SetLocalEulerAngles(Require<LocalEulerAngles>(tf, desc).localEulerAngles);
}

const LocalPositionInformation* LocalPositionExtension::GetLocalPositionInformation(const clay::Transform& tf,
                                                                                    std::string_view desc) {
  return Find<LocalPosition>(tf, desc);
}
glm::vec3 LocalPositionExtension::GetLocalPosition(const clay::Transform& tf, std::string_view desc) {
  return Require<LocalPosition>(tf, desc).localPosition;
}
void LocalPositionExtension::SetLocalPosition(clay::Transform& tf, std::string_view desc) {
  tf.SetLocalPosition(Require<LocalPosition>(tf, desc).localPosition);
}

const PositionInformation* PositionExtension::GetPositionInformation(const clay::Transform& tf,
                                                                     std::string_view desc) {
  return Find<Position>(tf, desc);
}
glm::vec3 PositionExtension::GetPosition(const clay::Transform& tf, std::string_view desc) {
  return Require<Position>(tf, desc).position;
}
void PositionExtension::SetPosition(clay::Transform& tf, std::string_view desc) {
  tf.SetPosition(Require<Position>(tf, desc).position);
}

const ScaleInformation* ScaleExtension::GetScaleInformation(const clay::Transform& tf,
                                                            std::string_view desc) {
  return Find<Scale>(tf, desc);
}
glm::vec3 ScaleExtension::GetScale(const clay::Transform& tf, std::string_view desc) {
  return Require<Scale>(tf, desc).scale;
}
void ScaleExtension::SetScale(clay::Transform& tf, std::string_view desc) {
  tf.SetLocalScale(Require<Scale>(tf, desc).scale);
}

const JBoxColliderInformation* JBoxColliderExtension::GetBoxColliderInformation(const clay::Transform& tf,
                                                                                std::string_view desc) {
  return Find<JBoxCollider>(tf, desc);
}
void JBoxColliderExtension::SetBoxCollider(clay::Transform& tf, std::string_view desc) {
  auto& r = Require<JBoxCollider>(tf, desc);
  if (auto* box = tf.GetObject().GetComponent<clay::BoxCollider>()) {
    box->center = r.center;
    box->size = r.size;
  }
}

void RegisterTransformSnapshotTypes(clay::ModuleInfo& m) {
  clay::Register<InformationBase>(m, "Tovaro.KTRTools.InformationBase");
  clay::RegisterComponent<CustomEditorBase>(m, "Tovaro.KTRTools.CustomEditorBase");
  RegisterSnapshotComponent<AnchoredPosition>(m, "Tovaro.KTRTools.AnchoredPosition");
  RegisterSnapshotComponent<EulerAngles>(m, "Tovaro.KTRTools.EulerAngles");
  RegisterSnapshotComponent<LocalEulerAngles>(m, "Tovaro.KTRTools.LocalEulerAngles");
  RegisterSnapshotComponent<LocalPosition>(m, "Tovaro.KTRTools.LocalPosition");
  RegisterSnapshotComponent<Position>(m, "Tovaro.KTRTools.Position");
  RegisterSnapshotComponent<Scale>(m, "Tovaro.KTRTools.Scale");
  RegisterSnapshotComponent<JBoxCollider>(m, "Tovaro.KTRTools.JBoxCollider");
}

}  // namespace Tovaro::KTRTools
