#include "engine/scene/transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include <cmath>

#include "engine/scene/object.h"

namespace clay {
namespace {

float Wrap360(float degrees) {
  float r = std::fmod(degrees, 360.f);
  if (r < 0) r += 360.f;
  if (r >= 360.f) r -= 360.f;
  // Tiny negative values around zero read back as 0, not 359.99999.
  if (std::abs(r - 360.f) < 1e-4f || std::abs(r) < 1e-4f) r = 0;
  return r;
}

}  // namespace

glm::quat EulerToQuat(glm::vec3 degrees) {
  glm::vec3 r = glm::radians(degrees);
  glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

glm::vec3 QuatToEuler(glm::quat q) {
  // Inverse of qy * qx * qz: read the rotation matrix m = Ry Rx Rz.
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // m[col][row] in glm. For R = Ry Rx Rz: R[1][2] (row 2, col 1) = -sin(x).
  float sx = -m[2][1];
  sx = std::fmax(-1.f, std::fmin(1.f, sx));
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: put all of the remaining turn into y.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Transform* Transform::Parent() const {
  Object* p = GetObject().Parent();
  return p ? &p->GetTransform() : nullptr;
}

void Transform::MarkDirty() {
  _worldDirty = true;
  ++_version;
  Object& o = GetObject();
  for (size_t i = 0; i < o.ChildCount(); ++i) o.Child(i).GetTransform().MarkDirty();
}

void Transform::MarkMoved() {
  ++_version;
  // A transform whose world pose is stale has every descendant stale too (marking dirty goes all the way
  // down, and a pose is brought up to date from the root), so a second move before the next read stops
  // here. Animators set position, rotation and scale of each bone in turn; each once went down the tree.
  if (_worldDirty) return;
  _worldDirty = true;
  Object& o = GetObject();
  for (size_t i = 0; i < o.ChildCount(); ++i) o.Child(i).GetTransform().MarkMoved();
}

uint64_t Transform::Version() const {
  LocalToWorld();
  return _version;
}

void Transform::SetLocalPosition(glm::vec3 p) {
  _position = p;
  MarkMoved();
}
void Transform::SetLocalRotation(glm::quat q) {
  _rotation = glm::normalize(q);
  MarkMoved();
}
void Transform::SetLocalScale(glm::vec3 s) {
  _scale = s;
  MarkMoved();
}

const glm::mat4& Transform::LocalToWorld() const {
  if (_worldDirty) {
    glm::mat4 local = glm::translate(glm::mat4(1), _position) * glm::mat4_cast(_rotation) *
                      glm::scale(glm::mat4(1), _scale);
    Transform* p = Parent();
    _world = p ? p->LocalToWorld() * local : local;
    _worldDirty = false;
  }
  return _world;
}

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld()[3]); }

glm::quat Transform::Rotation() const {
  Transform* p = Parent();
  return p ? p->Rotation() * _rotation : _rotation;
}

glm::vec3 Transform::LossyScale() const {
  Transform* p = Parent();
  return p ? p->LossyScale() * _scale : _scale;
}

void Transform::SetPosition(glm::vec3 p) {
  Transform* parent = Parent();
  SetLocalPosition(parent ? glm::vec3(parent->WorldToLocal() * glm::vec4(p, 1)) : p);
}

void Transform::SetRotation(glm::quat q) {
  Transform* parent = Parent();
  SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * q : q);
}

void Transform::Translate(glm::vec3 delta, bool worldSpace) {
  SetPosition(Position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(glm::vec3 degrees, bool worldSpace) {
  glm::quat r = EulerToQuat(degrees);
  if (worldSpace)
    SetRotation(r * Rotation());
  else
    SetLocalRotation(_rotation * r);
}

void Transform::LookAt(glm::vec3 target, glm::vec3 up) {
  glm::vec3 f = target - Position();
  if (glm::dot(f, f) < 1e-12f) return;
  f = glm::normalize(f);
  glm::vec3 r = glm::cross(up, f);
  if (glm::dot(r, r) < 1e-12f) r = glm::vec3(1, 0, 0);
  r = glm::normalize(r);
  glm::vec3 u = glm::cross(f, r);
  // Left-handed basis: right = up x forward; columns are the rotated x, y and z axes.
  SetRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

}  // namespace clay
