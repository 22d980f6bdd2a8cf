/*
 * Moves an agent through a Detour path corridor, which holds its position on the mesh and the
 * polygons still ahead. SetDestination only records a request; Update then picks the scene's mesh,
 * places the agent if needed, searches the path, takes one step and writes the result to the
 * transform. Position is kept in the corridor without baseOffset, which is added when the
 * transform is written and taken off when it is read. The transform's last written position is
 * remembered, so that a move by other code can be told from the agent's own.
 */
#include "engine/nav/nav_mesh_agent.h"

#include <DetourPathCorridor.h>

#include <cmath>
#include <limits>

#include "engine/base/clock.h"
#include "engine/nav/internal/detour_mesh.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_data.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace clay {
namespace detail {

struct AgentState {
  static constexpr int kMaxPath = 256;
  static constexpr int kMaxCorners = 32;

  // Shared ownership keeps the polygon references in the corridor usable even after the scene's
  // entry is gone, until Update switches meshes.
  std::shared_ptr<NavMesh> mesh;
  dtPathCorridor corridor;
  bool placed = false;
  bool pending = false;
  bool hasPath = false;
  bool stopped = false;
  // The target as asked for. FindPath replaces destination with the point on the mesh but leaves
  // this alone, so a repeated search aims at the same target.
  glm::vec3 requested{0};
  glm::vec3 destination{0};
  glm::vec3 velocity{0};
  float remaining = 0;
  glm::vec3 written{std::numeric_limits<float>::quiet_NaN()};  // where the transform was last put

  float corners[3 * kMaxCorners];
  unsigned char flags[kMaxCorners];
  dtPolyRef polys[kMaxCorners];
  int cornerCount = 0;

  AgentState() { corridor.init(kMaxPath); }
  glm::vec3 Pos() const { return {corridor.getPos()[0], corridor.getPos()[1], corridor.getPos()[2]}; }
  glm::vec3 Corner(int i) const { return {corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]}; }
};

}  // namespace detail

namespace {

// How near the destination counts as on it.
constexpr float kArrived = 1e-3f;
// How far from the mesh an agent may stand or a destination lie and still be placed on it.
constexpr float kReachAcross = 2, kReachUp = 4;

}  // namespace

NavMeshAgent::NavMeshAgent() : _s(std::make_unique<detail::AgentState>()) {}
NavMeshAgent::~NavMeshAgent() = default;

// An earlier path and the velocity stay as they are, so a walking agent sent elsewhere keeps its
// speed instead of starting from rest.
bool NavMeshAgent::SetDestination(glm::vec3 target) {
  if (!NavMesh::ForScene(GetObject().GetScene())) return false;
  _s->requested = target;
  _s->destination = target;
  _s->pending = true;
  return true;
}

glm::vec3 NavMeshAgent::Destination() const { return _s->destination; }

float NavMeshAgent::RemainingDistance() const {
  if (_s->pending) return std::numeric_limits<float>::infinity();
  return _s->remaining;
}

bool NavMeshAgent::PathPending() const { return _s->pending; }
bool NavMeshAgent::HasPath() const { return _s->hasPath; }
bool NavMeshAgent::IsStopped() const { return _s->stopped; }
void NavMeshAgent::SetStopped(bool stopped) {
  _s->stopped = stopped;
  if (stopped) _s->velocity = glm::vec3(0);
}

void NavMeshAgent::ResetPath() {
  _s->pending = false;
  _s->hasPath = false;
  _s->remaining = 0;
  _s->velocity = glm::vec3(0);
}

// The old path is gone even when this returns false. With updatePosition off, only the corridor
// moves and the transform stays where it was.
bool NavMeshAgent::Warp(glm::vec3 position) {
  ResetPath();
  _s->mesh = NavMesh::ForScene(GetObject().GetScene());
  if (!_s->mesh || !Place(position)) return false;
  if (updatePosition) {
    glm::vec3 p = _s->Pos();
    GetTransform().SetPosition(p + glm::vec3(0, baseOffset, 0));
    _s->written = GetTransform().Position();
  }
  return true;
}

bool NavMeshAgent::IsOnNavMesh() const { return _s->placed; }
glm::vec3 NavMeshAgent::Velocity() const { return _s->velocity; }
glm::vec3 NavMeshAgent::NextPosition() const { return _s->Pos(); }

