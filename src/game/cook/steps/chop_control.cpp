#include "game/cook/steps/chop_control.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

#include <limits>
#include <optional>

#include "engine/assets/resources.h"
#include "engine/base/random.h"
#include "engine/flow/tween.h"
#include "engine/graphics/renderers.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "game/cook/guide/step_lessons.h"
#include "game/cook/kitchen/cook_area_controller.h"
#include "game/cook/kitchen/kitchen_guide.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "ui/meshsplit/shatter_tool.h"

namespace Pantrovia::Cook {
namespace {
// A tomato's rest, without a place to wait at, is pushed right.
constexpr glm::vec3 kAwayForce{2, 0, 0};
constexpr glm::vec3 kCutNormal{-1, 0, 0};
constexpr float kToppleSeconds = 0.35f;
constexpr float kSlideAway = 0.015f;  // how far a piece that lies as it is slides from the knife (m)

bool NameHas(const clay::Object& o, const char* part) { return o.Name().find(part) != std::string::npos; }

// Where a cut piece's mesh lies in the world across the board (x) and up (y), vertex by vertex; none
// for a piece without a mesh.
struct Extent {
  float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
  float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
  float back = std::numeric_limits<float>::max(), front = std::numeric_limits<float>::lowest();
};
std::optional<Extent> WorldExtent(clay::Object& piece) {
  auto* renderer = piece.GetComponent<clay::MeshRenderer>();
  auto data = renderer ? renderer->GetMeshData() : nullptr;
  if (!data || data->positions.empty()) return std::nullopt;
  const clay::Transform& t = piece.GetTransform();
  Extent e;
  for (auto& v : data->positions) {
    glm::vec3 w = t.TransformPoint(v);
    e.left = std::min(e.left, w.x);
    e.right = std::max(e.right, w.x);
    e.low = std::min(e.low, w.y);
    e.high = std::max(e.high, w.y);
    e.back = std::min(e.back, w.z);
    e.front = std::max(e.front, w.z);
  }
  return e;
}

// The board's top under a cut piece: the food's parent stands on it. A piece cut from the side of a round
// food hangs where the cut left it, above the board.
float BoardUnder(const clay::Object& piece, float low) {
  const clay::Transform* parent = piece.GetTransform().Parent();
  return parent ? parent->Position().y : low;
}

// Where `piece` would lie in the world at the world pose `place`, `turn`.
std::optional<Extent> ExtentAt(clay::Object& piece, glm::vec3 place, glm::quat turn) {
  clay::Transform& t = piece.GetTransform();
  glm::vec3 position = t.Position();
  glm::quat rotation = t.Rotation();
  t.SetPosition(place);
  t.SetRotation(turn);
  auto extent = WorldExtent(piece);
  t.SetPosition(position);
  t.SetRotation(rotation);
  return extent;
}

// How far `piece` must come down (negative) or up to rest on the height `floor` once it stands at the
// world pose `place`, `turn`: a rounded piece turned about a corner of its box would otherwise hang
// above the board on the box's edge.
float DropOnto(clay::Object& piece, glm::vec3 place, glm::quat turn, float floor) {
  auto extent = ExtentAt(piece, place, turn);
  return extent ? floor - extent->low : 0.f;
}
}  // namespace

// ---- ChopControl ----

void ChopControl::Awake() {
  // The weights are asked for inside Init, so the count is drawn now.
  if (IngredientsParent && IngredientsParent->GetObject().ChildCount() > 0)
    _currentChopIngredient = &IngredientsParent->GetObject().Child(0);
  if (IngredientsParent) IngredientsParent->GetObject().SetActive(false);
  DrawChopCount();
  FillChopPoints();
}

void ChopControl::DrawChopCount() { ChopCount = clay::Random::Range(4, 7); }

void ChopControl::TakeUpKnife() {
  PutStationKnifeAway();
  if (!Knife) return;
  _knifeRest = _knifePlace = Knife->LocalPosition();
  _knifeTurn = Knife->LocalRotation();
  if (!_chopPoints.empty()) PoseKnife(KnifeOver(_chopPoints.front()), 0);
}

glm::vec3 ChopControl::KnifeOver(glm::vec3 at) const {
  clay::Transform* parent = Knife ? Knife->Parent() : nullptr;
  glm::vec3 local = parent ? parent->InverseTransformPoint(at) : at;
  return {local.x + _knifeRest.x, _knifeRest.y, _knifeRest.z};
}

void ChopControl::PoseKnife(glm::vec3 place, float rock) {
  if (!Knife) return;
  // The knife model's blade runs along its -x to the tip at x -0.17, its edge 2.6 cm below its middle.
  constexpr glm::vec3 kTipEdge{-0.17f, -0.026f, 0};
  glm::quat tilt = glm::angleAxis(glm::radians(kKnifeRockDegrees * rock), glm::vec3(0, 0, 1));
  glm::vec3 scale = Knife->LocalScale();
  _knifePlace = place;
  Knife->SetLocalRotation(_knifeTurn * tilt);
  Knife->SetLocalPosition(place + _knifeTurn * (scale * kTipEdge - tilt * (scale * kTipEdge)));
}

void ChopControl::StrikeKnife(glm::vec3 at, int next) {
  if (!Knife) return;
  clay::Transform& knife = *Knife;
  glm::vec3 down = KnifeOver(at);
  down.y = KnifeCutHeight;
  // After the last cut it rises back over the middle of the row, so its handle does not hang off the
  // screen's edge beside the board's far end.
  glm::vec3 middle = at;
  if (!_chopPoints.empty()) {
    middle = glm::vec3(0);
    for (const glm::vec3& p : _chopPoints) middle += p;
    middle /= float(_chopPoints.size());
  }
  glm::vec3 after = KnifeOver(next < int(_chopPoints.size()) ? _chopPoints[size_t(next)] : middle);
  glm::vec3 from = _knifePlace;
  clay::Ref<clay::Transform> ref(&knife);
  clay::Tweens::Kill(&knife);
  // Down onto the cut, rocking back on its tip; then up over the next cut, coming level.
  auto pose = [this, ref](glm::vec3 place, float rock) {
    if (ref) PoseKnife(place, rock);
  };
  clay::Tween::To<float>(
      this, [] { return 0.f; }, [pose, from, down](float k) { pose(glm::mix(from, down, k), k); }, 1.f,
      kKnifeDownSeconds)
      .SetTarget(&knife)
      .OnComplete([this, ref, pose, down, after] {
        if (!ref) return;
        clay::Tween::To<float>(
            this, [] { return 0.f; },
            [pose, down, after](float k) {
              float e = 1 - (1 - k) * (1 - k);
              pose(glm::mix(down, after, e), 1 - e);
            },
            1.f, kKnifeOverSeconds)
            .SetTarget(ref.Get());
      });
}

void ChopControl::FillChopPoints() {
  _chopPoints.clear();
  if (!CutPointsParet || CutPointsParet->GetObject().ChildCount() == 0 || ChopCount <= 0) return;
  clay::Object& points = CutPointsParet->GetObject();
  glm::vec3 first = points.Child(0).GetTransform().Position();
  glm::vec3 last = points.Child(points.ChildCount() - 1).GetTransform().Position();
  for (int i = 0; i < ChopCount; ++i)
    _chopPoints.push_back(ChopCount == 1 ? first : glm::mix(first, last, float(i) / float(ChopCount - 1)));
}

void ChopControl::Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
                       CookStepItemBarControl* uiBar) {
  CookStepControlBase::Init(std::move(cookStep), cookPlace, uiBar);
  if (IsEnded()) return;
  // The points were placed where the template was made; the step now stands at its station.
  FillChopPoints();
  TakeUpKnife();
  if (OperationAreaObj) {
    _directionGesture = OperationAreaObj->GetOrAddComponent<DirectionGesture>();
    _directionGesture->DragDiretion = GestureEvent::DragDirection::Down;
    _directionGesture->DragMinDistance = kSwipePixels;
    WireGesture(*_directionGesture, [this] { OnDragDirection(); });
  }
  if (IngredientsParent) DropFoodIn(IngredientsParent->GetObject(), AudioKeys::Effect::CTXS01016);
}

