/*
 * Drives the lottery scene as a chain of callbacks: the machine lands and spins, the tap draws,
 * the opening shows the prize, and the show control reports back through the listener methods. The
 * tap settles the outcome and stores it in _drawResult, which the effect, the display and the coin
 * payment read later, so it must not change until the prize is done. _isOnceMore tells the first
 * prize from the second in AfterGetPrize and is not cleared again.
 */
#include "game/progression/draw/draw_manager.h"

#include "engine/base/log.h"
#include "engine/base/platform.h"
#include "engine/flow/owned_callback.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/util/utility.h"
#include "game/progression/collect_draw_piece_control.h"
#include "game/restaurant/economy/economy_manager.h"

namespace Pantrovia::Draw {

namespace {
// The bar's two resting heights lie 100 units apart, and each slide between them takes the same
// 0.3 s.
constexpr float kBarShownY = 320, kBarHiddenY = 420, kBarSlideSeconds = .3f;
constexpr float kEffectDelay = .15f;
}  // namespace

void DrawManager::Start() {
  if (OnceMoreImg && FreeOnceMoreTex) OnceMoreImg->sprite = FreeOnceMoreTex;
  if (OnceMoreBtn) {
    OnceMoreBtn->SetDownCallback(clay::Owned(this, &DrawManager::OnDownOnceMoreBtn));
    OnceMoreBtn->onClick.Add(clay::Owned(this, &DrawManager::OnClickOnceMoreBtn));
  }
  clay::LogError("添加回调");
  if (ReturnBtn) {
    ReturnBtn->onClick.Add(clay::Owned(this, &DrawManager::OnClickReturn));
    _returnBtnObj = &ReturnBtn->GetObject();
  }
  _isReturnBtnShow = false;
  // Starts at zero scale so that AfterGetPrize can grow it to full size when the free draw is
  // offered.
  if (OnceMoreBtn) OnceMoreBtn->GetTransform().SetLocalScale(glm::vec3(0));
  clay::LogError("先隐藏");
  if (_returnBtnObj) _returnBtnObj->SetActive(false);
  // The grants come before InitPools, which reads the piece total and the completed prizes.
  // Clearing the flag afterwards keeps later visits from granting them again.
  if (CollectDrawPieceControl::IsFirstEnterDrawModule()) {
    for (const DrawResult& piece : DefaultCollectList)
      CollectDrawPieceControl::AddCollect(piece.Type, piece.PieceIndex, true);
    CollectDrawPieceControl::SetIsFirstEnterDrawModule(false);
  }
  if (DrawControllerIns) DrawControllerIns->InitPools();
  // The capsule's tap and opening come to this lottery through the capsule's own gesture.
  if (EggMachine && EggMachine->EggTrasform)
    if (auto* gesture = EggMachine->EggTrasform->GetObject().GetComponent<GestureEvent>())
      gesture->AddCallback({}, {}, {}, clay::Owned(this, [this](clay::PointerEventData&) {
                             OnClickEgg();
                             // Uses the same delay as the machine's own opening, counted from the
                             // same tap, so the prize appears as the capsule opens. OnClickEgg has
                             // already filled _drawResult by then.
                             clay::DelayedCall(this, EggMachineController::kOpenAfterTap,
                                               [this] { OnEggOpen(); });
                           }));
}

void DrawManager::Update() {
  // Starting a draw at will is a developer's tool.
  if (clay::Platform::IsDebugBuild() && clay::Input::GetKeyDown("C")) StartDraw({});
  if (!_isReturnBtnShow || !_returnBtnObj || !clay::Input::GetMouseButtonDown(0)) return;
  // Anything left over the return button would trap the child: it is found and put away.
  auto hits = clay::EventSystem::RaycastAll(clay::Input::MousePosition());
  // The list's size stands for "not found". A hit on a child of the button counts too, because the
  // inner loop climbs through the parents.
  size_t at = hits.size();
  for (size_t i = 0; i < hits.size(); ++i)
    for (clay::Object* o = hits[i].object.Get(); o && at == hits.size(); o = o->Parent())
      if (o == _returnBtnObj.Get()) at = i;
  // Nothing to do when the button was not under the pointer or is already the first hit.
  if (at == hits.size() || at == 0) return;
  clay::LogError("有东西挡在返回按钮前面!!!");
  // Only hits listed ahead of the button are switched off. With an overlay at 0 and the button's
  // label at 1, `at` is 1 and just the overlay goes.
  for (size_t i = 0; i < at; ++i) {
    clay::Object* o = hits[i].object.Get();
    if (!o) continue;
    clay::LogError("hit: {}", o->Name());
    if (o->Parent()) clay::LogError("parent: {}", o->Parent()->Name());
    if (o->ChildCount() > 0) clay::LogError("child(0): {}", o->Child(0).Name());
    o->SetActive(false);
  }
}

void DrawManager::StartDraw(std::function<void()> doneCallback) {
  _doneDrawCallback = std::move(doneCallback);
  if (!EggMachine) return;
  EggMachine->Show(clay::Owned(this, [this] {
    // The reference is tested again because this runs only when the drop has ended, and the
    // machine may be gone by then.
    if (EggMachine) EggMachine->StartDraw();
  }));
}

void DrawManager::OnClickEgg() {
  if (!DrawControllerIns) return;
  _drawResult = DrawControllerIns->Draw();
  // The piece is recorded at the tap, before any animation, so leaving during the opening does not
  // lose it.
  RecordWonPiece(_drawResult.Type, _drawResult.PieceIndex);
  bool empty = _drawResult.Type == DrawItemType::空;
  clay::DelayedCall(this, kEffectDelay, [this, empty] {
    if (!EggMachine) return;
    if (empty) {
      EggMachine->PlayGetEmptyEffect();
      AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS02014);
    } else {
      EggMachine->PlayGetSomethingEffect();
    }
  });
}

