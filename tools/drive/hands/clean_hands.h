#pragma once
// A player's hands in the cleaning: where a task's dirt lies as the screen shows it, and the rub of a
// task's tool over it. The driver's own player and the cleaning's play test wipe with this one copy,
// speaking driver commands through their Hands.
#include <glm/glm.hpp>

#include <vector>

#include "hands/hands.h"

namespace Pantrovia::Clean {
class CleanStepControlBase;
class CleanTool;
}  // namespace Pantrovia::Clean

namespace Pantrovia::Drive {

/// Where a task's dirt lies, as the player sees it: the plate's stains, the puddles, the trash left, and
/// a grid over a stained panel.
std::vector<glm::vec3> CleanSpots(Clean::CleanStepControlBase& step);

/// Picks `tool` up and rubs it in small spirals of up to `radius` pixels around each of `points`,
/// `rounds` times each, then lets go. The finger is placed so that the tool's tip comes over the point.
void RubWithTool(Hands& hands, Clean::CleanTool& tool, const std::vector<glm::vec3>& points, int rounds,
                 float radius);

}  // namespace Pantrovia::Drive
