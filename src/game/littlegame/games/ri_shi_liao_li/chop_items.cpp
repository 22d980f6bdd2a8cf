/*
 * Cuts a food's mesh into slices and manages the lines and effects that go with each cut.
 * ChopFoodItem takes a fresh ChopPieceItem from the generator, lays it on itself and forwards cuts
 * to it. The piece computes its chop points once, in world space, and uses them up from the right
 * while the remaining part gets smaller. Lines and effects are reused through pools, and
 * ChopLineControl keeps its visible lines in the same left-to-right order as the chop points, so
 * removing the last line matches cutting at the last point.
 */
#include "game/littlegame/games/ri_shi_liao_li/chop_items.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/flow/tween.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderers.h"
#include "engine/reflect/registry.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/foundation/position/object_position.h"
#include "ui/meshsplit/shatter_tool.h"

namespace Pantrovia::LittleGame::RiShiLiaoLi {

namespace {
// The food slides onto the board in this long.
constexpr float kMoveInSeconds = 0.3f;
// A slice cut off leans away from the knife, this far and over this long.
constexpr float kSliceLean = 14, kSliceShift = 0.025f, kSliceSeconds = 0.2f;
constexpr float kEffectSeconds = 0.5f;

// The food's enumerator name as text, used to find its effect by name; a value with no described
// enumerator gives "?".
std::string NameOf(FoodType type) { return boost::describe::enum_to_string(type, "?"); }

/// The live child of `parent` with that name.
clay::Transform* LiveChild(clay::Object& parent, std::string_view name) {
  // Objects waiting to be destroyed can still be listed as children, so they are passed over.
  for (size_t i = 0; i < parent.ChildCount(); ++i) {
    clay::Object& c = parent.Child(i);
    if (!c.DestroyPending() && c.Name() == name) return &c.GetTransform();
  }
  return nullptr;
}

/// The part's mesh box in its own space; none without a mesh.
bool LocalBox(clay::Transform& part, glm::vec3& low, glm::vec3& high) {
  // On failure `low` and `high` are left untouched, so callers have to check the result before
  // using them.
  auto* renderer = part.GetObject().GetComponent<clay::MeshRenderer>();
  auto mesh = renderer ? renderer->GetMeshData() : nullptr;
  if (!mesh || mesh->positions.empty()) return false;
  low = mesh->boundsMin;
  high = mesh->boundsMax;
  return true;
}

void SetLayerAll(clay::Object& o, int layer) {
  o.SetLayer(layer);
  for (size_t i = 0; i < o.ChildCount(); ++i) SetLayerAll(o.Child(i), layer);
}
}  // namespace

// ---- ChopPieceItem ----

std::vector<glm::vec3> ChopPieceItem::SetPieceCount(int count) {
  // Takes the first child as the part to cut and spaces the points over its mesh box. A box from x
  // = -3 to 3 with count 6 gives -3, -2, -1, 0, 1 and 2; the right edge is not a point. The points
  // are world positions, so the piece must already be in its place. A missing part or mesh, or a
  // count below 1, gives an empty list.
  _chopPoints.clear();
  _cutOff.clear();
  clay::Object& self = GetObject();
  _currentCutPart = clay::Ref<clay::Transform>(self.ChildCount() ? &self.Child(0).GetTransform() : nullptr);
  glm::vec3 low, high;
  if (!_currentCutPart || !LocalBox(*_currentCutPart, low, high) || count < 1) return _chopPoints;
  glm::vec3 mid = (low + high) * 0.5f;
  for (int k = 0; k < count; ++k) {
    float x = low.x + (high.x - low.x) * float(k) / float(count);
    _chopPoints.push_back(_currentCutPart->TransformPoint({x, high.y, mid.z}));
  }
  return _chopPoints;
}

void ChopPieceItem::Chop(glm::vec3 extraForce) {
  // The first point is the left edge and is kept, so a piece of `count` slices accepts `count` - 1
  // cuts and ignores later ones.
  if (!_currentCutPart || _chopPoints.size() < 2) return;
  clay::Object& part = _currentCutPart->GetObject();
  glm::vec3 at = _chopPoints.back();
  _chopPoints.pop_back();
  glm::vec3 left = -_currentCutPart->Right();
  // The push has to be on the tool before the Split message, which does the cutting.
  if (auto* tool = part.GetComponent<ShatterTool>()) tool->ExtraForce = extraForce;
  // A part without a mesh cut hears nothing and stays whole.
  part.SendMessage("Split", clay::ToBox(std::vector<glm::vec4>{ShatterTool::PlaneThrough(at, left)}));
  clay::Object& self = GetObject();
  clay::Transform* rest = LiveChild(self, "0");
  clay::Transform* slice = LiveChild(self, "1");
  if (!rest || !slice) return;
  // Renamed so that the next cut's search for "0" and "1" finds the new halves and not the ones
  // from this cut.
  rest->GetObject().SetName("rest");
  slice->GetObject().SetName("slice");
  _currentCutPart = clay::Ref<clay::Transform>(rest);
  _cutOff.emplace_back(slice);
  // Slices go to layer 0, ChopControl's main layer, even when the food itself is on the orthogonal
  // one.
  SetLayerAll(slice->GetObject(), 0);
  // The slice falls away from the knife: it leans over its outer edge and slides a little, pushed along
  // the board's depth the way the knife's side pushed it.
  glm::vec3 right = -left;
  // With the default force of 0.8 the sideways slide is 0.025 and the push in depth 0.8 * 0.01 =
  // 0.008.
  glm::vec3 push = right * kSliceShift + extraForce * (kSliceShift * 0.4f);
  clay::Tween::Move(*slice, slice->Position() + push, kSliceSeconds).SetEase(clay::Ease::OutQuad);
  // The axis is right cross up, and a turn of -14 degrees about it tips the slice's top to the
  // right, away from the remaining part.
  glm::vec3 forward = glm::normalize(glm::cross(right, slice->Up()));
  glm::quat lean = glm::angleAxis(glm::radians(-kSliceLean), forward) * slice->Rotation();
  clay::Tween::Rotate(*slice, clay::QuatToEuler(lean), kSliceSeconds).SetEase(clay::Ease::OutQuad);
}

// The remaining part is the leftmost and cuts run from right to left, so the cut-off list is read
// backwards to get left-to-right order. This is more than a query: each call creates new holders
// and moves the parts under them.
std::vector<clay::Transform*> ChopPieceItem::GetPieceList() {
  std::vector<clay::Transform*> parts;
  if (_currentCutPart) parts.push_back(_currentCutPart.Get());
  for (auto it = _cutOff.rbegin(); it != _cutOff.rend(); ++it)
    if (*it) parts.push_back(it->Get());
  std::vector<clay::Transform*> holders;
  for (clay::Transform* part : parts) {
    // A slice may still be leaning or sliding; its tween is stopped before its position is read,
    // or it would go on moving the part inside its holder.
    clay::Tweens::Kill(part, true);
    glm::vec3 low, high, at = part->Position();
    // The box centre is used because a part's own origin need not lie in its middle. A part
    // without a mesh falls back to its origin.
    if (LocalBox(*part, low, high)) at = part->TransformPoint((low + high) * 0.5f);
    clay::Object* holder = clay::Object::Create("piece", &GetObject());
    holder->SetLayer(0);
    holder->GetTransform().SetPosition(at);
    holder->GetTransform().SetRotation(part->Rotation());
    // Keeping the world pose leaves the part where it was seen, now offset inside a holder that
    // pivots on its middle.
    part->GetObject().SetParent(holder, true);
    holders.push_back(&holder->GetTransform());
  }
  return holders;
}

// ---- ChopFoodItem ----

void ChopFoodItem::SetPieceCount(int count, ChopFoodGenerator& generator) {
  // The piece is parented and its local pose reset before its own SetPieceCount runs, since that
  // turns the current pose into world-space chop points. If the generator has no piece, the points
  // stay empty and later cuts do nothing to the food.
  _cutsMade = 0;
  _chopPoints.clear();
  ChopPieceItem* piece = generator.GetChopPieceItem(Type);
  _piece = clay::Ref<ChopPieceItem>(piece);
  if (!piece) {
    clay::LogError("no piece for {}", NameOf(Type));
    return;
  }
  clay::Transform& t = piece->GetTransform();
  piece->GetObject().SetParent(&GetObject(), false);
  t.SetLocalPosition(glm::vec3(0));
  t.SetLocalEulerAngles(glm::vec3(0));
  t.SetLocalScale(glm::vec3(1));
  piece->GetObject().SetActive(true);
  _chopPoints = piece->SetPieceCount(count);
}

void ChopFoodItem::MoveIn(glm::vec3 direction, std::function<void()> callback) {
  clay::Transform& t = GetTransform();
  // The food's position at the call is its destination, so it must already stand in its final
  // place.
  glm::vec3 end = t.Position();
  t.SetPosition(end - direction);
  clay::Tween::Move(t, end, kMoveInSeconds).SetEase(clay::Ease::Linear).OnComplete(std::move(callback));
}

void ChopFoodItem::Chop() {
  // Flipped before use, so with the default 0.8 the first slice is pushed by -0.8 and the second
  // by +0.8.
  ExtraForce = -ExtraForce;
  if (!_piece) return;
  _piece->Chop(GetTransform().Forward() * ExtraForce);
  ++_cutsMade;
}

std::vector<clay::Transform*> ChopFoodItem::GetPieceList() {
  return _piece ? _piece->GetPieceList() : std::vector<clay::Transform*>{};
}

// ---- ChopFoodGenerator ----

ChopPieceItem* ChopFoodGenerator::GetChopPieceItem(FoodType type) {
  // The first template whose component has the wanted type is copied. The caller parents and
  // activates the copy.
  for (auto& tmpl : ChopPieceItemList) {
    auto* item = tmpl ? tmpl->GetComponent<ChopPieceItem>() : nullptr;
    if (!item || item->Type != type) continue;
    clay::Object* copy = clay::Object::Instantiate(*tmpl);
    return copy->GetComponent<ChopPieceItem>();
  }
  return nullptr;
}

// ---- ChopEffetPool ----

void ChopEffetPool::ShowEffect(clay::Transform& line, FoodType type) {
  // Looks for a pooled effect whose name contains the food's name and copies a template only if
  // there is none. A reused effect leaves the pool while it plays, so two cuts close together get
  // separate effects.
  std::string name = NameOf(type);
  clay::Transform* effect = nullptr;
  for (auto it = _pool.begin(); it != _pool.end(); ++it)
    if (*it && (*it)->GetObject().Name().find(name) != std::string::npos) {
      effect = it->Get();
      // Erasing invalidates the iterator, so the search has to end right after it.
      _pool.erase(it);
      break;
    }
  if (!effect)
    for (auto& tmpl : OriEffectList)
      if (tmpl && tmpl->Name().find(name) != std::string::npos) {
        effect = &clay::Object::Instantiate(*tmpl, &line.GetObject())->GetTransform();
        break;
      }
  if (!effect) {
    clay::LogError("找不到特效!! {}", name);
    return;
  }
  effect->GetObject().SetParent(&line.GetObject(), false);
  effect->SetLocalPosition(glm::vec3(0));
  effect->SetLocalEulerAngles(glm::vec3(0));
  effect->SetLocalScale(glm::vec3(1));
  effect->GetObject().SetActive(true);
  if (effect->GetObject().ChildCount())
    if (auto* ps = effect->GetObject().Child(0).GetComponent<clay::ParticleSystem>()) ps->Play();
  // The tween changes nothing and serves as a timer. The effect hangs under the line meanwhile and
  // could be destroyed with it, so the reference is checked before recycling.
  clay::Ref<clay::Transform> ref(effect);
  clay::Tween::To<float>(
      this, [] { return 0.f; }, [](float) {}, 1, kEffectSeconds)
      .OnComplete([this, ref] {
        if (ref) RecycleEffect(*ref);
      });
}

void ChopEffetPool::RecycleEffect(clay::Transform& effect) {
  // Parenting the effect to the pool frees it from the line, which may be reused elsewhere.
  effect.GetObject().SetParent(&GetObject(), false);
  _pool.emplace_back(&effect);
}

// ---- ChopLineControl ----

void ChopLineControl::Awake() {
  _positions = clay::Ref<ObjectPosition>(GetObject().GetComponent<ObjectPosition>());
}

clay::Transform* ChopLineControl::GetLine() {
  // Pooled lines may have been destroyed since they were stored; those are dropped until a live
  // one turns up or the pool is empty.
  while (!_pool.empty()) {
    clay::Ref<clay::Transform> line = _pool.back();
    _pool.pop_back();
    if (line) return line.Get();
  }
  if (!LineObj || !LineParent) return nullptr;
  clay::Object* line = clay::Object::Instantiate(*LineObj, &LineParent->GetObject());
  line->SetActive(true);
  return &line->GetTransform();
}

void ChopLineControl::RecycleLine(clay::Transform& line) {
  // A pooled line is hidden by zero scale alone. It keeps its position, which ChopControl still
  // reads after ReduceOneLine.
  line.SetLocalScale(glm::vec3(0));
  _pool.emplace_back(&line);
}

// Recycles what is left from the last food before laying new lines, so lines not cut after a hurt
// finger are used again. If no line can be made, laying stops early and there are fewer lines than
// points.
void ChopLineControl::SetLine(bool isOrthogonal, const std::vector<glm::vec3>& poses, int start) {
  clay::Transform& self = GetTransform();
  self.SetLocalPosition(glm::vec3(0));
  self.SetLocalEulerAngles(glm::vec3(0));
  self.SetLocalScale(glm::vec3(1));
  for (auto& line : _showing)
    if (line) RecycleLine(*line);
  _showing.clear();
  for (size_t i = size_t(std::max(start, 0)); i < poses.size(); ++i) {
    clay::Transform* line = GetLine();
    if (!line) break;
    line->SetLocalScale(glm::vec3(0));
    line->SetPosition(poses[i]);
    glm::vec3 local = line->LocalPosition();
    line->SetLocalPosition({local.x, local.y, 0});
    _showing.emplace_back(line);
  }
  // Points at the rightmost line, where the next ShowLine begins.
  _currentShowLineIndex = int(_showing.size()) - 1;
  if (_positions) _positions->SetLocalInformation(isOrthogonal ? "正交" : "初始");
}

void ChopLineControl::ShowLine(int showIndex) {
  for (int i = _currentShowLineIndex; i >= std::max(showIndex, 0) && i < int(_showing.size()); --i)
    if (_showing[size_t(i)]) _showing[size_t(i)]->SetLocalScale(glm::vec3(1));
  _currentShowLineIndex = showIndex - 1;
}

clay::Transform* ChopLineControl::ReduceOneLine() {
  if (_showing.empty()) return nullptr;
  // A line that was destroyed is still removed from the list, so the count stays in step with the
  // cuts, but null is returned.
  clay::Ref<clay::Transform> line = _showing.back();
  _showing.pop_back();
  if (!line) return nullptr;
  RecycleLine(*line);
  return line.Get();
}

}  // namespace Pantrovia::LittleGame::RiShiLiaoLi