const char* ChopControl::CutSound() const {
  const clay::Object& o = GetObject();
  if (NameHas(o, "卷心菜") || NameHas(o, "萝卜")) return AudioKeys::Effect::CTXS16010;
  if (NameHas(o, "鱼")) return AudioKeys::Effect::CTXS16014;
  if (NameHas(o, "豆腐") || NameHas(o, "烧") || NameHas(o, "蛋丝")) return AudioKeys::Effect::CTXS16018;
  return AudioKeys::Effect::CTXS01017;
}

void ChopControl::SpawnEffect(glm::vec3 at) {
  if (EffectOriObject.empty() || !CutPointsParet) return;
  auto tmpl = clay::Resources::Load<clay::Object>(EffectOriObject);
  if (!tmpl) return;
  clay::Object* effect = clay::Object::Instantiate(*tmpl, &CutPointsParet->GetObject());
  effect->GetTransform().SetPosition(at);
  effect->GetTransform().SetRotation(CutPointsParet->Rotation());
}

void ChopControl::SplitAt(clay::Object& piece, glm::vec3 at, glm::vec3 extraForce, bool postSplit) {
  if (auto* tool = piece.GetComponent<ShatterTool>()) {
    tool->ExtraForce = extraForce;
    if (postSplit) tool->SendPostSplitMessage = true;
  }
  // A piece without a mesh-cut component hears nothing: the cut then only moves the pointer.
  piece.SendMessage("Split", clay::ToBox(std::vector<glm::vec4>{ShatterTool::PlaneThrough(at, kCutNormal)}));
}

