/*
 * Runs the board steps played by swiping in one direction: peeling leaves, rolling food in flour,
 * pounding almonds and grating. Awake prepares the food out of sight or raised, Init brings it in,
 * and the swipe handlers do the work. An accepted swipe sets _isBusy, advances a counter, moves
 * the bar's pointer and starts a timed motion; the end of that motion normally clears _isBusy, so
 * strokes cannot overlap. The swipe that reaches the step's count leads to _isFinished. Food that
 * arrives while the step is suspended is noted, and for pounding and grating ReStart then does the
 * rest of the start.
 */
#include "game/cook/steps/swipe_controls.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/flow/tween.h"
#include "engine/graphics/renderers.h"
#include "engine/scene/object.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/util/utility.h"
#include "ui/meshsplit/shatter_tool.h"

namespace Pantrovia::Cook {
namespace {
// Each flip and each shred stroke plays one of three takes, drawn at random.
constexpr const char* kFlipTakes[] = {AudioKeys::Effect::CTXS01025_1, AudioKeys::Effect::CTXS01025_2,
                                      AudioKeys::Effect::CTXS01025_3};
// Random::Range on whole numbers leaves out its upper bound, so Range(1, 4) - 1 gives 0, 1 or 2,
// the indices of these arrays. A further take needs the bound raised with it.
constexpr const char* kShredTakes[] = {AudioKeys::Effect::CTXS01035_1, AudioKeys::Effect::CTXS01035_2,
                                       AudioKeys::Effect::CTXS01035_3};

// Matches `part` anywhere in the name, so "1" is found in "10" and "21" as well.
bool NameHas(const clay::Object& o, const char* part) { return o.Name().find(part) != std::string::npos; }

// Reuses a gesture already on the object, so calling it again overwrites the settings and adds no
// second one. The object owns the gesture; the pointer returned is borrowed.
template <typename G>
G* SwipeOn(clay::Object& o, GestureEvent::DragDirection dir, float minDistance) {
  auto* g = o.GetOrAddComponent<G>();
  g->DragDiretion = dir;
  g->DragMinDistance = minDistance;
  return g;
}
}  // namespace

// ---- PeelLettuceControl ----

void PeelLettuceControl::Awake() {
  if (Lettuce) Lettuce->GetObject().SetActive(false);
}

void PeelLettuceControl::Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
                              CookStepItemBarControl* uiBar) {
  // The base runs first because IsEnded is asked right after it: a step that has already ended
  // gets neither swipe nor food.
  CookStepControlBase::Init(std::move(cookStep), cookPlace, uiBar);
  if (IsEnded()) return;
  if (InteractiveAreaObj) {
    _directionGesture =
        SwipeOn<DirectionGesture>(*InteractiveAreaObj, GestureEvent::DragDirection::Right, 10);
    WireGesture(
        *_directionGesture, [this] { OnDragDirection(); }, true);
  }
  // The lettuce drops in silently.
  if (Lettuce) DropFoodIn(Lettuce->GetObject(), nullptr);
}

