#include "game/restaurant/customer/scene_pin.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/base/clock.h"
#include "engine/graphics/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/restaurant/customer/customer_floor.h"
#include "game/restaurant/customer/order_customer_control.h"

namespace Pantrovia {

namespace {

// The spread tries places on a grid of this many root canvas units, up to this many steps aside, up and
// down (beside the head, low enough to keep clear of the bubbles above).
constexpr float kSpreadStep = 16;
constexpr int kSideSteps = 11;
constexpr int kUpSteps = 6;
constexpr int kDownSteps = 8;
// What a place costs beyond the distance moved (up counts a little more than aside, down more again): an
// overlap with a
// picture placed before, or with another guest's face, by its area; a tail nearer another guest's head;
// a part past the screen's edge; and the distance from the place of the frame before, so a picture
// stays put while nothing makes it move.
constexpr float kUpWeight = 1.3f;
constexpr float kDownWeight = 2.5f;
constexpr float kOverlapCost = 1;
constexpr float kFaceCost = .6f;
constexpr float kOtherGuestCost = 2500;
constexpr float kEdgeCost = 4;
constexpr float kStayWeight = .5f;
constexpr float kClearance = 4;  // kept free between two pictures

std::vector<ScenePin*>& Spreading() {
  static std::vector<ScenePin*> pins;
  return pins;
}
int64_t gLaidOutFrame = -1;

float OverlapArea(glm::vec2 aLo, glm::vec2 aHi, glm::vec2 bLo, glm::vec2 bHi) {
  glm::vec2 d = glm::min(aHi, bHi) - glm::max(aLo, bLo);
  return d.x > 0 && d.y > 0 ? d.x * d.y : 0;
}

}  // namespace

struct ScenePin::Footprint {
  glm::vec2 lo, hi;  // the picture's rectangle in its own place
  glm::vec2 tail;    // its tail's end there
  glm::vec2 crown;   // the point it stands on, over its guest's head
  glm::vec2 screenLo, screenHi;
};

namespace {

/// A guest's head as the spread sees it, in the root canvas's units.
struct Head {
  glm::vec2 crown, faceLo, faceHi;
  bool facing = true;    // a head turned away shows no face to cover
  bool showing = false;  // whether one of the spreading pictures stands on it
};

/// The heads of the guests in the room, seen through the room's camera: the faces no bubble may cover.
std::vector<Head> GuestHeads(clay::RectTransform& root) {
  const CustomerFloor& floor = CustomerFloor::Current();
  clay::Camera* camera = floor.GetMainCamera();
  std::vector<Head> heads;
  for (OrderCustomerControl* guest : clay::Object::FindObjectsOfType<OrderCustomerControl>()) {
    glm::vec3 neck, crown;
    if (!guest->GetObject().ActiveInHierarchy() || !guest->HeadPoints(neck, crown)) continue;
    if (camera && camera->WorldToScreenPoint(crown).z <= 0) continue;
    glm::vec2 top(root.InverseTransformPoint(floor.SceneToUI(crown)));
    glm::vec2 bottom(root.InverseTransformPoint(floor.SceneToUI(neck)));
    float h = std::max(1.f, top.y - bottom.y);
    float mid = (top.x + bottom.x) / 2;
    bool facing =
        !camera || glm::dot(guest->GetTransform().Forward(), camera->GetTransform().Position() - neck) > 0;
    heads.push_back({top, {mid - .42f * h, bottom.y + .1f * h}, {mid + .42f * h, top.y - .05f * h}, facing});
  }
  return heads;
}

}  // namespace

bool ScenePin::Home(glm::vec3& pivot) const {
  if (!Target) return false;
  const clay::Transform& t = GetTransform();
  glm::vec3 outer = t.Parent() ? t.Parent()->LossyScale() : glm::vec3(1);
  // A layer shrunk away to hide its pictures has no place to put them in.
  if (std::abs(outer.x) < 1e-6f || std::abs(outer.y) < 1e-6f) return false;
  const CustomerFloor& floor = CustomerFloor::Current();
  glm::vec3 point = Target->Position() + lift;
  // A point behind the camera (one turned away to the kitchen) has no place on the screen: the picture
  // waits where it last stood.
  if (clay::Camera* camera = floor.GetMainCamera(); camera && camera->WorldToScreenPoint(point).z <= 0)
    return false;
  glm::vec3 at = floor.SceneToUI(point);
  glm::vec3 own = t.LossyScale();
  glm::vec3 toTip(tip.x * own.x, tip.y * own.y, 0);
  glm::vec3 up(rise.x * std::abs(outer.x), rise.y * std::abs(outer.y), 0);
  pivot = at - toTip + up;
  return true;
}

bool ScenePin::Measure(Footprint& out) const {
  auto* rect = dynamic_cast<const clay::RectTransform*>(&GetTransform());
  clay::Canvas* canvas = clay::Canvas::Of(GetObject());
  glm::vec3 pivot;
  if (!rect || !canvas || !Home(pivot)) return false;
  const clay::Transform& t = GetTransform();
  glm::vec3 outer = t.Parent() ? t.Parent()->LossyScale() : glm::vec3(1);
  glm::vec3 now = t.LossyScale();
  glm::vec3 grown = grownScale == glm::vec3(0) ? now : outer * grownScale;
  // The pivot of the grown picture: its tail's end stays on the same point as it grows.
  glm::vec3 tailEnd = pivot + glm::vec3(tip.x * now.x, tip.y * now.y, 0);
  glm::vec3 grownPivot = tailEnd - glm::vec3(tip.x * grown.x, tip.y * grown.y, 0);
  clay::RectTransform& root = canvas->RootCanvas().Root();
  auto inRoot = [&](glm::vec3 world) { return glm::vec2(root.InverseTransformPoint(world)); };
  clay::Rect own = rect->GetRect();
  out.lo = glm::vec2(1e9f);
  out.hi = glm::vec2(-1e9f);
  for (glm::vec2 c : {own.Min(), own.Max(), glm::vec2(own.x, own.Max().y), glm::vec2(own.Max().x, own.y)}) {
    glm::vec2 p = inRoot(grownPivot + glm::vec3(c.x * grown.x, c.y * grown.y, 0));
    out.lo = glm::min(out.lo, p);
    out.hi = glm::max(out.hi, p);
  }
  out.tail = inRoot(tailEnd);
  out.crown = inRoot(CustomerFloor::Current().SceneToUI(Target->Position() + lift));
  clay::Rect screen = root.GetRect();
  out.screenLo = screen.Min();
  out.screenHi = screen.Max();
  return true;
}

void ScenePin::LayOut() {
  struct Member {
    ScenePin* pin;
    Footprint f;
  };
  std::vector<Member> members;
  for (ScenePin* pin : Spreading()) {
    pin->_laidOut = true;
    Member m{pin, {}};
    if (pin->Measure(m.f))
      members.push_back(m);
    else
      pin->_spread = glm::vec2(0);
  }
  // A picture alone stands where it is pinned.
  if (members.size() < 2) {
    for (Member& m : members) m.pin->_spread = glm::vec2(0);
    members.clear();
  }
  std::vector<Head> heads;
  if (!members.empty())
    if (clay::Canvas* canvas = clay::Canvas::Of(members.front().pin->GetObject()))
      heads = GuestHeads(canvas->RootCanvas().Root());
  for (Head& head : heads)
    for (const Member& m : members) head.showing = head.showing || glm::distance(head.crown, m.f.crown) < 1;
  // The highest pictures (those of the guests furthest back) are placed first; the others make room.
  std::stable_sort(members.begin(), members.end(), [](const Member& a, const Member& b) {
    if (a.f.hi.y != b.f.hi.y) return a.f.hi.y > b.f.hi.y;
    return a.f.lo.x < b.f.lo.x;
  });
  std::vector<std::pair<glm::vec2, glm::vec2>> placed;
  for (Member& m : members) {
    float best = 1e30f;
    glm::vec2 choice(0);
    for (int up = -kDownSteps; up <= kUpSteps; ++up)
      for (int side = -kSideSteps; side <= kSideSteps; ++side) {
        glm::vec2 move(float(side) * kSpreadStep, float(up) * kSpreadStep);
        glm::vec2 lo = m.f.lo + move, hi = m.f.hi + move, tail = m.f.tail + move;
        float cost = std::abs(move.x) + (move.y > 0 ? kUpWeight : -kDownWeight) * move.y +
                     kStayWeight * glm::distance(move, m.pin->_spread);
        for (auto& [plo, phi] : placed)
          cost += kOverlapCost * OverlapArea(lo, hi, plo - kClearance, phi + kClearance);
        float own = glm::distance(tail, m.f.crown);
        for (const Head& head : heads) {
          if (head.facing) cost += kFaceCost * OverlapArea(lo, hi, head.faceLo, head.faceHi);
          if (glm::distance(head.crown, m.f.crown) < 1) continue;  // its own guest
          // Beside its table's other guests it may stand; nearer a guest who shows no bubble (one of
          // another table) it would read as that guest's.
          if (!head.showing && glm::distance(tail, head.crown) < own) cost += kOtherGuestCost;
        }
        glm::vec2 past =
            glm::max(glm::vec2(0), m.f.screenLo - lo) + glm::max(glm::vec2(0), hi - m.f.screenHi);
        cost += kEdgeCost * (past.x + past.y);
        if (cost < best) {
          best = cost;
          choice = move;
        }
      }
    m.pin->_spread = choice;
    placed.emplace_back(m.f.lo + choice, m.f.hi + choice);
  }
  for (ScenePin* pin : Spreading()) {
    pin->_spreadWorld = glm::vec3(0);
    if (pin->_spread == glm::vec2(0)) continue;
    if (clay::Canvas* canvas = clay::Canvas::Of(pin->GetObject())) {
      clay::RectTransform& root = canvas->RootCanvas().Root();
      pin->_spreadWorld = root.TransformPoint(glm::vec3(pin->_spread, 0)) - root.TransformPoint(glm::vec3(0));
    }
  }
  gLaidOutFrame = clay::Clock::FrameCount();
}

void ScenePin::Place() {
  glm::vec3 pivot;
  if (!Home(pivot)) return;
  glm::vec3 offset(0);
  if (spread) {
    if (!_listed) {
      Spreading().push_back(this);
      _listed = true;
    }
    // One layout a frame serves every spreading picture; a picture new to it lays it out again.
    if (gLaidOutFrame != clay::Clock::FrameCount() || !_laidOut) LayOut();
    offset = _spreadWorld;
  } else if (Follow) {
    offset = Follow->_spreadWorld;
  }
  GetTransform().SetPosition(pivot + offset);
  if (keepOnScreen) KeepOnScreen();
}

void ScenePin::Unlist() {
  if (!_listed) return;
  std::erase(Spreading(), this);
  _listed = _laidOut = false;
  _spread = glm::vec2(0);
  _spreadWorld = glm::vec3(0);
}

void ScenePin::KeepOnScreen() {
  auto* rect = dynamic_cast<clay::RectTransform*>(&GetTransform());
  clay::Canvas* canvas = clay::Canvas::Of(GetObject());
  if (!rect || !canvas) return;
  clay::RectTransform& root = canvas->RootCanvas().Root();
  clay::Rect screen = root.GetRect();
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (glm::vec3 corner : rect->WorldCorners()) {
    glm::vec2 p(root.InverseTransformPoint(corner));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  glm::vec2 shift(0);
  for (int i = 0; i < 2; ++i) {
    if (hi[i] - lo[i] > screen.Size()[i]) continue;  // larger than the screen: left as it is
    if (lo[i] < screen.Min()[i]) shift[i] = screen.Min()[i] - lo[i];
    if (hi[i] > screen.Max()[i]) shift[i] = screen.Max()[i] - hi[i];
  }
  if (shift == glm::vec2(0)) return;
  glm::vec3 move = root.TransformPoint(glm::vec3(shift, 0)) - root.TransformPoint(glm::vec3(0));
  GetTransform().SetPosition(GetTransform().Position() + move);
}

ScenePin* ScenePin::Pin(clay::Object& picture, clay::Transform* target, glm::vec3 lift, glm::vec2 tip) {
  auto* pin = picture.GetComponent<ScenePin>();
  if (!target) {
    if (pin) pin->Target = nullptr;
    return pin;
  }
  if (!pin) pin = picture.AddComponent<ScenePin>();
  pin->Target = target;
  pin->lift = lift;
  pin->tip = tip;
  pin->rise = glm::vec2(0);
  pin->Place();
  return pin;
}

glm::vec2 ScenePin::TailOf(clay::Object& picture) {
  auto* rect = dynamic_cast<clay::RectTransform*>(&picture.GetTransform());
  if (!rect) return glm::vec2(0);
  auto* image = picture.GetComponent<clay::Image>();
  if (!image || !image->sprite) return glm::vec2(0);
  return rect->GetRect().PointAt(image->sprite->pivot);
}

}  // namespace Pantrovia
