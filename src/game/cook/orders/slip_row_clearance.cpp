#include "game/cook/orders/slip_row_clearance.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "game/restaurant/economy/economy_manager.h"

namespace Pantrovia::Cook {
namespace {

/// A rectangle's lower left and upper right corners on the screen, in pixels from the bottom left.
bool ScreenBox(const clay::RectTransform& rect, glm::vec2& lo, glm::vec2& hi) {
  clay::Canvas* canvas = clay::Canvas::Of(rect.GetObject());
  if (!canvas) return false;
  auto corners = rect.WorldCorners();
  glm::vec2 a = canvas->WorldToScreen(corners[0]), b = canvas->WorldToScreen(corners[2]);
  lo = glm::min(a, b), hi = glm::max(a, b);
  return true;
}

}  // namespace

float SlipRowClearance::WantedDrop() const {
  auto* economy = EconomyManager::Instance();
  if (!String || !String->GetObject().ActiveInHierarchy() || !economy || !economy->CoinControl ||
      !economy->CoinControl->IsShown() || !economy->CoinRect ||
      !economy->CoinRect->GetObject().ActiveInHierarchy())
    return 0;
  clay::Canvas* canvas = clay::Canvas::Of(GetObject());
  glm::vec2 barLo, barHi, lo, hi;
  if (!canvas || !ScreenBox(*economy->CoinRect, barLo, barHi) || !ScreenBox(*String, lo, hi)) return 0;
  if (barHi.x < lo.x || barLo.x > hi.x) return 0;  // the bar stands beside the string
  float scale = std::max(canvas->ScaleFactor(), 1e-3f);
  // Where the string hangs undropped: a board slid away above the screen (the cooker drawer is open)
  // stays away.
  float restTop = hi.y + _drop * scale, restBottom = lo.y + _drop * scale;
  if (restBottom >= float(clay::Screen::Height())) return 0;
  return std::max(0.f, (restTop - barLo.y) / scale + kGap);
}

void SlipRowClearance::LateUpdate() {
  float wanted = WantedDrop();
  float k = 1 - std::exp(-kFollowRate * clay::Clock::DeltaTime());
  float drop = std::abs(wanted - _drop) < .5f ? wanted : _drop + (wanted - _drop) * k;
  if (drop != _drop) Place(drop);
}

void SlipRowClearance::OnDisable() { Place(0); }

void SlipRowClearance::Place(float drop) {
  auto* rect = dynamic_cast<clay::RectTransform*>(&GetTransform());
  if (!rect) return;
  glm::vec2 at = rect->AnchoredPosition();
  rect->SetAnchoredPosition({at.x, at.y + _drop - drop});
  _drop = drop;
}

}  // namespace Pantrovia::Cook