// Takes leaves from the last child to the first: with 8 children, index 0 is child 7 and index 1
// is child 6. This holds because a peeled leaf stays a child of the head; reparenting or
// destroying it would shift the count and skip leaves. With too few children nothing moves, though
// the swipe still counts.
void PeelLettuceControl::PeelLeaf(int index) {
  if (!Lettuce) return;
  clay::Object& head = Lettuce->GetObject();
  int i = int(head.ChildCount()) - 1 - index;
  if (i < 0) return;
  clay::Transform& leaf = head.Child(size_t(i)).GetTransform();
  // The leaf opens away from the heart, is pulled off the way the finger went (the kitchen camera looks
  // along -z, so the screen's right is world -x) and lands on the board beside it.
  glm::vec3 out = leaf.Position() - Lettuce->Position();
  // Flattened so that the turning axis lies level and the cross product with the up vector cannot
  // vanish.
  out.y = 0;
  // A leaf whose pivot sits right above the heart has no outward direction, and normalizing a zero
  // vector would give NaN; it opens towards +x instead.
  out = glm::length(out) > 1e-4f ? glm::normalize(out) : glm::vec3(1, 0, 0);
  glm::vec3 axis = glm::normalize(glm::cross(glm::vec3(0, 1, 0), out));
  glm::quat start = leaf.Rotation();
  glm::vec3 from = leaf.Position();
  // Each leaf lands a little farther out, higher and further along -z than the one before, so they
  // fan out without lying in the same place: leaf 0 is offset by (-0.15, 0, 0.05), leaf 4 by
  // (-0.198, 0.016, -0.07).
  glm::vec3 to = Lettuce->Position() + glm::vec3(-0.15f - 0.012f * float(index), 0.004f * float(index),
                                                 0.05f - 0.03f * float(index));
  // The tween checks this reference on each update, as the leaf may be destroyed before it lands.
  // The other captures are copies, so the path stays fixed even if the head moves.
  clay::Ref<clay::Transform> ref(&leaf);
  clay::Tween::To<float>(
      &leaf.GetObject(), [] { return 0.f; },
      [ref, start, from, to, axis](float k) {
        if (!ref) return;
        // The leaf opens to its full 75 degrees by k = 0.5, then folds back by 80 percent of that:
        // at k = 1 the angle is 75 - 60 = 15 degrees. The lift peaks at 0.06 halfway and is back
        // to about zero at the end.
        float open = std::min(k * 2, 1.f);
        float lift = std::sin(k * 3.14159f) * 0.06f;
        glm::quat turn =
            glm::angleAxis(glm::radians(75.f * open - 75.f * std::max(0.f, k - 0.5f) * 2 * 0.8f), axis);
        // Multiplying on the left turns the leaf about the world axis computed above, not about
        // its own tilted one.
        ref->SetRotation(turn * start);
        ref->SetPosition(glm::mix(from, to, k * k) + glm::vec3(0, lift, 0));
      },
      1.f, kPeelSeconds)
      .SetEase(clay::Ease::OutQuad);
}

// Refused swipes leave the hint alone, since the guard comes before anything else.
void PeelLettuceControl::OnDragDirection() {
  if (_isBusy || !_isFoodReady || _peelTime >= kPeelCount) return;
  HideGestureHint();
  _isBusy = true;
  if (LettuceAnim) LettuceAnim->SetTrigger("Play");
  // Called before the counter goes up, so the first leaf has index 0, while MovePointer below gets
  // the number of leaves already peeled, starting at 1.
  PeelLeaf(_peelTime);
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS01038);
  ++_peelTime;
  MovePointer(_peelTime, kPeelCount, kPeelSeconds);
  // Set at the swipe itself, while the last leaf is still in the air.
  if (_peelTime > kPeelCount - 1) _isFinished = true;
  // Waits as long as the leaf's tween lasts, so the next swipe is taken only once the leaf is
  // down.
  Later(
      kPeelSeconds,
      [this] {
        // After the fifth leaf the busy flag stays set: the swipe is dead.
        if (_peelTime <= kPeelCount - 1) {
          _isBusy = false;
          if (MayShowHint() && !_isInteracting) ShowGestureHint();
        }
      },
      true);
}

void PeelLettuceControl::ShowGestureHint() {
  if (!MayShowHint() || !Lettuce) return;
  // Hint directions are in the world: the kitchen camera looks along -z, so the screen's right is -x.
  ShowHint(HintKind::Direction, Lettuce->Position() + glm::vec3(0, 0.06f, 0), {-1, 0, 0});
}

// ---- CoverFlourControl ----

