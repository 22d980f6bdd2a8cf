#pragma once
// One dish of a cook challenge: its name, the kitchen's cook time in whole seconds when it was finished,
// and its whole-number score.
#include <cstdint>
#include <string>

namespace Pantrovia {

struct DishResult {
  DishResult(std::string dishName, int32_t cookDuration, int32_t score)
      : DishName(std::move(dishName)), CookDuration(cookDuration), Score(score) {}
  std::string DishName;
  int32_t CookDuration = 0;
  int32_t Score = 0;
};

}  // namespace Pantrovia
