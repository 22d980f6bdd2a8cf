/*
 * Runs drag and drop for food pieces taken from two containers. Subclasses hand over the
 * containers in Awake through SetSource, hook up the gestures in Init through WireSource, and open
 * a container with SourceReady once it has slid into view. A release switches that container's
 * gesture off and passes the piece to the subclass's OnDrop, which either calls TakePiece and
 * places it or calls MoveBack. EnableSource alone decides whether a drag may start again. Shared
 * state is _sources, whose pieces and homes must keep the same length and order, and _expected,
 * the container whose turn it is.
 */
#include "game/cook/steps/place_controls.h"

#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia::Cook {
namespace {

// Walks up the parents starting at the object itself, so root counts as being under root; a null
// object gives false.
bool IsUnder(const clay::Object* o, const clay::Object* root) {
  for (; o; o = o->Parent())
    if (o == root) return true;
  return false;
}

bool NameHas(const clay::Transform& t, const char* part) {
  return t.GetObject().Name().find(part) != std::string::npos;
}

}  // namespace

// ---- PlacePiecesControl ----

clay::Transform* PlacePiecesControl::NextPiece(int i) const {
  if (i < 0 || i > 1 || _sources[size_t(i)].pieces.empty()) return nullptr;
  return _sources[size_t(i)].pieces.back().Get();
}

bool PlacePiecesControl::IsTakingDrags(int i) const {
  return i >= 0 && i < 2 && _sources[size_t(i)].gesture && _sources[size_t(i)].gesture->Enabled();
}

void PlacePiecesControl::SetSource(int i, clay::Transform* container,
                                   const std::vector<clay::Ref<clay::Transform>>& pieces, ShakeHint* shake) {
  Source& s = _sources[size_t(i)];
  s.container = container;
  s.pieces.clear();
  // Null entries are dropped here, so the loops over pieces in this file can use them without
  // checking again. Homes are not filled yet; WireSource does that.
  for (auto& p : pieces)
    if (p) s.pieces.push_back(p);
  s.shake = shake;
  if (shake) {
    shake->Strength = 10;
    shake->Duration = 0.35f;
    shake->SetTween(true);
  }
}

void PlacePiecesControl::WireSource(int i, DragPlane plane,
                                    std::function<void(clay::Transform&, glm::vec2)> drop) {
  Source& s = _sources[size_t(i)];
  // Without a container there is no object to hold the gesture, so the source stays unwired and
  // the later null checks on gesture skip it.
  if (!s.container) return;
  // Entry k in homes belongs to entry k in pieces. These places are recorded where the container
  // stands now; a container that slides afterwards needs them taken again once it has arrived.
  s.homes.clear();
  for (auto& p : s.pieces) s.homes.push_back(p->Position());
  clay::Object& o = s.container->GetObject();
  s.gesture = o.GetOrAddComponent<DragObjectGesture>();
  Utility::ChangeLayer(&o, kCookingLayer, true);
  s.gesture->SetEventCamera(EventCamera());
  s.gesture->DragLayer = kDragLayer;
  s.gesture->SetIsChangeLayer(true);
  s.gesture->SetPlane(plane);
  if (clay::Transform* next = NextPiece(i)) s.gesture->SetDragObject(next, false);
  s.gesture->SetCallbacks(Gate([this, i] { OnPickUp(i); }), {}, {});
  s.gesture->AddCallback(Gate([this](clay::PointerEventData& e) { OnBaseDown(&e); }), {},
                         Gate([this, i, drop](clay::PointerEventData& e) {
                           // The source is looked up again by index at release time, so the
                           // handler sees its present state. The gesture goes off before drop runs
                           // and stays off until EnableSource allows it, which keeps a second
                           // piece from being picked up while this one is still being placed or
                           // returned.
                           Source& src = _sources[size_t(i)];
                           clay::Transform* piece = src.gesture ? src.gesture->DragObj.Get() : nullptr;
                           if (src.gesture) src.gesture->SetEnabled(false);
                           if (piece) drop(*piece, e.position);
                         }));
  // Wiring leaves the drag off; SourceReady opens it when the container is in view.
  s.gesture->SetEnabled(false);
  _gestures.emplace_back(s.gesture.Get());
}

