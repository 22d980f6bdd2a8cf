#pragma once
// The content a dish needs before it can be cooked in full, checked where the dish is baked: its steps,
// each step's template, and every bar settings row a step can ask for.
#include <functional>
#include <optional>
#include <string>

namespace Pantrovia::Cook {

class DishData;
struct CookProgressBarData;

/// What keeps `dish` from being cooked in full, or nothing: a dish needs steps, each step its template
/// (`hasStepTemplate` answers for a step's name) and every bar row its id can ask for at any cooker's
/// grade, with both pointers' rows of a two-pointer dial.
std::optional<std::string> CheckDishContent(const DishData& dish, const CookProgressBarData& bars,
                                            const std::function<bool(const std::string&)>& hasStepTemplate);

}  // namespace Pantrovia::Cook