void CoverFlourControl::Awake() {
  // Wired before the food arrives; swipes made before _isFoodReady is set are turned away in
  // OnDragDirection.
  if (InteractiveAreaObj) {
    _directionGesture =
        SwipeOn<DirectionGesture>(*InteractiveAreaObj, GestureEvent::DragDirection::Right, 10);
    WireGesture(
        *_directionGesture, [this] { OnDragDirection(); }, true);
  }
  if (!InteractableObj) return;
  std::vector<clay::MeshRenderer*> renderers;
  // Renderers that share an object with a particle system are left out, so the effects keep their
  // own material.
  for (auto* r : InteractableObj->GetComponentsInChildren<clay::MeshRenderer>(true))
    if (!r->GetObject().GetComponent<clay::ParticleSystem>()) renderers.push_back(r);
  if (renderers.empty()) {
    clay::LogError("怎么没有Renderer呢????");
  } else {
    // One new material, made from the first renderer's, goes into slot 0 of them all, so a single
    // float tween flours the whole food. Whatever the other renderers had in that slot is
    // replaced. With no renderer _bananaMat stays null and the flips go on without the colour
    // change.
    _bananaMat = std::make_shared<clay::render::Material>(renderers.front()->GetMaterial(0));
    for (auto* r : renderers) r->SetSharedMaterial(_bananaMat, 0);
    _bananaMat->SetFloat("_Transition", TransitionStart);
  }
  // The distance left to full cover, so the last flip ends at exactly 1. From a start of 0.2 it is
  // 0.8, and halfway through the flips the target is 0.2 + 0.8 * 0.5 = 0.6.
  _transitionChangeCount = 1 - TransitionStart;
  InteractableObj->SetActive(false);
}

void CoverFlourControl::Start() {
  if (FlourEffect) FlourEffect->Stop(true);
}

void CoverFlourControl::Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
                             CookStepItemBarControl* uiBar) {
  CookStepControlBase::Init(std::move(cookStep), cookPlace, uiBar);
  if (IsEnded() || !InteractableObj) return;
  // A quick drop into the flour, which puffs up as the food lands.
  InteractableObj->SetActive(true);
  clay::Transform& t = InteractableObj->GetTransform();
  // Read before the food is raised; it is the place the drop returns to.
  glm::vec3 rest = t.Position();
  t.SetPosition(rest + glm::vec3(0, kDropHeight, 0));
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS01016);
  clay::Tween::Move(t, rest, 0.3f).SetEase(clay::Ease::OutCirc).SetOwner(this).OnComplete([this] {
    if (!IsEnded()) OnFoodReady();
  });
  // Half of the drop's time, but OutCirc is fast at first: at half time the food has covered about
  // 87 percent of the way, so the puff meets it near the flour.
  Later(0.15f, [this] {
    if (FlourEffect) FlourEffect->Play();
  });
  PauseProgress();
}

// Works one way only: false destroys the gesture for good and true does nothing. The gesture
// leaves _gestures before it is destroyed, so the list keeps no entry for a dead object.
void CoverFlourControl::SetInteractable(bool interactable) {
  if (interactable || !_directionGesture) return;
  std::erase_if(_gestures,
                [this](const clay::Ref<GestureEvent>& g) { return g.Get() == _directionGesture.Get(); });
  clay::Object::Destroy(_directionGesture.Get());
  _directionGesture = {};
}