clay::Object* ChopControl::LastRemainder(clay::Transform& parent) {
  clay::Object* found = nullptr;
  clay::Object& p = parent.GetObject();
  for (size_t i = 0; i < p.ChildCount(); ++i)
    if (!p.Child(i).DestroyPending() && NameHas(p.Child(i), "0")) found = &p.Child(i);
  return found;
}

void ChopControl::Release(clay::Object* piece, glm::vec3 force) {
  if (!piece) return;
  if (auto* body = piece->GetComponent<clay::Rigidbody>()) {
    body->isKinematic = false;
    body->AddForce(force);
  }
}

void ChopControl::LaySliceDown(clay::Transform& parent) {
  clay::Object& p = parent.GetObject();
  clay::Object* slice = nullptr;
  for (size_t i = 0; i < p.ChildCount(); ++i)
    if (!p.Child(i).DestroyPending() && p.Child(i).Name() == "1") slice = &p.Child(i);
  auto extent = slice ? WorldExtent(*slice) : std::nullopt;
  if (!extent) return;
  // It turns about its outer lower edge: the side away from the knife, on the board.
  clay::Transform& t = slice->GetTransform();
  float outer = extent->right, inner = extent->left, low = extent->low, high = extent->high;
  if (auto* body = slice->GetComponent<clay::Rigidbody>()) body->isKinematic = true;
  // A piece longer than it is tall (a carrot's leafy top) already lies on its side: toppled, it would
  // stand up on its face. It slides a little away from the knife instead, staying on the board.
  if (outer - inner > high - low) {
    clay::Ref<clay::Transform> ref(&t);
    glm::vec3 from = t.Position();
    clay::Tween::To<float>(
        slice, [] { return 0.f; },
        [ref, from](float k) {
          if (ref) ref->SetPosition(from + glm::vec3(kSlideAway * k, 0, 0));
        },
        1.f, kToppleSeconds)
        .SetEase(clay::Ease::OutQuad);
    return;
  }
  // As it turns it slides back towards the knife by its own thickness, so it comes to lie from where its
  // cut face stood outwards, over the place it stood on, and reaches no further out than it must; the
  // slide follows the turn, so its lower inner edge never goes into the food still standing.
  glm::vec3 pivot{outer, low, t.Position().z};
  glm::vec3 from = t.Position() - pivot;
  glm::vec3 back{inner - outer, 0, 0};
  glm::quat start = t.Rotation();
  glm::quat lying = glm::angleAxis(glm::radians(-90.f), glm::vec3(0, 0, 1));
  float floor = BoardUnder(*slice, low);
  back.y = DropOnto(*slice, pivot + lying * from + back, lying * start, floor);
  // Where it comes to lie over a slice laid before it, it rests on that slice: its inner edge stays on the
  // board and its outer side rises onto the other's face, so the newer face lies above the older one
  // instead of through it.
  float tilt = 0, settle = 0;
  glm::vec3 hinge{inner, floor, t.Position().z};
  if (auto flat = ExtentAt(*slice, pivot + lying * from + back, lying * start)) {
    float under = floor;
    for (auto& [lo, hi] : _laid)
      if (hi.x > flat->left && lo.x < flat->right && hi.z > flat->back && lo.z < flat->front)
        under = std::max(under, hi.y);
    float length = flat->right - flat->left;
    if (under > floor && length > 0) tilt = std::asin(std::min((under - floor) / length, 0.5f));
    // A piece with a rounded underside (an end cut from a round food) touches the board at its middle, not
    // at its inner edge: tilted, it comes down again until it touches.
    glm::quat raised = glm::angleAxis(tilt, glm::vec3(0, 0, 1));
    glm::vec3 place = hinge + raised * (pivot + lying * from + back - hinge);
    settle = DropOnto(*slice, place, raised * lying * start, floor);
    if (auto laid = ExtentAt(*slice, place + glm::vec3(0, settle, 0), raised * lying * start))
      _laid.emplace_back(glm::vec3(laid->left, laid->low, laid->back),
                         glm::vec3(laid->right, laid->high, laid->front));
  }
  clay::Ref<clay::Transform> ref(&t);
  clay::Tween::To<float>(
      slice, [] { return 0.f; },
      [ref, pivot, from, back, start, tilt, settle, hinge](float k) {
        if (!ref) return;
        float angle = glm::radians(90.f * k), follow = 1 - std::cos(angle);
        glm::quat turn = glm::angleAxis(-angle, glm::vec3(0, 0, 1));
        glm::quat raised = glm::angleAxis(tilt * follow, glm::vec3(0, 0, 1));
        ref->SetPosition(hinge + raised * (pivot + turn * from + back * follow - hinge) +
                         glm::vec3(0, settle * follow, 0));
        ref->SetRotation(raised * turn * start);
      },
      1.f, kToppleSeconds)
      .SetEase(clay::Ease::OutBounce);
}

