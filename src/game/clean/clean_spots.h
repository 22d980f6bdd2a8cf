#pragma once
// Where a cleaning task's dirt lies in the world, as a player sees it: the plate's stains, the puddles
// and the trash still there, and a grid over a stained panel. The idle hint points there, and the
// driver's hands rub there.
#include <glm/glm.hpp>

#include <vector>

namespace Pantrovia::Clean {

class CleanStepControlBase;

std::vector<glm::vec3> DirtSpots(CleanStepControlBase& step);

}  // namespace Pantrovia::Clean