void CoverFlourControl::OnDragDirection() {
  // The callback and the hint come before the guard, so even a swipe refused during a roll is
  // reported as interaction and hides the hint.
  if (_interactingCallback) _interactingCallback(this);
  HideGestureHint();
  if (_isBusy || !_isFoodReady || _currentFlipTime >= kFlipCount) return;
  _isBusy = true;
  AudioPlayManager::PlayEffectSound(kFlipTakes[clay::Random::Range(1, 4) - 1]);
  ++_currentFlipTime;
  MovePointer(_currentFlipTime, kFlipCount, 0.5f);
  if (_currentFlipTime == kFlipCount) {
    SetInteractable(false);
    _isFinished = true;
  }
  // The target is worked out from the flip count rather than added to the present value, so
  // rounding or a cut-short tween does not build up over the flips.
  if (_bananaMat)
    clay::Tween::MaterialFloat(
        this, _bananaMat, "_Transition",
        TransitionStart + _transitionChangeCount * float(_currentFlipTime) / kFlipCount, 0.3f);
  if (FlourEffect) FlourEffect->Play();
  if (!InteractableObj) return;
  clay::Transform& t = InteractableObj->GetTransform();
  clay::Tween::BlendableLocalRotate(t, {0, 0, RotateDelta}, 0.5f).SetEase(clay::Ease::Linear).SetOwner(this);
  // The food hops while it turns, so it rolls over the flour rather than through it.
  glm::vec3 from = t.Position();
  // The hop is measured from the position at the swipe: halfway the food is half of MoveDelta
  // along and 0.03 up, and at k = 1 it lies at the full distance, back at its starting height. It
  // lasts the same 0.5 seconds as the turn, so _isBusy clears when both are done.
  clay::Ref<clay::Transform> ref(&t);
  float move = MoveDelta;
  clay::Tween::To<float>(
      this, [] { return 0.f; },
      [ref, from, move](float k) {
        if (ref) ref->SetPosition(from + glm::vec3(move * k, std::sin(k * 3.14159f) * 0.03f, 0));
      },
      1.f, 0.5f)
      .SetEase(clay::Ease::Linear)
      .OnComplete([this] {
        if (IsEnded()) return;
        _isBusy = false;
        if (MayShowHint() && !_isInteracting) ShowGestureHint();
      });
}

void CoverFlourControl::Suspend() {
  BoardStepControl::Suspend();
  HideGestureHint();
}

void CoverFlourControl::ShowGestureHint() {
  if (!MayShowHint() || !InteractableObj) return;
  ShowHint(HintKind::Direction, InteractableObj->GetTransform().Position(), {-1, 0, 0});
}

// ---- CrushAlmondsControl ----

void CrushAlmondsControl::Awake() {
  // Range(2, 5) gives 2, 3 or 4, so the count is 3, 5 or 7 and always odd. It overwrites any value
  // set on the component and must come before the factors below, which divide by it.
  CrushCount = 2 * clay::Random::Range(2, 5) - 1;
  _almondsList.clear();
  _crushedAlmondsList.clear();
  if (AlmondsParent)
    for (size_t i = 0; i < AlmondsParent->GetObject().ChildCount(); ++i)
      _almondsList.emplace_back(&AlmondsParent->GetObject().Child(i));
  if (CrushedAlmondParent)
    for (size_t i = 0; i < CrushedAlmondParent->GetObject().ChildCount(); ++i)
      _crushedAlmondsList.emplace_back(&CrushedAlmondParent->GetObject().Child(i));
  // Whole-number division, with the remainder left to the last stroke. With 20 almonds and 7
  // strokes, 2 go at each of the first six and the last takes the other 8. With fewer almonds than
  // strokes the factor is 0 and they all go at the end.
  _disapearAlmondsFactor = int(_almondsList.size()) / CrushCount;
  _showCrushedAlmondsFactor = int(_crushedAlmondsList.size()) / CrushCount;
  for (auto& piece : _crushedAlmondsList) piece->SetActive(false);
  // Raised by the same one unit that Init slides it down; change both together.
  if (Mortar) Mortar->SetPosition(Mortar->Position() + glm::vec3(0, 1, 0));
}

void CrushAlmondsControl::Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
                               CookStepItemBarControl* uiBar) {
  CookStepControlBase::Init(std::move(cookStep), cookPlace, uiBar);
  if (IsEnded()) return;
  if (InteractableAreaObj) {
    _directionGesture = SwipeOn<DirectionGesture>(*InteractableAreaObj, GestureEvent::DragDirection::Down, 5);
    WireGesture(
        *_directionGesture, [this] { OnDragDirection(); }, true);
    // The mortar takes strokes while the pestle still comes down, unless the step is held.
    _directionGesture->SetEnabled(!IsSuspend);
  }
  PauseProgress();
  if (Mortar) SlideBy(*Mortar, {0, -1, 0}, 0.4f, [this] { OnFoodReady(); });
}