void ChopControl::LetEndPieceFall(clay::Transform& parent) {
  clay::Object* end = LastRemainder(parent);
  auto extent = end ? WorldExtent(*end) : std::nullopt;
  if (!extent) return;
  // A piece longer than it is tall (a carrot's tip) slides a little away from the knife as it lies; one
  // that stands on its cut falls back onto its rounded side, its face up.
  if (extent->right - extent->left <= extent->high - extent->low) {
    SettleFaceUp(*end, 1);
    return;
  }
  if (auto* body = end->GetComponent<clay::Rigidbody>()) body->isKinematic = true;
  clay::Transform& t = end->GetTransform();
  clay::Ref<clay::Transform> ref(&t);
  glm::vec3 from = t.Position();
  // A thin tip hangs above the board where the cut left it: it comes down onto the board as it slides.
  glm::vec3 away{-kSlideAway, BoardUnder(*end, extent->low) - extent->low, 0};
  clay::Tween::To<float>(
      end, [] { return 0.f; },
      [ref, from, away](float k) {
        if (ref) ref->SetPosition(from + away * k);
      },
      1.f, kToppleSeconds)
      .SetEase(clay::Ease::OutQuad);
}

void ChopControl::OnDragDirection() {
  if (_isBusy || !_isFoodReady || _cutTime >= int(_chopPoints.size())) return;
  _isBusy = true;
  AudioPlayManager::PlayEffectSound(CutSound());
  glm::vec3 at = _chopPoints[size_t(_cutTime)];
  SpawnEffect(at);
  StrikeKnife(at, _cutTime + 1);
  HideGestureHint();
  if (_currentChopIngredient)
    SplitAt(*_currentChopIngredient, at, _cutTime % 2 == 0 ? ExtraForce : -ExtraForce, false);
  int n = ChopCount;
  if (IngredientsParent) {
    // Each slice lies down on its cut face, the last one too; the last cut lets the end piece fall away.
    LaySliceDown(*IngredientsParent);
    if (_cutTime + 1 == n) LetEndPieceFall(*IngredientsParent);
  }
  ++_cutTime;
  MovePointer(_cutTime, n, kCutPause);
  Later(kCutPause, [this, n] {
    if (_cutTime < n) {
      _isBusy = false;
      if (IngredientsParent) _currentChopIngredient = LastRemainder(*IngredientsParent);
      if (MayShowHint()) ShowGestureHint();
    } else {
      _isFinished = true;  // the busy flag stays set: the gesture is dead
    }
  });
}

// ---- ChopShallotControl ----

