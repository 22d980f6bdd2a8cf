#pragma once
// The built-in player's hands for the day's cleaning: it chooses to clean by itself and wipes each task
// with the task's own tool, by drags over the dirt it can see, until the task is reported clean.
#include "player.h"

namespace Pantrovia::Clean {
class CleanManager;
}

namespace Pantrovia::Drive {

/// One move of the cleaning: the choice, a wiping drag over the current task, or a short wait.
void WorkCleaning(PlayerContext& c, Clean::CleanManager& clean);

}  // namespace Pantrovia::Drive