// While suspended this only records that the food is in and waiting; ReStart later turns the swipe
// on and shows the hint instead.
void CrushAlmondsControl::OnFoodReady() {
  _isFoodReady = true;
  if (IsSuspend) {
    _isWaitToStart = true;
    return;
  }
  // A hold and a release while the food came in left the swipe off.
  SetGesturesEnabled(true);
  if (MayShowHint()) ShowGestureHint();
  PauseProgress();
}

void CrushAlmondsControl::ReStart() {
  CookStepControlBase::ReStart();
  SetGesturesEnabled(true);
  if (MayShowHint()) ShowGestureHint();
  PauseProgress();
}

// Looks at each almond's own active flag, not at its parents', and skips references that have
// gone.
int CrushAlmondsControl::AlmondsLeft() const {
  int n = 0;
  for (auto& a : _almondsList)
    if (a && a->ActiveSelf()) ++n;
  return n;
}

void CrushAlmondsControl::OnDragDirection() {
  if (_isBusy || !Mortar) return;
  _isBusy = true;
  HideGestureHint();
  // Goes on counting past CrushCount, as extra strokes are still played; the pointer is moved only
  // for the strokes that count.
  ++_crushTime;
  if (_crushTime <= CrushCount) MovePointer(_crushTime, CrushCount, 0.1f);
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS01030);
  clay::Transform& pestle = *Mortar;
  // Along the pestle's own axis rather than the world's, so a leaning pestle pounds the way it
  // leans.
  glm::vec3 down = -pestle.Up() * MoveDistance;
  int stroke = _crushTime;
  SlideBy(pestle, down, 0.1f, [this, stroke] {
    if (CrushEffect) {
      CrushEffect->Stop(true);
      CrushEffect->Play();
    }
    // Strokes after the last still pound, but the almonds are all crushed by then.
    if (stroke < CrushCount) {
      // _disapearAlmondsCount is a cursor kept between strokes, so each stroke carries on where
      // the last one stopped. It moves on even past an entry that has gone, and the size check
      // keeps it inside the list.
      for (int i = 0; i < _disapearAlmondsFactor && _disapearAlmondsCount < int(_almondsList.size()); ++i)
        if (auto& a = _almondsList[size_t(_disapearAlmondsCount++)]) a->SetActive(false);
      for (int i = 0;
           i < _showCrushedAlmondsFactor && _showCrushedAlmondsCount < int(_crushedAlmondsList.size()); ++i)
        if (auto& c = _crushedAlmondsList[size_t(_showCrushedAlmondsCount++)]) c->SetActive(true);
    } else if (stroke == CrushCount) {
      // Sweeps up what the rounded-down factors left over, so no whole almond remains and all the
      // crushed pieces show.
      for (; _disapearAlmondsCount < int(_almondsList.size()); ++_disapearAlmondsCount)
        if (auto& a = _almondsList[size_t(_disapearAlmondsCount)]) a->SetActive(false);
      for (; _showCrushedAlmondsCount < int(_crushedAlmondsList.size()); ++_showCrushedAlmondsCount)
        if (auto& c = _crushedAlmondsList[size_t(_showCrushedAlmondsCount)]) c->SetActive(true);
      // Set when the pestle lands, not at the swipe as in the peeling and flouring steps, so the
      // step does not finish before the almonds are crushed.
      _isFinished = true;
    }
    // The two minus signs cancel: this moves up by MoveDistance and undoes the downstroke. A new
    // swipe is taken after 0.1 + 0.08 = 0.18 seconds.
    SlideBy(*Mortar, -(-Mortar->Up() * MoveDistance), 0.08f, [this] { _isBusy = false; });
  });
}