void ChopShallotControl::DrawChopCount() {
  ChopCount = CutPointsParet ? int(CutPointsParet->GetObject().ChildCount()) : 0;
}

void ChopShallotControl::FillChopPoints() {
  _chopPoints.clear();
  if (!CutPointsParet) return;
  clay::Object& points = CutPointsParet->GetObject();
  for (size_t i = 0; i < points.ChildCount(); ++i)
    _chopPoints.push_back(points.Child(i).GetTransform().Position());
}

void ChopShallotControl::RollAway(clay::Transform& piece, float by) {
  if (auto* body = piece.GetObject().GetComponent<clay::Rigidbody>()) body->isKinematic = true;
  // It tips over onto its cut face as it leaves the knife, the ring showing upwards.
  glm::quat start = piece.Rotation();
  glm::quat turn = glm::angleAxis(glm::radians(by > 0 ? -90.f : 90.f), glm::vec3(0, 0, 1)) * start;
  glm::vec3 from = piece.Position();
  auto extent = WorldExtent(piece.GetObject());
  float floor = extent ? BoardUnder(piece.GetObject(), extent->low) : from.y;
  glm::vec3 to = from + glm::vec3(by, 0, 0);
  to.y += DropOnto(piece.GetObject(), to, turn, floor);
  clay::Ref<clay::Transform> ref(&piece);
  clay::Tween::To<float>(
      &piece.GetObject(), [] { return 0.f; },
      [ref, from, to, start, turn](float k) {
        if (!ref) return;
        ref->SetPosition(glm::mix(from, to, k));
        ref->SetRotation(glm::slerp(start, turn, std::min(k * 1.4f, 1.f)));
      },
      1.f, kRollSeconds)
      .SetEase(clay::Ease::OutBounce)
      .SetOwner(this);
}

void ChopShallotControl::OnDragDirection() {
  int n = int(_chopPoints.size());
  if (_isBusy || !_isFoodReady || _cutTime >= n) return;
  _isBusy = true;
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS16010);
  glm::vec3 at = _chopPoints[size_t(_cutTime)];
  if (CutPointsParet && !EffectOriObject.empty())
    if (auto tmpl = clay::Resources::Load<clay::Object>(EffectOriObject)) {
      clay::Object& point = CutPointsParet->GetObject().Child(size_t(_cutTime));
      clay::Object* effect = clay::Object::Instantiate(*tmpl, &point);
      effect->GetTransform().SetLocalPosition(glm::vec3(0));
    }
  StrikeKnife(at, _cutTime + 1);
  HideGestureHint();
  // No split: the ring under the knife is a piece of its own, and it rolls away from the blade.
  if (_currentChopIngredient) {
    RollAway(_currentChopIngredient->GetTransform(), kRollAway);
    ++_freed;
  }
  if (_cutTime + 1 == n && !ShallotPiceList.empty() && ShallotPiceList.back()) {
    RollAway(ShallotPiceList.back()->GetObject().GetTransform(), -kRootBack);
    ++_freed;
  }
  ++_cutTime;
  MovePointer(_cutTime, n, kCutPause);
  Later(kCutPause, [this, n] {
    if (_cutTime < n) {
      _isBusy = false;
      if (IngredientsParent && _cutTime < int(IngredientsParent->GetObject().ChildCount()))
        _currentChopIngredient = &IngredientsParent->GetObject().Child(size_t(_cutTime));
      if (MayShowHint()) ShowGestureHint();
    } else {
      _isFinished = true;
    }
  });
}

void ChopControl::ShowGestureHint() {
  if (!MayShowHint() || _cutTime >= int(_chopPoints.size())) return;
  ShowHint(HintKind::CutDown, _chopPoints[size_t(_cutTime)]);
}
void ChopControl::HideGestureHint() { HideHint(); }

// ---- ChopTomatoControl ----

void ChopTomatoControl::Awake() {
  _tomatoList.clear();
  if (TomatoParent) {
    clay::Object& p = TomatoParent->GetObject();
    for (size_t i = 0; i < p.ChildCount(); ++i) _tomatoList.emplace_back(&p.Child(i));
    if (!_tomatoList.empty()) _currentChopIngredient = _tomatoList.front();
    p.SetActive(false);
  }
  DrawChopCount();
  FillChopPoints();
  StitchingIndex = ChopCount / 2;
}