void PlacePiecesControl::SourceReady(int i) {
  // The flag has to be set before the two calls below, since both EnableSource and ShakeExpected
  // test it.
  _sources[size_t(i)].ready = true;
  EnableSource(i);
  if (i == _expected) ShakeExpected();
}

void PlacePiecesControl::EnableSource(int i) {
  Source& s = _sources[size_t(i)];
  // An empty container takes no drag: there is nothing left in it to carry.
  bool on = s.ready && !s.movingBack && !s.pieces.empty() && !IsSuspend && !_isFinished && !_isDone;
  if (s.gesture) {
    // The drag object is renewed each time the drag opens, because TakePiece may have removed the
    // piece that the gesture held before.
    if (on) s.gesture->SetDragObject(s.pieces.back().Get(), false);
    s.gesture->SetEnabled(on);
  }
}

void PlacePiecesControl::DisableSources() {
  for (auto& s : _sources)
    if (s.gesture) s.gesture->SetEnabled(false);
}

void PlacePiecesControl::TakePiece(int i, clay::Transform& piece) {
  Source& s = _sources[size_t(i)];
  for (size_t k = 0; k < s.pieces.size(); ++k)
    if (s.pieces[k].Get() == &piece) {
      s.pieces.erase(s.pieces.begin() + long(k));
      // The home is erased at the same index as its piece. With pieces A, B, C and B taken, both
      // lists close up to A, C; leaving homes alone would send C back to B's place.
      s.homes.erase(s.homes.begin() + long(k));
      break;
    }
}

void PlacePiecesControl::MoveBack(int i, clay::Transform& piece, std::function<void()> arrived) {
  Source& s = _sources[size_t(i)];
  // If the piece is not in the list, its present position serves as home and the tween leaves it
  // where it is.
  glm::vec3 home = piece.Position();
  for (size_t k = 0; k < s.pieces.size(); ++k)
    if (s.pieces[k].Get() == &piece) home = s.homes[k];
  // While this is set EnableSource keeps the drag closed, so GoOn cannot reopen the container
  // while a piece is still flying back.
  s.movingBack = true;
  ++_misses;
  // The completion handler holds a Ref and tests it, since the piece may be gone by the time the
  // tween ends.
  clay::Ref<clay::Transform> ref(&piece);
  clay::Tweens::Kill(&piece);
  clay::Tween::Move(piece, home, kBackSeconds).SetOwner(this).OnComplete(Gate([this, i, ref, arrived] {
    if (ref) Utility::ChangeLayer(&ref->GetObject(), kCookingLayer, true);
    // Cleared before EnableSource, which would otherwise still refuse the drag. The arrived
    // callback comes last, so it finds the container already open again.
    _sources[size_t(i)].movingBack = false;
    EnableSource(i);
    if (arrived) arrived();
  }));
}

void PlacePiecesControl::OnPickUp(int i) {
  StopShakes();
  if (_interactingCallback) _interactingCallback(this);
  (void)i;
}

void PlacePiecesControl::ShakeExpected() {
  // This one test guards every caller: without focus, while suspended, or once the work is
  // finished or done, no wiggle starts. Callers need not check these themselves.
  if (!_isFocused || _isFinished || _isDone || IsSuspend) return;
  Source& s = _sources[size_t(_expected)];
  if (!s.shake || !s.ready || s.pieces.empty()) return;
  s.shake->StartShakeLoop([] { AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS16004); });
  s.shaking = true;
}

void PlacePiecesControl::StopShakes() {
  for (auto& s : _sources) {
    if (s.shake) s.shake->StopShakeLoop();
    s.shaking = false;
  }
}

bool PlacePiecesControl::Hits(glm::vec2 screen, const clay::Object* target) {
  clay::Camera* cam = EventCamera();
  if (!cam || !target) return false;
  auto ray = cam->PointerRay(screen);
  if (!ray) return false;
  // Every collider along the ray within 50 units is tried, not just the nearest, so a piece or
  // prop lying in front of the target does not block the drop. Disabled colliders do not count.
  for (auto& hit : clay::Physics::RaycastAll(*ray, 50))
    if (hit.collider && hit.collider->Enabled() && IsUnder(&hit.collider->GetObject(), target)) return true;
  return false;
}