void DrawManager::OnEggOpen() {
  auto* generator = PrizeGenerator::Instance();
  clay::Object* prize = generator ? generator->GetPrize(_drawResult.Type, _drawResult.PieceIndex) : nullptr;
  // Stays at the origin for prizes that pay no coins; otherwise it is the screen point the coins
  // fly to.
  glm::vec2 end(0);
  if (PrizeCoins(_drawResult.Type) > 0)
    if (auto* bar = clay::Object::FindObjectOfType<EconomyManager>()) end = bar->GetCoinEndPointScreenPos();
  clay::LogError("抽到了: {}", Utility::EnumName(_drawResult.Type));
  // With no show control to report back, the flow goes straight on to the step that follows a
  // prize.
  if (!ShowControl) return AfterGetPrize();
  ShowControl->SetPrize(_drawResult.Type, prize, end.x, end.y);
  ShowControl->StartShowPrize(this);
}

void DrawManager::SlideCoinBar(float y) {
  auto* bar = clay::Object::FindObjectOfType<EconomyManager>();
  if (!bar || !bar->CoinRect) return;
  // A slide still under way is stopped first, or the show and hide tweens would pull the bar to
  // different heights.
  clay::Tweens::Kill(bar->CoinRect.Get());
  clay::Tween::AnchorPosAxis(*bar->CoinRect, 1, y, kBarSlideSeconds);
}

void DrawManager::OnCoinStartFly() { SlideCoinBar(kBarShownY); }

void DrawManager::OnCoinFlyEnd() { PayPrize(_drawResult.Type); }

void DrawManager::AfterGetPrize() {
  if (EggMachine) EggMachine->SwitchToUIMask();
  SlideCoinBar(kBarHiddenY);
  // The first prize passes this test and sets the flag; the second finds it set and ends the
  // lottery without offering another draw.
  if (_isOnceMore) return FinishDraw();
  _isOnceMore = true;
  if (OnceMoreBtn) OnceMoreBtn->GetObject().SetActive(true);
  if (_returnBtnObj) _returnBtnObj->SetActive(true);
  _isReturnBtnShow = true;
  clay::LogError("显示返回按钮");
  CollectingManager::SendEvent(EventCollectType::扭蛋再抽一次按钮_展示);
  if (!OnceMoreBtn) return;
  clay::Tween::Scale(OnceMoreBtn->GetTransform(), 1, .3f).SetOwner(this).OnComplete([this] {
    StartScaleButton();
  });
}

void DrawManager::StartScaleButton() {
  if (!OnceMoreBtn) return;
  auto& t = OnceMoreBtn->GetTransform();
  // One pass shrinks to 0.9, rests and grows back in 0.7 s, and repeats until StopButtonTweens
  // ends it.
  _buttonPulse = clay::Sequence::Create(this);
  _buttonPulse.Append(clay::Tween::Scale(t, .9f, .3f).SetEase(clay::Ease::Linear))
      .AppendInterval(.1f)
      .Append(clay::Tween::Scale(t, 1, .3f).SetEase(clay::Ease::Linear));
  _buttonPulse.SetLoops(-1, clay::LoopType::Yoyo);
}

// Runs on the press and again from OnceAgain, so a normal click passes through it twice.
void DrawManager::StopButtonTweens() {
  _buttonPulse.Complete();
  _buttonPulse.Kill();
  if (OnceMoreBtn) clay::Tweens::Kill(&OnceMoreBtn->GetTransform(), true);
}

void DrawManager::OnDownOnceMoreBtn() { StopButtonTweens(); }

void DrawManager::OnClickOnceMoreBtn() {
  CollectingManager::SendEvent(EventCollectType::扭蛋再抽一次按钮_点击);
  OnceAgain();
}

void DrawManager::OnceAgain() {
  StopButtonTweens();
  if (OnceMoreBtn) OnceMoreBtn->GetObject().SetActive(false);
  if (_returnBtnObj) _returnBtnObj->SetActive(false);
  _isReturnBtnShow = false;
  // The pool is rebuilt because the first prize may have added a piece or completed a set, which
  // changes the factor and the candidates.
  if (DrawControllerIns) DrawControllerIns->InitPools();
  // Spins without calling Show, as the machine has stayed in view since the first draw.
  if (EggMachine) EggMachine->StartDraw();
}

// Puts the machine and mask away but leaves this object alive, unlike the return button, which
// destroys it.
void DrawManager::FinishDraw() {
  if (EggMachine) EggMachine->HideMachine(false);
  if (ShowControl) ShowControl->HideMask();
  if (_doneDrawCallback) _doneDrawCallback();
}

void DrawManager::OnClickReturn() {
  // The callback is a member of this object, so it has to run before the object is destroyed.
  if (_doneDrawCallback) _doneDrawCallback();
  clay::Object::Destroy(&GetObject());
}

}  // namespace Pantrovia::Draw