void CrushAlmondsControl::ShowGestureHint() {
  if (!MayShowHint() || !Mortar) return;
  // The pestle is pounded by a swipe down the screen: the arrow beside it points straight down, whichever
  // way the pestle leans.
  ShowHint(HintKind::Direction, Mortar->Position() + glm::vec3(-0.05f, 0.1f, 0), {0, -1, 0});
}

// ---- ShredControl ----

void ShredControl::Awake() {
  // This object is the pattern DropShreds copies, so it stays hidden itself.
  if (IngredientSlice) IngredientSlice->SetActive(false);
  if (ShredPoint) _shredPlane = ShatterTool::PlaneThrough(ShredPoint->Position(), ShredPoint->Forward());
  // The first child is the block to be grated; RefreshIngredient points _ingredient at a new piece
  // after each split.
  if (IngredientParent && IngredientParent->GetObject().ChildCount() > 0)
    _ingredient = &IngredientParent->GetObject().Child(0);
  if (DragCollider) _colliderCenter = DragCollider->center;
  if (IngredientParent) IngredientParent->SetPosition(IngredientParent->Position() + glm::vec3(0, 1, 0));
}

void ShredControl::Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
                        CookStepItemBarControl* uiBar) {
  CookStepControlBase::Init(std::move(cookStep), cookPlace, uiBar);
  if (IsEnded()) return;
  // The grater's plane is where the step now stands.
  if (ShredPoint) _shredPlane = ShatterTool::PlaneThrough(ShredPoint->Position(), ShredPoint->Forward());
  if (IngredientParent) {
    // The gesture sits on the moving parent, so it travels with the block.
    _directionGesture =
        SwipeOn<DirectionGesture>(IngredientParent->GetObject(), GestureEvent::DragDirection::Down, 10);
    WireGesture(
        *_directionGesture, [this] { OnDragDirection(); }, true);
    _directionGesture->SetEnabled(!IsSuspend);
  }
  if (ChoppingBlock) Utility::ChangeLayer(ChoppingBlock.Get(), 0, true);
  if (auto* bar = Bar()) bar->Hide();
  if (IngredientParent)
    SlideBy(*IngredientParent, {0, -1 - 0.0f, 0}, 0.4f, [this] {
      // It came down from one unit above its rest place.
      OnFoodReady();
    });
}

// Differs from the almonds' version in calling StartProgress; the pause has to come after it to
// leave the progress paused.
void ShredControl::OnFoodReady() {
  _isFoodReady = true;
  if (IsSuspend) {
    _isWaitToStart = true;
    return;
  }
  // A hold and a release while the food came in left the swipe off.
  SetGesturesEnabled(true);
  if (MayShowHint()) ShowGestureHint();
  StartProgress();
  PauseProgress();
}

// Repeats the start that OnFoodReady skips when the food arrives during a hold, so the two should
// be changed together.
void ShredControl::ReStart() {
  CookStepControlBase::ReStart();
  SetGesturesEnabled(true);
  if (MayShowHint()) ShowGestureHint();
  StartProgress();
  PauseProgress();
}

void ShredControl::DropShreds() {
  if (!IngredientSlice || !IngredientSliceGeneratePoint) return;
  int made = 0;
  // The limit is drawn afresh on each pass, from 2 to 4, so a stroke makes 2 to 4 shreds but not
  // evenly: after two it stops on a draw of 2, after three on a draw of 2 or 3. With even draws
  // the odds are 3, 4 and 2 in 9.
  do {
    clay::Object* shred =
        clay::Object::Instantiate(*IngredientSlice, &IngredientSliceGeneratePoint->GetObject());
    // The height steps through six levels, 0 to 0.02, and starts over, so the pile looks layered
    // without growing taller. _shredsMade is kept between strokes, so the cycle runs on from one
    // to the next.
    shred->GetTransform().SetLocalPosition({clay::Random::Range(-0.03f, 0.03f),
                                            0.004f * float(_shredsMade % 6),
                                            clay::Random::Range(-0.02f, 0.02f)});
    shred->GetTransform().SetLocalEulerAngles({0, float(clay::Random::Range(0, 360)), 0});
    // The pattern was switched off in Awake, so the copy is switched on here.
    shred->SetActive(true);
    ++made;
    ++_shredsMade;
  } while (made < clay::Random::Range(2, 5));
}

