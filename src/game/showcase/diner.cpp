#include "game/showcase/diner.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animator.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/flow/tween.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderers.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace Pantrovia::Showcase {

namespace {

// Where a guest stands before sitting: beside its chair, clear of the chair and the table.
constexpr float kBeside = 0.42f;
// A seated guest's hips sit this far above its feet' standing height (the cast's seat drop).
constexpr float kSeatTop = 0.26f, kHipDrop = 0.135f;
// Close enough to the spot beside the chair to sit down.
constexpr float kArrived = 0.05f;
constexpr float kSitSeconds = 0.55f;
constexpr float kEnterScale = 0.6f, kEnterSeconds = 0.35f;
// A head turns at most this far from the body, and eases there at this rate (a share a second).
constexpr float kMostTurn = 55, kTurnRate = 3;
constexpr const char* kHeadBone = "root/body/head";

}  // namespace

void Diner::Start() {
  // Until its turn a guest is still outside: unseen, so guests do not crowd the door.
  if (delay > 0)
    if (auto* body = GetComponent<clay::SkinnedMeshRenderer>()) body->SetEnabled(false);
  StartCoroutine(Visit(), "Visit");
}

void Diner::Update() {
  // The walk blends with the agent's speed, so feet slow down as the agent brakes.
  auto* animator = GetComponent<clay::Animator>();
  auto* agent = GetComponent<clay::NavMeshAgent>();
  if (animator && agent && _walking) animator->SetFloat("Speed", glm::length(agent->Velocity()));
}

void Diner::LateUpdate() {
  clay::Camera* camera = clay::Camera::Main();
  clay::Object* head = GetObject().FindChild(kHeadBone);
  if (!camera || !head) return;
  float goal = 0;
  if (_seated) {
    // The camera's direction in the body's own space gives the yaw that would face it.
    glm::vec3 to = glm::vec3(GetTransform().WorldToLocal() * glm::vec4(camera->GetTransform().Position(), 1));
    goal = std::clamp(glm::degrees(std::atan2(to.x, to.z)) * lookAtCamera, -kMostTurn, kMostTurn);
  }
  _turn += (goal - _turn) * std::min(1.f, kTurnRate * clay::Clock::DeltaTime());
  clay::Transform& t = head->GetTransform();
  t.SetLocalRotation(glm::angleAxis(glm::radians(_turn), glm::vec3(0, 1, 0)) * t.LocalRotation());
}

clay::Routine Diner::Visit() {
  if (delay > 0) {
    co_await clay::Seconds(delay);
    // In through the door with a little pop.
    if (auto* body = GetComponent<clay::SkinnedMeshRenderer>()) body->SetEnabled(true);
    clay::Transform& t = GetTransform();
    glm::vec3 size = t.LocalScale();
    t.SetLocalScale(size * kEnterScale);
    clay::Tween::Scale(t, size, kEnterSeconds).SetEase(clay::Ease::OutBack);
  }
  clay::Object* chair = clay::Object::Find(seat);
  auto* agent = GetComponent<clay::NavMeshAgent>();
  auto* animator = GetComponent<clay::Animator>();
  if (!chair || !agent || !animator) {
    clay::LogError("Diner on '{}' needs a chair at '{}', a NavMeshAgent and an Animator", GetObject().Path(),
                   seat);
    co_return;
  }
  const clay::Transform& c = chair->GetTransform();
  const glm::vec3 right = c.Rotation() * glm::vec3(1, 0, 0);
  const glm::vec3 beside = c.Position() + right * kBeside;
  if (!agent->SetDestination(beside)) {
    clay::LogError("Diner on '{}' has no nav mesh to walk on; give the scene a floor", GetObject().Path());
    co_return;
  }
  _walking = true;
  // The spot may lie a little off the mesh (too near the table); the path then ends as near as it can.
  co_await clay::Until([agent] { return !agent->PathPending() && agent->RemainingDistance() < kArrived; });
  _walking = false;
  animator->SetFloat("Speed", 0);

  // Off the mesh and onto the chair: a slide sideways while turning to the table, as the legs come up.
  agent->SetEnabled(false);
  clay::Transform& t = GetTransform();
  glm::vec3 seatAt = c.Position() + glm::vec3(0, kSeatTop - kHipDrop, 0);
  clay::Tween::Move(t, seatAt, kSitSeconds).SetEase(clay::Ease::InOutSine);
  clay::Tween::Rotate(t, c.EulerAngles(), kSitSeconds * 0.8f).SetEase(clay::Ease::OutBack);
  animator->SetBool("Seated", true);
  co_await clay::Seconds(kSitSeconds);
  _seated = true;

  while (talk > 0) {
    co_await clay::Seconds(talk * 0.8f);
    animator->SetBool("Talk", true);
    co_await clay::Seconds(talk);
    animator->SetBool("Talk", false);
  }
}

}  // namespace Pantrovia::Showcase