void ChopTomatoControl::DrawChopCount() { ChopCount = 2 * clay::Random::Range(3, 5) - 1; }

bool ChopTomatoControl::TutorialDue() const { return StepLessons::WalksThroughTheBar(); }

void ChopTomatoControl::Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
                             CookStepItemBarControl* uiBar) {
  CookStepControlBase::Init(std::move(cookStep), cookPlace, uiBar);
  if (IsEnded()) return;
  FillChopPoints();
  TakeUpKnife();
  if (OperationAreaObj) {
    _directionGesture = OperationAreaObj->GetOrAddComponent<DirectionGesture>();
    _directionGesture->DragDiretion = GestureEvent::DragDirection::Down;
    _directionGesture->DragMinDistance = kSwipePixels;
    WireGesture(*_directionGesture, [this] { OnDragDirection(); });
  }
  if (TutorialDue()) {
    if (auto* area = CookAreaController::Instance()) area->StopWork(false);
    if (Bar()) Bar()->StopShineColor();
  }
  if (TomatoParent) DropFoodIn(TomatoParent->GetObject(), AudioKeys::Effect::CTXS01016);
}

void ChopTomatoControl::OnFoodReady() {
  if (!TutorialDue()) {
    BoardStepControl::OnFoodReady();
    return;
  }
  _isFoodReady = true;
  StartCoroutine(GuideProgressBar(), "GuideProgressBar");
}

clay::Routine ChopTomatoControl::GuideProgressBar() {
  // The first dish teaches the bar: where red, yellow and green lie, and Done on green.
  using namespace AudioKeys::Voice;
  bool girl = KitchenGuide::ChefSex() == KitchenGuide::CharacterSex::女;
  const char* const voices[5] = {girl ? v01075_1 : v01054_1, girl ? v01075_2 : v01054_2,
                                 girl ? v01075_3 : v01054_3, girl ? v01075_4 : v01054_4,
                                 girl ? v01075_5 : v01054_5};
  CookProgressBarBase* bar = Bar();
  auto say = [](const char* key) { return AudioPlayManager::PlayHumanVoiceSound(key, true); };
  if (bar) bar->StopShineColor();
  co_await clay::Seconds(say(voices[0]));
  if (bar) bar->ShineColor(1);
  co_await clay::Seconds(say(voices[1]));
  if (bar) bar->ShineColor(3);
  co_await clay::Seconds(say(voices[2]));
  if (bar) {
    bar->MoveToPercent(0.9f, 0.3f, false);
    bar->SetFace(int(BarBlockColor::绿));
  }
  co_await clay::Seconds(say(voices[3]));
  if (bar) bar->StartScaleButton();
  co_await clay::Seconds(say(voices[4]));
  if (bar) {
    bar->MoveToPercent(0, 0.3f, false);
    bar->SetFace(int(BarBlockColor::红));
    bar->StopScaleButton();
  }
  co_await clay::Seconds(0.3f);
  if (bar) bar->ShineColor(1);
  if (auto* area = CookAreaController::Instance()) area->StartWork(false);
  SetGesturesEnabled(true);
  if (MayShowHint()) ShowGestureHint();
}

void ChopTomatoControl::OnDragDirection() {
  if (_isBusy || !_isFoodReady || _cutTime >= int(_chopPoints.size())) return;
  _isBusy = true;
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS01017);
  HideGestureHint();
  glm::vec3 at = _chopPoints[size_t(_cutTime)];
  SpawnEffect(at);
  StrikeKnife(at, _cutTime + 1);
  int n = ChopCount;
  if (_cutTime != StitchingIndex) {
    if (_currentChopIngredient) SplitAt(*_currentChopIngredient, at, ExtraForce, true);
    // Every slice lies down on its face; at the last cut the end piece falls back onto its rounded
    // side, its face up, and stays on the board.
    if (TomatoParent) LaySliceDown(*TomatoParent);
    if (_cutTime + 1 == n && TomatoParent) LetEndPieceFall(*TomatoParent);
  } else if (_currentChopIngredient) {
    // The middle cut: the first tomato's rest is set aside, the second comes under the knife.
    SetRestAside(*_currentChopIngredient);
  }
  ++_cutTime;
  MovePointer(_cutTime, n, kCutPause);
  Later(
      kCutPause,
      [this, n] {
        if (_cutTime >= n) {
          _isFinished = true;
          return;
        }
        _isBusy = false;
        if (_cutTime == StitchingIndex + 1 && _tomatoIndex + 1 < int(_tomatoList.size())) {
          ++_tomatoIndex;
          _currentChopIngredient = _tomatoList[size_t(_tomatoIndex)];
        } else if (TomatoParent) {
          _currentChopIngredient = LastRemainder(*TomatoParent);
        }
        if (MayShowHint()) ShowGestureHint();
      },
      true);
}

