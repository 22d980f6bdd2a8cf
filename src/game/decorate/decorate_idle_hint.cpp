/*
 * Decides in each frame whether a guiding hand shows, and where. Update counts the time without a
 * touch, asks Route for a free card and a fitting slot, and places the hand between them with
 * AlongRoute. The route is found anew each frame, so the hand hides once no pair qualifies. Cards
 * lie on a canvas and slots in the room, so both are compared in screen pixels.
 */
#include "game/decorate/decorate_idle_hint.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/clock.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "game/decorate/decorate_catalogue_ui.h"
#include "game/decorate/decorate_pos_control.h"

namespace Pantrovia {
namespace {

/// A canvas rectangle's lower left and upper right corners on the screen.
std::optional<std::pair<glm::vec2, glm::vec2>> ScreenBox(const clay::RectTransform& rect) {
  clay::Canvas* canvas = clay::Canvas::Of(rect.GetObject());
  if (!canvas) return std::nullopt;
  auto corners = rect.WorldCorners();
  glm::vec2 a = canvas->WorldToScreen(corners[0]), b = canvas->WorldToScreen(corners[2]);
  return std::pair{glm::min(a, b), glm::max(a, b)};
}

const clay::RectTransform* RectOf(const clay::Object* o) {
  return o ? dynamic_cast<const clay::RectTransform*>(&o->GetTransform()) : nullptr;
}

}  // namespace

bool DecorateIdleHint::Showing() const { return Hand && Hand->GetObject().ActiveSelf(); }

void DecorateIdleHint::Hide() {
  if (Showing()) Hand->GetObject().SetActive(false);
  // The next showing starts at the card again.
  _phase = 0;
}

void DecorateIdleHint::OnDisable() {
  _idle = 0;
  Hide();
}

glm::vec2 DecorateIdleHint::AlongRoute(glm::vec2 card, glm::vec2 ring, float share) {
  // The pull takes its share of the way by its length, so the hand keeps one speed.
  glm::vec2 lifted = card + glm::vec2(0, kPullPixels);
  // With the card at (0, 0) and the ring at (120, 90), the pull is 90 and the way over 120, so
  // split is 90/210, about 0.43, and a share of 0.71 is halfway over, near (60, 90). If the ring
  // lies exactly at the lifted point, split is 1 and the first branch takes every share, so 1 -
  // split never divides as zero.
  float pull = kPullPixels, over = glm::distance(lifted, ring);
  float split = pull / std::max(pull + over, 1.f);
  share = std::clamp(share, 0.f, 1.f);
  if (share <= split) return glm::mix(card, lifted, share / split);
  return glm::mix(lifted, ring, (share - split) / (1 - split));
}

std::optional<std::pair<DecorateDecorationScrollItem*, DecoratePosItemControl*>> DecorateIdleHint::Route()
    const {
  if (!OrnamentList || !OrnamentList->ActiveInHierarchy()) return std::nullopt;
  auto* registry = clay::Object::FindObjectOfType<DecoratePosControl>();
  clay::Camera* camera = clay::Camera::Main();
  if (!registry || !camera) return std::nullopt;
  for (auto& slot : registry->Slots())
    if (slot && slot->WaitingObject()) return std::nullopt;  // an ornament waits for Yes or No
  auto list = RectOf(OrnamentList.Get()) ? ScreenBox(*RectOf(OrnamentList.Get())) : std::nullopt;
  if (!list) return std::nullopt;

  // The first free card that stands whole in the list's view.
  DecorateDecorationScrollItem* card = nullptr;
  for (auto* c : OrnamentList->GetComponentsInChildren<DecorateDecorationScrollItem>()) {
    if (!c || c->IsUsed || !c->GetObject().ActiveInHierarchy()) continue;
    const clay::Object* cards = c->GetObject().Parent();
    // The card's grandparent serves as the visible window. Only x is compared with it, as the list
    // scrolls sideways.
    auto view = RectOf(cards ? cards->Parent() : nullptr);
    auto box = RectOf(&c->GetObject()) ? ScreenBox(*RectOf(&c->GetObject())) : std::nullopt;
    auto shown = view ? ScreenBox(*view) : std::nullopt;
    if (!box || !shown) continue;
    if (box->first.x >= shown->first.x && box->second.x <= shown->second.x) {
      card = c;
      break;
    }
  }
  if (!card) return std::nullopt;

  // The free slot the card's ornament fits, in sight above the list, nearest the middle of the room.
  const glm::vec2 middle(float(clay::Screen::Width()) / 2,
                         glm::mix(list->second.y, float(clay::Screen::Height()), .4f));
  // With the list's top at 200 on a screen 1000 high, the middle lies at a height of 200 + 0.4 ×
  // 800 = 520.
  DecoratePosItemControl* best = nullptr;
  float nearest = std::numeric_limits<float>::max();
  for (auto& slot : registry->Slots()) {
    clay::Object* ring = slot ? slot->StateIdle() : nullptr;
    if (!ring || !ring->ActiveInHierarchy() || slot->FootprintFor(card->DecorateItem.ItemSpace).empty())
      continue;
    glm::vec3 at = camera->WorldToScreenPoint(ring->GetTransform().Position());
    // At a depth of 0 or less the point isn't in front of the camera, so its x and y can't be
    // used.
    if (at.z <= 0 || at.x < 0 || at.x > float(clay::Screen::Width()) || at.y < list->second.y ||
        at.y > float(clay::Screen::Height()))
      continue;
    if (float d = glm::distance(glm::vec2(at), middle); d < nearest) nearest = d, best = slot.Get();
  }
  if (!best) return std::nullopt;
  return std::pair{card, best};
}

void DecorateIdleHint::Update() {
  // A touch or a stopped clock starts the wait from zero.
  if (clay::Input::TouchCount() > 0 || clay::Clock::TimeScale() <= 0) {
    _idle = 0;
    Hide();
    return;
  }
  float dt = clay::Clock::DeltaTime();
  _idle += dt;
  auto route = _idle >= kWaitSeconds && Hand ? Route() : std::nullopt;
  clay::Canvas* canvas = Hand ? clay::Canvas::Of(Hand->GetObject()) : nullptr;
  const clay::RectTransform* parent = Hand ? RectOf(Hand->GetObject().Parent()) : nullptr;
  if (!route || !canvas || !parent) {
    Hide();
    return;
  }
  auto [card, slot] = *route;
  glm::vec2 from = canvas->WorldToScreen(card->GetTransform().Position());
  // Route has just found the main camera and the slot's idle ring in this same frame, so neither
  // is tested again.
  glm::vec2 to(clay::Camera::Main()->WorldToScreenPoint(slot->StateIdle()->GetTransform().Position()));

  // A moment on the card, the glide, a moment on the ring.
  _phase = std::fmod(_phase + dt, kGlideSeconds);
  // Of the 2.6 seconds, the first 0.52 rest on the card, the next 1.43 move and the last 0.65 rest
  // on the ring; the line below eases the start and stop, turning 0.25 into about 0.16.
  float t = std::clamp((_phase / kGlideSeconds - .2f) / .55f, 0.f, 1.f);
  t = t * t * (3 - 2 * t);
  if (auto local = canvas->ScreenToLocal(*parent, AlongRoute(from, to, t)))
    Hand->SetLocalPosition({local->x, local->y, 0});
  // Shown only after it has been placed, so it doesn't flash at its old position.
  if (!Showing()) Hand->GetObject().SetActive(true);
}

}  // namespace Pantrovia