// NaN fails every comparison, so the next Update finds the transform moved and places the agent
// where the object now stands, provided updatePosition is set.
void NavMeshAgent::OnEnable() { _s->written = glm::vec3(std::numeric_limits<float>::quiet_NaN()); }

// Needs _s->mesh to be set. Resetting the corridor leaves it with just the polygon under the
// agent, so a path in progress has to be searched again.
bool NavMeshAgent::Place(glm::vec3 position) {
  auto& d = _s->mesh->Detour();
  dtQueryFilter filter = detail::FilterFor(areaMask);
  float extents[3] = {kReachAcross, kReachUp, kReachAcross};
  dtPolyRef ref = 0;
  float nearest[3];
  _s->placed = dtStatusSucceed(d.query->findNearestPoly(&position.x, extents, &filter, &ref, nearest)) && ref;
  if (_s->placed) _s->corridor.reset(ref, nearest);
  return _s->placed;
}

void NavMeshAgent::FindPath() {
  auto& s = *_s;
  auto& d = s.mesh->Detour();
  // Cleared first, so a search that finds nothing leaves no path and is not repeated each frame.
  s.pending = false;
  s.hasPath = false;
  s.remaining = 0;
  dtQueryFilter filter = detail::FilterFor(areaMask);
  float extents[3] = {kReachAcross, kReachUp, kReachAcross};
  dtPolyRef end = 0;
  float endPos[3];
  if (dtStatusFailed(d.query->findNearestPoly(&s.requested.x, extents, &filter, &end, endPos)) || !end)
    return;
  dtPolyRef path[detail::AgentState::kMaxPath];
  int n = 0;
  // At most kMaxPath polygons come back. A longer route is cut there, its last polygon is not the
  // end, and it is treated like an unreachable destination: the agent walks to the nearest point
  // of the last polygon.
  d.query->findPath(s.corridor.getFirstPoly(), end, s.corridor.getPos(), endPos, &filter, path, &n,
                    detail::AgentState::kMaxPath);
  if (n == 0) return;
  // A destination out of reach: walk to the nearest point of the last polygon reached.
  if (path[n - 1] != end) d.query->closestPointOnPoly(path[n - 1], endPos, endPos, nullptr);
  s.corridor.setCorridor(endPos, path, n);
  s.destination = {endPos[0], endPos[1], endPos[2]};
  s.hasPath = true;
  s.cornerCount =
      s.corridor.findCorners(s.corners, s.flags, s.polys, detail::AgentState::kMaxCorners, d.query, &filter);
  glm::vec3 at = s.Pos();
  // Measured here so RemainingDistance is right even if no step follows, as when stopped. From
  // (0,0,0) over corners (3,0,0) and (3,0,4) it gives 3 + 4 = 7.
  for (int i = 0; i < s.cornerCount; ++i) {
    s.remaining += glm::distance(at, s.Corner(i));
    at = s.Corner(i);
  }
}