void ChopTomatoControl::SetRestAside(clay::Object& rest) {
  auto extent = WorldExtent(rest);
  if (!RestPlace || !extent) {
    Release(&rest, kAwayForce);
    return;
  }
  if (auto* body = rest.GetComponent<clay::Rigidbody>()) body->isKinematic = true;
  clay::Transform& t = rest.GetTransform();
  glm::vec3 from = t.Position(), place = RestPlace->Position();
  // The place is where its middle comes to lie; it hops over the board at the height it stands.
  glm::vec3 shift{place.x - 0.5f * (extent->left + extent->right), 0, place.z - from.z};
  clay::Ref<clay::Transform> ref(&t);
  clay::Tween::To<float>(
      &rest, [] { return 0.f; },
      [ref, from, shift](float k) {
        if (!ref) return;
        float e = 1 - (1 - k) * (1 - k);
        ref->SetPosition(from + shift * e + glm::vec3(0, kHopHeight * std::sin(glm::pi<float>() * k), 0));
      },
      1.f, kHopSeconds)
      .SetEase(clay::Ease::Linear)
      .OnComplete([ref] {
        // Its cut face looks back the way the knife came.
        if (ref) SettleFaceUp(ref->GetObject(), 1);
      });
}

// ---- ChopHalvesControl: the onion and the strawberry ----

void ChopHalvesControl::Awake() {
  if (IngredientsParent && IngredientsParent->GetObject().ChildCount() > 0)
    _currentChopIngredient = &IngredientsParent->GetObject().Child(0);
  if (IngredientsParent) IngredientsParent->GetObject().SetActive(false);
  // One cut at each authored point.
  ChopCount = CutPointsParet ? int(CutPointsParet->GetObject().ChildCount()) : 0;
  FillChopPoints();
}

void ChopHalvesControl::FillChopPoints() {
  _chopPoints.clear();
  if (!CutPointsParet) return;
  clay::Object& points = CutPointsParet->GetObject();
  for (size_t i = 0; i < points.ChildCount(); ++i)
    _chopPoints.push_back(points.Child(i).GetTransform().Position());
}

float ChopHalvesControl::Ease(float k) const {
  return FirstCutCurve.keys.empty() ? k : FirstCutCurve.Evaluate(k);
}

void ChopHalvesControl::PartHalves() {
  if (!IngredientsParent || !HalfIngredientParent || HalfIngredientParent->GetObject().ChildCount() < 2)
    return;
  clay::Object& halves = HalfIngredientParent->GetObject();
  clay::Object& parent = IngredientsParent->GetObject();
  for (size_t i = 0; i < parent.ChildCount(); ++i) {
    clay::Object& piece = parent.Child(i);
    if (piece.DestroyPending()) continue;
    clay::Transform& goal = halves.Child(NameHas(piece, "0") ? 0 : 1).GetTransform();
    clay::Transform& t = piece.GetTransform();
    // The onion's halves go to the places' world poses, the strawberry's to their local ones.
    bool local = SplitsFirstCut();
    glm::vec3 fromPos = local ? t.LocalPosition() : t.Position();
    glm::quat fromRot = local ? t.LocalRotation() : t.Rotation();
    glm::vec3 toPos = local ? goal.LocalPosition() : goal.Position();
    glm::quat toRot = local ? goal.LocalRotation() : goal.Rotation();
    clay::Ref<clay::Transform> ref(&t);
    clay::Tween::To<float>(
        &piece, [] { return 0.f; },
        [this, ref, local, fromPos, fromRot, toPos, toRot](float k) {
          if (!ref) return;
          float e = Ease(k);
          glm::vec3 p = glm::mix(fromPos, toPos, e);
          glm::quat q = glm::slerp(fromRot, toRot, e);
          if (local) {
            ref->SetLocalPosition(p);
            ref->SetLocalRotation(q);
          } else {
            ref->SetPosition(p);
            ref->SetRotation(q);
          }
        },
        1.f, kPartSeconds)
        .SetEase(clay::Ease::Linear)
        .OnComplete([ref, waits = NameHas(piece, "0")] {
          // The half that goes left waits with its face towards the knife, on the screen's side.
          if (ref && waits) SettleFaceUp(ref->GetObject(), 1);
        });
  }
}

