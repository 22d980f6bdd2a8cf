#pragma once
// An agent walks its object over its scene's nav mesh to a destination: along the shortest path,
// speeding up and braking within its acceleration, turning at its angular speed, at the floor's true
// height, and stopping on the destination (within stoppingDistance of it when that is set).
//
// The path is searched in the agent's next update, so pathPending is true until then.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>

#include "engine/scene/component.h"

namespace clay {

namespace detail {
struct AgentState;
}

class NavMeshAgent : public Component {
 public:
  float speed = 3.5f;          // units a second
  float angularSpeed = 120;    // degrees a second
  float acceleration = 8;      // units a second squared
  float stoppingDistance = 0;  // stops this far short of the destination
  bool autoBraking = true;     // slows down to stop on the destination rather than overshoot
  float radius = 0.5f;
  float height = 2;
  float baseOffset = 0;     // the object's height above the floor
  uint32_t areaMask = ~0u;  // bit n: may walk on area n
  bool updatePosition = true;
  bool updateRotation = true;

  NavMeshAgent();
  NavMeshAgent(const NavMeshAgent&) = delete;
  ~NavMeshAgent() override;

  /// Asks for a path; false when there is no nav mesh to walk on.
  bool SetDestination(glm::vec3 target);
  glm::vec3 Destination() const;
  /// Along the path from here to its end; infinite while the path is pending, 0 without a path.
  float RemainingDistance() const;
  bool PathPending() const;
  bool HasPath() const;
  bool IsStopped() const;
  /// A stopped agent keeps its path and stands until started again.
  void SetStopped(bool stopped);
  void ResetPath();
  /// Places the agent on the mesh at `position`, forgetting its path; false when no mesh is near.
  bool Warp(glm::vec3 position);
  bool IsOnNavMesh() const;
  glm::vec3 Velocity() const;
  /// The agent's own position on the mesh (where the transform is put when updatePosition is set).
  glm::vec3 NextPosition() const;

  void OnEnable() override;
  void Update() override;

 private:
  bool Place(glm::vec3 position);
  void FindPath();
  void Move(float dt);
  std::unique_ptr<detail::AgentState> _s;
};
BOOST_DESCRIBE_STRUCT(NavMeshAgent, (Component),
                      (speed, angularSpeed, acceleration, stoppingDistance, autoBraking, radius, height,
                       baseOffset, areaMask, updatePosition, updateRotation))

/// Registers the nav folder's component types (module "clay").
void RegisterNavTypes();

}  // namespace clay