int PlacePiecesControl::HitsOneOf(glm::vec2 screen, const std::vector<clay::Ref<clay::Collider>>& targets) {
  clay::Camera* cam = EventCamera();
  if (!cam) return -1;
  auto ray = cam->PointerRay(screen);
  if (!ray) return -1;
  auto hits = clay::Physics::RaycastAll(*ray, 50);
  // Targets form the outer loop, so list order decides rather than distance: if the ray meets
  // sheets 2 and 1, the answer is 1. A disabled target is passed over, which is how
  // MakeSushiControl closes a sheet that is already served.
  for (size_t i = 0; i < targets.size(); ++i)
    for (auto& hit : hits)
      if (targets[i] && targets[i]->Enabled() && hit.collider == targets[i].Get()) return int(i);
  return -1;
}

void PlacePiecesControl::CountPlaced() {
  ++_placed;
  // The count is raised first, so the third piece moves the pointer to 3 of 8.
  MovePointer(_placed, kPieces, kPointerSeconds);
  if (_placed >= kPieces) {
    // Setting the flag before closing the sources matters: EnableSource and ShakeExpected both
    // test it, so later tween or timer callbacks cannot open a drag or start a wiggle again.
    _isFinished = true;
    StopShakes();
    DisableSources();
  }
}

void PlacePiecesControl::Suspend() {
  CookStepControlBase::Suspend();
  DisableSources();
  StopShakes();
}

void PlacePiecesControl::GoOn() {
  CookStepControlBase::GoOn();
  if (_isFinished) return;
  // Both sources are offered, but EnableSource opens only those that are ready, still hold pieces
  // and have none flying back. It also reads IsSuspend, so the base call has to come first.
  EnableSource(0);
  EnableSource(1);
  ShakeExpected();
}

void PlacePiecesControl::GetFocus() {
  // The base call comes first because ShakeExpected does nothing unless _isFocused is set.
  CookStepControlBase::GetFocus();
  PutStationKnifeAway();
  if (!_isFinished) ShakeExpected();
}

void PlacePiecesControl::LoseFocus() {
  CookStepControlBase::LoseFocus();
  StopShakes();
}

void PlacePiecesControl::OnStepEnded() {
  BoardStepControl::OnStepEnded();
  StopShakes();
  DisableSources();
}

// ---- SkewerControl ----

void SkewerControl::Awake() {
  // The children are gathered in order, so child 0 is the place of the first piece threaded. The
  // list is emptied first so that a repeated call does not double it.
  _foodPosList.clear();
  if (FoodPosParent)
    for (size_t i = 0; i < FoodPosParent->GetObject().ChildCount(); ++i)
      _foodPosList.emplace_back(&FoodPosParent->GetObject().Child(i).GetTransform());
  SetSource(0, ChickenPlate.Get(), ChickenList, _chickenShake.Get());
  SetSource(1, GreenChineseOnionPlate.Get(), GreenChineseOnionList, _onionShake.Get());
  if (ChoppingBlock) Utility::ChangeLayer(ChoppingBlock.Get(), 0, true);
  // Both plates wait above the board until they slide in.
  for (clay::Transform* plate : {ChickenPlate.Get(), GreenChineseOnionPlate.Get()})
    if (plate) plate->SetPosition(plate->Position() + plate->Up() * kPlateRise);
  if (ChickenHint) ChickenHint->SetActive(false);
  if (GreenChineseOnionHint) GreenChineseOnionHint->SetActive(false);
}

void SkewerControl::Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
                         CookStepItemBarControl* uiBar) {
  // The drag plane faces the camera and lies 0.2 nearer to it than the next chicken piece, so
  // carried food passes in front of the rest. With forward (0, 0, 1) and the piece at z = 5, the
  // plane is z = 4.8. Both plates share it.
  DragPlane plane;
  if (clay::Camera* cam = EventCamera()) {
    glm::vec3 at = NextPiece(0) ? NextPiece(0)->Position() : GetTransform().Position();
    plane = {cam->GetTransform().Forward(), at - 0.2f * cam->GetTransform().Forward()};
  }
  for (int kind = 0; kind < 2; ++kind)
    WireSource(kind, plane, [this, kind](clay::Transform& piece, glm::vec2 at) { OnDrop(kind, piece, at); });
  CookStepControlBase::Init(std::move(cookStep), cookPlace, uiBar);
  if (IsEnded()) return;
  StartProgress();
  PauseProgress();
  _isFoodReady = true;
  if (!ChickenPlate) return;
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS13024);
  // The plates were raised with the pieces on them: their places are known once they are down.
  SlideBy(*ChickenPlate, -ChickenPlate->Up() * kPlateRise, kPlateSeconds, [this] {
    Source& s = _sources[0];
    s.homes.clear();
    for (auto& p : s.pieces) s.homes.push_back(p->Position());
    SourceReady(0);
    ShowFoodHint();
    RestartIdle();
  });
}