void ChopControl::SettleFaceUp(clay::Object& half, float faceX) {
  auto extent = WorldExtent(half);
  if (!extent) return;
  clay::Transform& t = half.GetTransform();
  float left = extent->left, right = extent->right, low = extent->low, high = extent->high;
  if (auto* body = half.GetComponent<clay::Rigidbody>()) body->isKinematic = true;
  // It rolls back about the lower edge behind its face, and slides towards its face as it rolls, so it
  // comes to rest where it stood, lying on its back.
  float back = faceX > 0 ? left : right;
  float slide = faceX * 0.5f * ((right - left) + (high - low));
  glm::vec3 pivot{back, low, t.Position().z};
  glm::vec3 from = t.Position() - pivot;
  glm::quat start = t.Rotation();
  // It comes down onto its rounded back on the board, not onto its box's edge.
  glm::quat lying = glm::angleAxis(glm::radians(90.f * faceX), glm::vec3(0, 0, 1));
  float drop =
      DropOnto(half, pivot + lying * from + glm::vec3(slide, 0, 0), lying * start, BoardUnder(half, low));
  clay::Ref<clay::Transform> ref(&t);
  clay::Tween::To<float>(
      &half, [] { return 0.f; },
      [ref, pivot, from, start, faceX, slide, drop](float k) {
        if (!ref) return;
        glm::quat turn = glm::angleAxis(glm::radians(90.f * faceX * k), glm::vec3(0, 0, 1));
        ref->SetPosition(pivot + turn * from + glm::vec3(slide * k, drop * k, 0));
        ref->SetRotation(turn * start);
      },
      1.f, kToppleSeconds)
      .SetEase(clay::Ease::OutBounce);
}

void ChopHalvesControl::OnDragDirection() {
  if (_isBusy || !_isFoodReady || _cutTime >= int(_chopPoints.size())) return;
  _isBusy = true;
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS01017);
  HideGestureHint();
  glm::vec3 at = _chopPoints[size_t(_cutTime)];
  SpawnEffect(at);
  StrikeKnife(at, _cutTime + 1);
  int n = ChopCount;
  bool first = _cutTime == 0;
  if (!first || SplitsFirstCut()) {
    if (_currentChopIngredient) {
      if (auto* tool = _currentChopIngredient->GetComponent<ShatterTool>()) {
        tool->SendPostSplitMessage = true;
        tool->IsAddForce = !first;
      }
      _currentChopIngredient->SendMessage(
          "Split", clay::ToBox(std::vector<glm::vec4>{ShatterTool::PlaneThrough(at, kCutNormal)}));
    }
    // The slice just cut off lies down with its face up; the last cut lets the end piece fall too.
    if (!first && IngredientsParent) {
      LaySliceDown(*IngredientsParent);
      if (_cutTime + 1 == n) LetEndPieceFall(*IngredientsParent);
    }
  }
  if (first) PartHalves();
  ++_cutTime;
  MovePointer(_cutTime, n, kCutPause);
  Later(
      first ? kFirstPause : kCutPause,
      [this, n, first] {
        if (_cutTime >= n) {
          _isFinished = true;
          return;
        }
        _isBusy = false;
        // After the parting the knife goes to the half named "1"; then it stays on what is left of it.
        clay::Object* next = nullptr;
        if (IngredientsParent) {
          clay::Object& p = IngredientsParent->GetObject();
          if (first) {
            for (size_t i = 0; i < p.ChildCount(); ++i)
              if (!p.Child(i).DestroyPending() && NameHas(p.Child(i), "1")) next = &p.Child(i);
          } else {
            next = LastRemainder(*IngredientsParent);
          }
        }
        if (next) _currentChopIngredient = next;
        if (MayShowHint()) ShowGestureHint();
      },
      true);
}

void ChopOnionControl::GoOn() {
  BoardStepControl::GoOn();
  if (_isInited && !_isFinished && MayShowHint()) ShowGestureHint();
}

}  // namespace Pantrovia::Cook