void ShredControl::OnDragDirection() {
  if (_interactingCallback) _interactingCallback(this);
  HideGestureHint();
  if (_isBusy || !IngredientParent) return;
  AudioPlayManager::PlayEffectSound(kShredTakes[clay::Random::Range(1, 4) - 1]);
  _isBusy = true;
  ++_shredTime;
  // Set at the swipe, before the last stroke has reached its end. DropShreds still runs for that
  // stroke.
  if (_shredTime >= ShredCount) _isFinished = true;
  MovePointer(_shredTime, ShredCount, kStrokeSeconds);
  int stroke = _shredTime;
  SlideBy(*IngredientParent, {0, -ShredDistance, 0}, kStrokeSeconds, [this, stroke] {
    if (stroke < ShredCount) {
      if (_ingredient) {
        // Set before the message goes out, so the flag is already on when the tool handles the
        // split.
        if (auto* tool = _ingredient->GetComponent<ShatterTool>()) tool->SendPostSplitMessage = true;
        _ingredient->SendMessage("Split", clay::ToBox(std::vector<glm::vec4>{_shredPlane}));
      }
      // The split changes the children of IngredientParent, so the next stroke needs _ingredient
      // pointed at the piece that remains.
      StartCoroutine(RefreshIngredient(), "RefreshIngredient");
      // Each stroke brings the block nearer the grater for the next layer.
      glm::vec3 back = glm::vec3(0, ShredDistance, 0) - IngredientParent->Forward() * CloseDistance;
      // The upward part cancels the downstroke exactly, so the net shift for each stroke is
      // CloseDistance against the parent's forward axis.
      SlideBy(*IngredientParent, back, 0.07f, [this] { _isBusy = false; });
    } else if (_ingredient) {
      // The last stroke uses up the block and leaves _isBusy set, so no further swipe is taken.
      clay::Object::Destroy(_ingredient.Get());
      _ingredient = {};
    }
    // Moves on at each stroke, the last included: after 5 strokes the centre has shifted by 0.08
    // along the collider's z axis.
    if (DragCollider) DragCollider->center += glm::vec3(0, 0, 0.016f);
    DropShreds();
  });
}

// Waits one frame after the split before looking at the children, then tests the parent again
// because it may have been destroyed meanwhile. Children with "1" in their name are discarded and
// the first one left becomes the block; if none is left, _ingredient keeps its old value.
clay::Routine ShredControl::RefreshIngredient() {
  co_await clay::NextFrame{};
  if (!IngredientParent) co_return;
  clay::Object& p = IngredientParent->GetObject();
  // Goes backwards so that a child taken out of the list cannot shift those still to be visited.
  for (size_t i = p.ChildCount(); i-- > 0;)
    if (NameHas(p.Child(i), "1") && !p.Child(i).DestroyPending()) clay::Object::Destroy(&p.Child(i));
  // A destroyed child may still be listed, so pending ones are skipped; otherwise the next stroke
  // could be given a piece about to vanish.
  for (size_t i = 0; i < p.ChildCount(); ++i)
    if (!p.Child(i).DestroyPending()) {
      _ingredient = &p.Child(i);
      break;
    }
}

void ShredControl::ShowGestureHint() {
  if (!MayShowHint() || !IngredientParent) return;
  ShowHint(HintKind::Direction, IngredientParent->Position(), {0, -1, 0});
}

}  // namespace Pantrovia::Cook