void SkewerControl::RestartIdle() {
  // Left alone for a while, the plate of the expected food wiggles.
  _idle.Kill();
  StopShakes();
  if (_isFinished) return;
  _idle = Later(kIdleSeconds, [this] { ShakeExpected(); });
}

bool SkewerControl::ShowIdleHint() {
  clay::Transform* next = NextPiece(_expected);
  // During a skewer change there is nowhere to drop, so no hint is shown; false reports that.
  if (!next || !HitTargetColl || _isFinished || _isSwitching || !_isFocused) return false;
  ShowDragHintAt(next->Position(), HitTargetColl->GetObject().GetTransform().Position());
  return true;
}

void SkewerControl::OnDrop(int kind, clay::Transform& piece, glm::vec2 screen) {
  clay::Tweens::Kill(&piece);
  // While skewers are being changed every drop counts as a miss and the piece goes back.
  bool onSkewer = !_isSwitching && HitTargetColl && Hits(screen, &HitTargetColl->GetObject());
  // The skewer takes chicken and onion in turn: the wrong one goes back too.
  bool right = onSkewer && NameHas(piece, _expected == 1 ? "葱" : "鸡") && kind == _expected;
  if (!right) {
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS16003);
    MoveBack(kind, piece);
    // From the second miss in a row the right plate wiggles at once.
    if (++_wrongTimes >= 2) {
      _idle.Kill();
      ShakeExpected();
    } else {
      RestartIdle();
    }
    return;
  }
  Thread(kind, piece);
}

void SkewerControl::Thread(int kind, clay::Transform& piece) {
  if (kind == 1) {
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS16002);
    if (OnionEffect) OnionEffect->Play();
  } else {
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS16001);
    if (ChickenEffect) ChickenEffect->Play();
  }
  // The piece leaves the lists before EnableSource runs below, so the gesture is given the next
  // piece and not the one just threaded.
  TakePiece(kind, piece);
  Utility::ChangeLayer(&piece.GetObject(), kCookingLayer, true);
  // Parented before the tweens start, because LocalRotate works relative to the parent: zero then
  // means aligned with FoodStartPoint. Hanging under the skewer also makes the piece travel with
  // it.
  if (FoodStartPoint) piece.GetObject().SetParent(&FoodStartPoint->GetObject(), true);
  glm::vec3 place = _currentIndex < int(_foodPosList.size()) && _foodPosList[size_t(_currentIndex)]
                        ? _foodPosList[size_t(_currentIndex)]->Position()
                        : piece.Position();
  // It slides onto the stick and settles square on it.
  clay::Tween::Move(piece, place, 0.3f).SetOwner(this);
  clay::Tween::LocalRotate(piece, glm::vec3(0), 0.3f).SetOwner(this);
  clay::Tween::Scale(piece, glm::vec3(1.1f), 0.3f).SetOwner(this);
  // A correct piece ends the run of misses, so the next single miss only restarts the idle wait.
  _wrongTimes = 0;
  EnableSource(kind);
  NextTarget();
}