void NavMeshAgent::Move(float dt) {
  auto& s = *_s;
  auto& d = s.mesh->Detour();
  dtQueryFilter filter = detail::FilterFor(areaMask);
  s.cornerCount =
      s.corridor.findCorners(s.corners, s.flags, s.polys, detail::AgentState::kMaxCorners, d.query, &filter);
  glm::vec3 pos = s.Pos();
  s.remaining = 0;
  glm::vec3 at = pos;
  for (int i = 0; i < s.cornerCount; ++i) {
    s.remaining += glm::distance(at, s.Corner(i));
    at = s.Corner(i);
  }
  // Negative when the agent already stands inside stoppingDistance; it then arrives without
  // moving, and the square root below never sees a negative value.
  float toStop = s.remaining - stoppingDistance;
  // The remaining distance becomes the straight line to the destination, so an agent halted by
  // stoppingDistance 2 reports about 2, not 0.
  auto arrive = [&] {
    s.hasPath = false;
    s.velocity = glm::vec3(0);
    s.remaining = glm::distance(s.Pos(), s.destination);
  };
  if (s.cornerCount == 0 || toStop <= kArrived) return arrive();

  glm::vec3 toCorner = s.Corner(0) - pos;
  float cornerDistance = glm::length(toCorner);
  glm::vec3 dir = cornerDistance > 1e-6f ? toCorner / cornerDistance : glm::vec3(0);
  float desiredSpeed = speed;
  // The highest speed from which the agent can still stop in toStop, from v² = 2ad. With
  // acceleration 8 and 0.25 left it is 2; at speed 3.5 braking starts about 0.77 before the
  // stopping point.
  if (autoBraking) desiredSpeed = std::min(speed, std::sqrt(2 * acceleration * toStop));
  glm::vec3 dv = dir * desiredSpeed - s.velocity;
  float dvLength = glm::length(dv), maxDv = acceleration * dt;
  // Limits the change of velocity, not the speed: acceleration 8 and a dt of 0.02 allow 0.16 a
  // frame, in turns as well as in starts.
  if (dvLength > maxDv && dvLength > 0) dv *= maxDv / dvLength;
  s.velocity += dv;
  glm::vec3 step = s.velocity * dt;

  // Only when the next corner is the path's end does toStop lie along one straight line, which the
  // stop point below relies on.
  bool lastLeg = s.cornerCount == 1 && (s.flags[0] & DT_STRAIGHTPATH_END);
  float stepLength = glm::length(step);
  if (lastLeg && stepLength >= toStop) {
    // Never pass the stopping point: step onto it.
    glm::vec3 stop = s.Corner(0) - dir * stoppingDistance;
    s.corridor.movePosition(&stop.x, d.query, &filter);
    return arrive();
  }
  glm::vec3 next = pos + step;
  // The corridor slides the step along the mesh, so a step past an edge ends on the edge and the
  // agent stays on the polygons.
  s.corridor.movePosition(&next.x, d.query, &filter);
}

void NavMeshAgent::Update() {
  auto& s = *_s;
  auto mesh = NavMesh::ForScene(GetObject().GetScene());
  // Also true when the mesh went away. Polygon references mean nothing in another mesh, so the
  // agent must be placed again before any search.
  if (mesh != s.mesh) {
    s.mesh = std::move(mesh);
    s.placed = false;
  }
  if (!s.mesh) return;
  Transform& t = GetTransform();
  glm::vec3 up(0, baseOffset, 0);
  glm::vec3 here = t.Position();
  // Placed anew when first seen, and when something else moved the transform.
  bool movedAway = updatePosition && !(glm::distance(here, s.written) < 1e-4f);
  if (!s.placed || movedAway) {
    if (!Place(here - up)) return;
    // The corridor was reset, so the path is searched again from the new place.
    if (s.hasPath) s.pending = true;
  }
  if (s.pending) FindPath();
  float dt = Clock::DeltaTime();
  if (s.hasPath && !s.stopped && dt > 0) Move(dt);

  if (updatePosition) {
    t.SetPosition(s.Pos() + up);
    // Read back rather than taken from the value set, so that rounding in the transform does not
    // look like a move by other code.
    s.written = t.Position();
  }
  glm::vec2 flat(s.velocity.x, s.velocity.z);
  // Below 0.001 units a second the direction is mostly noise, so the agent keeps its facing.
  if (updateRotation && glm::dot(flat, flat) > 1e-6f) {
    // Left-handed, y up: a yaw of 0 faces +z and 90 faces +x.
    float want = glm::degrees(std::atan2(flat.x, flat.y));
    float have = t.EulerAngles().y;
    // Takes the short way round: from 350 to 10 the difference of -340 becomes +20. The turn is
    // then limited to angularSpeed * dt, 2.4 degrees for 120 and 0.02.
    float turn = std::remainder(want - have, 360.f);
    float most = angularSpeed * dt;
    turn = std::clamp(turn, -most, most);
    // Pitch and roll are set to zero, so the agent stays upright on slopes.
    t.SetRotation(EulerToQuat({0, have + turn, 0}));
  }
}

void RegisterNavTypes() {
  auto& m = TypeRegistry::Module("clay");
  RegisterComponent<NavMeshAgent>(m, "Clay.NavMeshAgent");
  RegisterComponent<NavMeshData>(m, "Clay.NavMeshData");
}

}  // namespace clay
