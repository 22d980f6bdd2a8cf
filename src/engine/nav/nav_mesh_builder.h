#pragma once
// The bake side of navigation: turns a room's triangles into the bytes of a nav mesh tile, which
// NavMesh::Load reads at run time. The bake tool calls this; the game never does.
//
// Heights on the result are moved onto the source triangles, so agents walk on the true floor and not
// on the voxel grid's steps.
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace clay {

/// Navigation areas. An agent's area mask has bit n set for each area n it may walk on (0 to 15).
enum NavArea : uint8_t { kNavWalkable = 0, kNavNotWalkable = 1, kNavJump = 2, kNavAreaCount = 16 };

struct NavBuildInput {
  std::vector<glm::vec3> vertices;
  std::vector<uint32_t> indices;  // three a triangle
  std::vector<uint8_t> areas;     // one a triangle (NavArea); empty: all walkable
};

struct NavBuildSettings {
  float cellSize = 0.05f;    // across, in units
  float cellHeight = 0.02f;  // up
  float agentHeight = 1.1f;
  float agentRadius = 0.2f;
  float agentMaxClimb = 0.1f;
  float agentMaxSlope = 45;  // degrees
  float regionMinSize = 8;   // cells across: smaller islands are dropped
  float regionMergeSize = 20;
  float edgeMaxLength = 12;        // units
  float edgeMaxError = 1.3f;       // cells
  float detailSampleDistance = 6;  // cells
  float detailSampleMaxError = 1;  // cell heights
};

/// Builds the tile. Throws std::invalid_argument for bad input (an index out of range, an unknown area)
/// and std::runtime_error when nothing walkable is left, naming what to change.
std::vector<uint8_t> BuildNavMesh(const NavBuildInput& input, const NavBuildSettings& settings = {});

}  // namespace clay