void SkewerControl::NextTarget() {
  // Read before CountPlaced raises _placed; afterwards the first piece could no longer be told
  // from the others.
  bool first = _placed == 0;
  // Flips between 0 and 1. Four pieces flip it back to 0, so the second skewer starts with chicken
  // as well.
  _expected = 1 - _expected;
  ++_currentIndex;
  CountPlaced();
  if (_currentIndex >= kOnSkewer) {
    if (ChickenHint) ChickenHint->SetActive(false);
    if (GreenChineseOnionHint) GreenChineseOnionHint->SetActive(false);
    if (_currentSkewerIndex == 0) {
      _currentIndex = 0;
      _currentSkewerIndex = 1;
      _isSwitching = true;
      if (HitTargetColl) HitTargetColl->SetEnabled(false);
      // The wait is longer than the 0.3 second tweens in Thread, so the fourth piece has settled
      // before the skewer begins to move.
      Later(0.7f, [this] { SwitchToNextSkewer(); });
    } else {
      _idle.Kill();
    }
    return;
  }
  if (first && GreenChineseOnionPlate) {
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS13024);
    SlideBy(*GreenChineseOnionPlate, -GreenChineseOnionPlate->Up() * kPlateRise, kPlateSeconds, [this] {
      Source& s = _sources[1];
      // WireSource recorded the onions while their plate was still raised. Without fresh homes a
      // missed onion would fly back to a point 0.5 above its place on the plate.
      s.homes.clear();
      for (auto& p : s.pieces) s.homes.push_back(p->Position());
      SourceReady(1);
      ShowFoodHint();
    });
  } else {
    ShowFoodHint();
  }
  RestartIdle();
}

void SkewerControl::SwitchToNextSkewer() {
  if (!Skewer) return;
  // The full skewer slides away; the pieces stay on it, and an empty one comes back in its place.
  glm::vec3 away = glm::vec3(0, 0, 1) * 0.5f;
  clay::Tween::Move(*Skewer, Skewer->Position() + away, 0.3f).SetOwner(this).OnComplete(Gate([this, away] {
    // The threaded pieces are hidden at the far end of the slide, so the same skewer returns
    // looking empty. Their objects stay under FoodStartPoint.
    if (FoodStartPoint)
      for (size_t i = 0; i < FoodStartPoint->GetObject().ChildCount(); ++i)
        FoodStartPoint->GetObject().Child(i).SetActive(false);
    AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS13024);
    // The target is worked out from where the skewer stands now, at the end of the first move, so
    // taking the same offset off brings it back to its starting place. Drops are accepted again
    // only after it arrives.
    clay::Tween::Move(*Skewer, Skewer->Position() - away, 0.3f).SetOwner(this).OnComplete(Gate([this] {
      _isSwitching = false;
      if (HitTargetColl) HitTargetColl->SetEnabled(true);
      ShowFoodHint();
      RestartIdle();
    }));
  }));
}

void SkewerControl::ShowFoodHint() {
  if (ChickenHint) ChickenHint->SetActive(!_isFinished && _expected == 0);
  if (GreenChineseOnionHint) GreenChineseOnionHint->SetActive(!_isFinished && _expected == 1);
}

// ---- MakeSushiControl ----

void MakeSushiControl::Awake() {
  SetSource(0, RiceBowl.Get(), RiceRollList, _riceShake.Get());
  SetSource(1, SalmonPlate.Get(), SalmonList, _salmonShake.Get());
  if (ChoppingBlock) Utility::ChangeLayer(ChoppingBlock.Get(), 0, true);
  for (clay::Transform* c : {RiceBowl.Get(), SalmonPlate.Get()})
    if (c) c->SetPosition(c->Position() + glm::vec3(0, kRise, 0));
}

void MakeSushiControl::Init(std::shared_ptr<const CookStep> cookStep, CookPlaceBase* cookPlace,
                            CookStepItemBarControl* uiBar) {
  CookStepControlBase::Init(std::move(cookStep), cookPlace, uiBar);
  if (IsEnded()) return;
  for (int kind = 0; kind < 2; ++kind) {
    // Both containers are still raised at this point, which is why kRise is taken off: one now at
    // y = 3 will rest at y = 2, and its plane is laid there.
    clay::Transform* c = Container(kind);
    if (!c) continue;
    // Each piece is carried level at the height its container will stand at.
    DragPlane plane{{0, 1, 0}, c->Position() - glm::vec3(0, kRise, 0)};
    WireSource(kind, plane, [this, kind](clay::Transform& piece, glm::vec2 p) { OnDrop(kind, piece, p); });
  }
  StartProgress();
  PauseProgress();
  if (!RiceBowl) return;
  SlideBy(*RiceBowl, {0, -kRise, 0}, kSlideSeconds, [this] {
    Source& s = _sources[0];
    s.homes.clear();
    for (auto& p : s.pieces) s.homes.push_back(p->Position());
    _isFoodReady = true;
    // If the step was suspended during the slide, the rice is not opened here; the flag records
    // that the start is still owed, and ReStart carries it out.
    if (IsSuspend) {
      _isWaitToStart = true;
      return;
    }
    StartRice();
  });
}

void MakeSushiControl::StartRice() { SourceReady(0); }

void MakeSushiControl::ReStart() {
  CookStepControlBase::ReStart();
  StartRice();
}

int MakeSushiControl::SheetLayers(int i) const { return i >= 0 && i < kSheets ? _layers[i] : 0; }

bool MakeSushiControl::ShowIdleHint() {
  clay::Transform* next = NextPiece(_expected);
  if (!next || _isFinished || !_isFocused) return false;
  // Served sheets have their collider off, so the hint points to the first sheet that still lacks
  // the expected food.
  for (size_t i = 0; i < LaverCollList.size(); ++i)
    if (LaverCollList[i] && LaverCollList[i]->Enabled()) {
      ShowDragHintAt(next->Position(), LaverCollList[i]->GetObject().GetTransform().Position());
      return true;
    }
  return false;
}

void MakeSushiControl::OnDrop(int kind, clay::Transform& piece, glm::vec2 screen) {
  // A piece from the wrong container gets -1 without any ray being cast, and so goes back just
  // like a drop beside the sheets.
  int sheet = kind == _expected ? HitsOneOf(screen, LaverCollList) : -1;
  if (sheet < 0) {
    MoveBack(kind, piece, [this] { ShakeExpected(); });
    return;
  }
  // Closing the sheet stops a second piece of the same food from landing on it; NextFood opens all
  // sheets again for the salmon.
  LaverCollList[size_t(sheet)]->SetEnabled(false);
  LayOn(kind, sheet, piece);
}

void MakeSushiControl::LayOn(int kind, int sheet, clay::Transform& piece) {
  TakePiece(kind, piece);
  clay::Object& laver = LaverCollList[size_t(sheet)]->GetObject();
  Utility::ChangeLayer(&piece.GetObject(), kCookingLayer, true);
  // The laver must be the parent before the local tweens below start, since their target offset
  // and zero rotation are measured from it.
  piece.GetObject().SetParent(&laver, true);
  // Rice lies on the laver; the salmon on the rice.
  glm::vec3 at = kind == 0 ? glm::vec3(0, 0.0016f, 0) : glm::vec3(0, 0.016f, 0);
  clay::Tween::LocalMove(piece, at, 0.2f).SetOwner(this);
  clay::Tween::LocalRotate(piece, glm::vec3(0), 0.2f).SetOwner(this);
  AudioPlayManager::PlayEffectSound(kind == 0 ? AudioKeys::Effect::CTXS16016 : AudioKeys::Effect::CTXS16017);
  if (auto* anim = laver.GetComponent<clay::Animator>()) anim->SetTrigger("Play");
  // Rice is kind 0 and gives 1, salmon is kind 1 and gives 2, which are the values SheetLayers
  // reports.
  _layers[sheet] = kind + 1;
  // Counting waits 0.3 seconds, past the 0.2 second tweens, and the drag stays closed meanwhile.
  // After the fourth piece NextFood takes over instead of reopening the bowl; after the eighth
  // nothing is reopened.
  Later(0.3f, [this, kind] {
    CountPlaced();
    if (_isFinished) return;
    if (_placed == kSheets) {
      NextFood();
      return;
    }
    EnableSource(kind);
    ShakeExpected();
  });
}

void MakeSushiControl::NextFood() {
  _expected = 1;
  for (auto& c : LaverCollList)
    if (c) c->SetEnabled(true);
  if (!RiceBowl || !SalmonPlate) return;
  // The bowl goes up out of the way and the salmon comes down.
  SlideBy(*RiceBowl, {0, kRise, 0}, kSlideSeconds, [this] {
    // With ready cleared, GoOn cannot reopen the raised bowl even if rolls are left in it. The
    // salmon slide is nested here so that it starts only when the bowl is out of the way.
    _sources[0].ready = false;
    SlideBy(*SalmonPlate, {0, -kRise, 0}, kSlideSeconds, [this] {
      Source& s = _sources[1];
      s.homes.clear();
      for (auto& p : s.pieces) s.homes.push_back(p->Position());
      SourceReady(1);
    });
  });
}

}  // namespace Pantrovia::Cook
