/*
 * Carries one order slip from its first appearance to the finished dish. Init sets the dish and
 * its time limit and leaves the slip at size zero; Show makes it appear. A tap builds the step
 * line and hands the slip to the board. The step line reports back through callbacks: a dish
 * cooked by the player reaches the kitchen after a short delay, one cooked by an assistant at
 * once. Meanwhile the countdown drains the slip's wave, and ShowDonePanel turns FinalScore into a
 * face, a sound and a report.
 */
#include "game/cook/orders/order_item.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "game/cook/dish/face_tool.h"
#include "game/cook/kitchen/cook_manager.h"
#include "game/cook/orders/all_order_manager.h"
#include "game/cook/orders/kitchen_analytics.h"
#include "game/foundation/analytics/collecting_manager.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/ui/common_ui_button_base.h"
#include "game/foundation/ui/shake_hint.h"

namespace Pantrovia::Cook {
namespace {
// Starting and stopping share this name, which is how a stop finds the running countdown.
constexpr const char* kCountDown = "CountDown";
// The kitchen hears of the dish this long after its last step, once the step's own show has begun.
constexpr float kDoneDishDelay = 0.3f;
constexpr float kNoDrinkMachineCut = 5;
constexpr float kShowSeconds = 0.3f, kFirstShowScale = 0.8f;
/// A slip appears at this share of the size it grows to.
constexpr float kAppearShare = 0.7f;
constexpr float kShowDoneDelay = 0.4f;
constexpr float kBlinkSeconds = 0.08f, kBlinkHold = 0.25f, kBlinkFade = 0.3f;
// The wave material's level and the speed of its ripples, which run while the countdown does.
constexpr const char* kFillAmount = "_FillAmount";
constexpr const char* kWaveSpeed = "_WaveSpeed";
constexpr float kRunningWave = 80;
}  // namespace

float OrderTimeBonus(int starLevel) {
  static constexpr float kBonus[] = {50, 40, 30, 25, 15, 15};
  // Star counts outside the table use its nearest end: 7 gives 15 seconds like 5, and -1 gives 50
  // like 0.
  return kBonus[std::clamp(starLevel, 0, 5)];
}

void OrderItem::Awake() {
  // These are the resting places of the tick and the face. ShowDonePanel measures its offsets from
  // them and Reset returns to them, so they have to be read before either part is moved.
  if (auto* r = dynamic_cast<clay::RectTransform*>(CheckMark.Get())) _checkPos = r->AnchoredPosition();
  if (auto* r = dynamic_cast<clay::RectTransform*>(FaceBubble.Get())) _facePos = r->AnchoredPosition();
  _waveRange = WaveRange.y - WaveRange.x;
  if (WaveImg) {
    // The slip's own copy of the wave, so each slip drains on its own clock.
    _waveMat = WaveImg->material ? std::make_shared<clay::render::Material>(*WaveImg->material)
                                 : std::make_shared<clay::render::Material>(clay::render::shader::kUIWave);
    glm::vec2 size = WaveImg->GetRectTransform().GetRect().Size();
    // An image without height sets no ratio, which avoids a division by zero.
    if (size.y > 0) _waveMat->SetFloat("_Aspect", size.x / size.y);
    WaveImg->material = _waveMat;
  }
  // SetWave and SetWaveSpeed do nothing without _waveMat, so they come after the material is made.
  // The slip starts full and still.
  SetWave(WaveRange.y);
  SetWaveSpeed(0);
}

void OrderItem::OnDestroy() {
  // Both animations work on this slip, so they have to end with it.
  _shineRedTween.Kill();
  _scaleTween.Kill();
  // A slip that goes with its step line open and its dish not done is reported as unfinished.
  if (Order && ItemState != OrderItemState::制作完成) {
    clay::LogInfo("订单未完成: {}", DishName());
    CollectingManager::SendEvent(EventCollectType::自己做菜菜品_最终状态, "unfinished");
  }
}

void OrderItem::Init(std::shared_ptr<DishData> dish) {
  _dish = std::move(dish);
  if (!_dish) return;
  auto* kitchen = CookManager::Current();
  auto* board = AllOrderManager::Current();
  // A cook challenge sets no limit; a kitchen cooks against its stars' bonus and the dish's own time.
  bool challenge = IsChallengeKitchen();
  // A limit of 0 means no limit: CountDown then neither drains the wave nor runs over time.
  _totalTime = challenge ? 0 : OrderTimeBonus(board ? board->StarLevel() : 0) + _dish->OptimumDuration;
  if (kitchen && !kitchen->HasDrinkMachine && !_dish->AllCookTypeList.empty() &&
      _dish->AllCookTypeList.front() == Pantrovia::CookType::饮料机)
    _totalTime -= kNoDrinkMachineCut;
  // The last third is the red phase, taken after the cut above. With two stars, a dish of 45 s and
  // no machine for its drink, the limit is 30 + 45 - 5 = 70 s, and red begins with about 23.3 s
  // left.
  _shineRedTime = _totalTime / 3;
  if (DishImg && _dish->DishPicture) DishImg->sprite = _dish->DishPicture;
  _clickBtn = GetComponent<CommonUIButtonBase>();
  _shakeHint = GetComponent<ShakeHint>();
  if (_clickBtn) {
    _clickBtn->SetOriginalScale(glm::vec3(1));
    _clickBtn->onClick.Add(clay::Owned(this, [this] { OnClickItem(); }));
    _clickBtn->interactable = false;
  }
  if (NormalPanel) NormalPanel->SetActive(true);
  // The slip stays invisible until Show gives it a size.
  GetTransform().SetLocalScale(glm::vec3(0));
}

void OrderItem::SetChallengeMode() {
  if (WaveImg) WaveImg->GetObject().SetActive(false);
}

const std::string& OrderItem::DishName() const {
  static const std::string kNone;
  return _dish ? _dish->DishName : kNone;
}

std::shared_ptr<const clay::Sprite> OrderItem::DishPic() const {
  return _dish ? _dish->DishPicture : nullptr;
}

ContainerType OrderItem::DishContainerType() const {
  return _dish ? _dish->DishContainerType : ContainerType::盘子;
}

// ---- showing ----

void OrderItem::Show(float delay, bool isFirstShow, bool isSnap) {
  // Taps stay off while the slip is still changing its size.
  SetClickable(false);
  if (_isNeedShowDone) {
    // An assistant finished this dish, so its panel was held back until the slip is shown again.
    // Clearing the flag keeps later shows from opening it once more.
    _isNeedShowDone = false;
    clay::DelayedCall(this, kShowDoneDelay, [this] { ShowDonePanel(false); });
  }
  float target = 1;
  if (isFirstShow) {
    ItemState = OrderItemState::初次缩放显示;
    target = kFirstShowScale;
  } else {
    if (_clickBtn) _clickBtn->PressScale = 1.1f;
    // After a first show the slip is already visible at 0.8, so it grows on from there. In the
    // other cases it starts again from zero, and a finished dish stays finished.
    if (ItemState == OrderItemState::初次缩放显示) {
      ItemState = OrderItemState::未制作;
    } else {
      GetTransform().SetLocalScale(glm::vec3(0));
      if (ItemState != OrderItemState::制作完成) ItemState = OrderItemState::未制作;
    }
  }
  _scaleTween.Kill();
  if (isSnap) {
    GetTransform().SetLocalScale(glm::vec3(target));
    if (ItemState == OrderItemState::未制作) SetClickable(true);
    return;
  }
  // The slip pops in at a size a child can read and springs to its own: grown from nothing, its first
  // frames showed a speck of a slip.
  _scaleTween = clay::DelayedCall(this, delay + 0.1f, [this, target, isFirstShow] {
    // The start size is 0.7 of the target. A first show starts at 0.56 and a later one from zero
    // at 0.7, while a slip growing on from 0.8 to 1 is already larger and keeps its size.
    clay::Transform& t = GetTransform();
    if (t.LocalScale().x < kAppearShare * target) t.SetLocalScale(glm::vec3(kAppearShare * target));
    // _scaleTween first held the delayed call and now holds the tween, so Kill stops the show in
    // either phase.
    _scaleTween = clay::Tween::Scale(t, target, kShowSeconds)
                      .SetEase(clay::Ease::OutBack)
                      .SetOwner(this)
                      .OnComplete([this, isFirstShow] {
                        // State and step line are checked again here, as both may have changed
                        // while the slip was growing.
                        if (!isFirstShow && ItemState == OrderItemState::未制作 && !Order) SetClickable(true);
                      });
  });
}

void OrderItem::Hide() {
  // The running show is finished first, so that two tweens do not pull at the same scale.
  _scaleTween.Complete();
  _scaleTween = clay::Tween::Scale(GetTransform(), 0.f, kShowSeconds).SetOwner(this);
}

void OrderItem::Shake() {
  if (_shakeHint) _shakeHint->ShakeOneTime();
}

void OrderItem::SetClickable(bool clickable) {
  if (!_clickBtn) return;
  _clickBtn->PressScale = clickable ? 0.8f : 1;
  _clickBtn->interactable = clickable;
}

bool OrderItem::IsClickable() const { return _clickBtn && _clickBtn->interactable; }

void OrderItem::OnClickItem() {
  // A tap during the first show cuts the waiter's speech short and then counts as a normal tap,
  // because the state is moved on before the check below.
  if (ItemState == OrderItemState::初次缩放显示) {
    if (auto* board = AllOrderManager::Current()) board->SkipWaiterSpeak();
    ItemState = OrderItemState::未制作;
    if (_clickBtn) _clickBtn->PressScale = 1.1f;
  }
  if (ItemState != OrderItemState::未制作) return;
  auto* board = AllOrderManager::Current();
  // The step line is made before the board selects the slip, and one that exists already is kept
  // with its progress.
  if (!Order) CreateOrder(board && board->OrderManagerParent ? board->OrderManagerParent.Get() : nullptr);
  SetClickable(false);
  if (board) board->SelectOrderItem(this);
}

void OrderItem::Reset() {
  // This takes back the sizes, places and effect of ShowDonePanel; the state, the score and the
  // used time stay.
  if (PanelTransform) PanelTransform->SetLocalScale(glm::vec3(1));
  if (CheckMark) {
    CheckMark->SetLocalScale(glm::vec3(1));
    if (auto* r = dynamic_cast<clay::RectTransform*>(CheckMark.Get())) r->SetAnchoredPosition(_checkPos);
  }
  if (auto* r = dynamic_cast<clay::RectTransform*>(FaceBubble.Get())) r->SetAnchoredPosition(_facePos);
  if (DoneEffect) DoneEffect->SetActive(false);
}

// ---- the step line ----

OrderManager* OrderItem::CreateOrder(clay::Transform* parent) {
  // One slip has at most one step line, so repeated calls return the same one until ClearOrder.
  if (Order) return Order.Get();
  auto tmpl = clay::Resources::Load<clay::Object>(OrderTemplate);
  if (!tmpl) {
    clay::LogError("订单: the step-line template '{}' is missing; the slip of '{}' cannot open",
                   OrderTemplate, DishName());
    return nullptr;
  }
  clay::Object* line = clay::Object::Instantiate(*tmpl, parent ? &parent->GetObject() : nullptr);
  Order = line->GetComponent<OrderManager>();
  if (!Order) return nullptr;
  Order->Init(_dish, clay::Owned(this, [this](float score) { OnDoneCookDish(score); }),
              clay::Owned(this, [this](clay::Object* dish) { OnDoneByAssistant(dish); }),
              clay::Owned(this, [this](CookStepItem* item) { OnSelectCookStep(item); }));
  return Order.Get();
}

OrderManager* OrderItem::OpenOrder(clay::Transform* parent) {
  OrderManager* line = CreateOrder(parent);
  if (line) line->ShowStepsToCook();
  return line;
}

void OrderItem::ClearOrder() {
  if (!Order) return;
  clay::Object::Destroy(&Order->GetObject());
  Order = nullptr;
}

void OrderItem::OnSelectCookStep(CookStepItem* item) {
  if (auto* kitchen = CookManager::Current()) kitchen->ChooseCookStep(this, item);
  if (auto* board = AllOrderManager::Current()) board->OnSelectStepItem(item);
}

void OrderItem::OnDoneCookDish(float score) {
  clay::LogInfo("自己制作完成!!!!");
  // The score has to be stored before the kitchen hears of the dish, because ShowDonePanel reads
  // it for the face.
  FinalScore = score;
  clay::DelayedCall(this, kDoneDishDelay, [this] {
    if (auto* kitchen = CookManager::Current()) kitchen->DoneDish(this, false);
  });
}

void OrderItem::OnDoneByAssistant(clay::Object* dish) {
  // With the state already done, OnDestroy does not report the dish as unfinished, and a later
  // SetDone opens no second panel.
  ItemState = OrderItemState::制作完成;
  // 10 lies above 7.5, so an assistant's dish gets the best face.
  FinalScore = 10;
  clay::LogInfo("助手制作完成!!!!");
  _isDoneByAssistant = true;
  _isNeedShowDone = true;
  ClearOrder();
  if (auto* kitchen = CookManager::Current()) kitchen->DoneDishByAssistant(this, dish);
}

// ---- the countdown ----

void OrderItem::SetWave(float fill) {
  if (_waveMat) _waveMat->SetFloat(kFillAmount, fill);
}

void OrderItem::SetWaveSpeed(float speed) {
  if (_waveMat) _waveMat->SetFloat(kWaveSpeed, speed);
}

float OrderItem::WaveFill() const { return _waveMat ? _waveMat->GetFloat(kFillAmount) : 0; }

float OrderItem::WaveSpeed() const { return _waveMat ? _waveMat->GetFloat(kWaveSpeed) : 0; }

void OrderItem::StartCountDown() {
  if (IsChallengeKitchen() || ItemState == OrderItemState::制作完成) return;
  // Two countdowns at once would add each frame's time twice. _usedTime is not cleared, so a
  // restart goes on from where the clock stopped.
  StopCoroutine(kCountDown);
  StartCoroutine(CountDown(), kCountDown);
  SetWaveSpeed(kRunningWave);
  _isCounting = true;
}

void OrderItem::StopCountDown() {
  if (IsChallengeKitchen()) return;
  StopCoroutine(kCountDown);
  SetWaveSpeed(0);
  _isCounting = false;
  if (_shineRedTween.IsActive()) {
    // The blink may be stopped while dim, so full red is put back. _isShineRed stays set, and
    // after a restart the wave is therefore plain red.
    _shineRedTween.Kill();
    if (WaveImg) WaveImg->color = RedColor;
  }
}

clay::Routine OrderItem::CountDown() {
  while (true) {
    // Time is counted on past the limit too, so that SetDone can report how far the dish ran over.
    _usedTime += clay::Clock::DeltaTime();
    if (!_isOverTime && _totalTime > 0) {
      // The wave falls in step with the time: at half the limit it stands midway between
      // WaveRange.y and WaveRange.x.
      SetWave(WaveRange.y - _usedTime / _totalTime * _waveRange);
      // The flag lets the red phase begin, and the kitchen be told, once for each slip.
      if (!_isShineRed && _totalTime - _usedTime <= _shineRedTime) {
        StartShineRed();
        if (auto* kitchen = CookManager::Current()) kitchen->PassOrderHintTime();
      }
      if (_usedTime > _totalTime) {
        // From here on the wave stands still and the overrun is not reported again.
        _isOverTime = true;
        clay::LogInfo("订单超时: {}", DishName());
        KitchenAnalytics::OverTime(DishName());
      }
    }
    co_await clay::NextFrame{};
  }
}

void OrderItem::StartShineRed() {
  _isShineRed = true;
  if (!WaveImg) return;
  WaveImg->color = RedColor;
  glm::vec4 dim = RedColor;
  // The blink lowers only the opacity, by 0.3 and not below zero: 1 fades to 0.7, and 0.2 to 0.
  // One round lasts 0.08 + 0.25 + 0.08 + 0.25 = 0.66 s.
  dim.w = std::max(0.f, dim.w - kBlinkFade);
  clay::Ref<clay::Image> wave(WaveImg.Get());
  auto seq = clay::Sequence::Create(this);
  seq.Append(clay::Tween::ToColor(*WaveImg, dim, kBlinkSeconds).SetEase(clay::Ease::Linear));
  seq.AppendInterval(kBlinkHold);
  seq.Append(clay::Tween::ToColor(*WaveImg, RedColor, kBlinkSeconds).SetEase(clay::Ease::Linear));
  seq.AppendInterval(kBlinkHold);
  seq.SetLoops(-1, clay::LoopType::Restart);
  _shineRedTween = seq;
}

// ---- done ----

int OrderItem::FaceOf(float score) { return score <= 2.5f ? 0 : score <= 7.5f ? 1 : 2; }

void OrderItem::SetDone() {
  // An assistant's dish arrives here already done, and its panel waits for the next Show. A dish
  // the player cooked opens it now, as the last step.
  if (ItemState != OrderItemState::制作完成) {
    ItemState = OrderItemState::制作完成;
    if (!IsChallengeKitchen()) ShowDonePanel(true);
  }
  StopCountDown();
  if (!IsChallengeKitchen()) KitchenAnalytics::TimeResult(DishName(), _totalTime, _usedTime);
}

void OrderItem::ShowDonePanel(bool isShowAsLastStep) {
  if (DoneEffect) DoneEffect->SetActive(isShowAsLastStep);
  SetClickable(false);
  if (NormalPanel) NormalPanel->SetActive(true);
  if (Mask) Mask->SetActive(true);
  // A score up to 2.5 gives 0, up to 7.5 gives 1 and anything above gives 2. The sounds and
  // verdicts below are ordered by this index.
  int face = FaceOf(FinalScore);
  static const char* kSounds[] = {AudioKeys::Effect::CTXS13036, AudioKeys::Effect::CTXS13035,
                                  AudioKeys::Effect::CTXS13034};
  AudioPlayManager::PlayEffectSound(kSounds[face]);
  static const char* kVerdicts[] = {"red", "green", "smile"};
  // The verdict speaks of the player's own cooking, so an assistant's dish sends none.
  if (!_isDoneByAssistant) KitchenAnalytics::Verdict(kVerdicts[face]);
  if (FaceImg) {
    FaceImg->sprite = FaceTool::GetFaceSprite(face);
    FaceImg->SetNativeSize();
  }
  // The tick and the face pop in with an overshoot; a dish that was the last step's shows them smaller.
  auto pop = [this](clay::Transform* t, float from, float to, float delay) {
    if (!t) return;
    t->GetObject().SetActive(true);
    t->SetLocalScale(glm::vec3(from));
    clay::Tween::Scale(*t, to, kShowSeconds).SetDelay(delay).SetEase(clay::Ease::OutBack).SetOwner(this);
  };
  if (isShowAsLastStep) {
    // Shown as the dish's last step, on the step line: the tick sits lower and smaller, under the face.
    if (auto* r = dynamic_cast<clay::RectTransform*>(FaceBubble.Get()))
      r->SetAnchoredPosition({_facePos.x, _facePos.y - 17});
    // The offset starts from the stored place, not the current one, so showing the panel again
    // does not push the tick further away.
    if (auto* r = dynamic_cast<clay::RectTransform*>(CheckMark.Get()))
      r->SetAnchoredPosition(_checkPos + glm::vec2(-31, 23));
    pop(CheckMark.Get(), 1.5f, 0.75f, 0);
  } else {
    pop(CheckMark.Get(), 2, 1, 0);
  }
  // The face follows the tick by 0.2 s and grows to full size in both layouts.
  pop(FaceBubble.Get(), 0, 1, 0.2f);
}

}  // namespace Pantrovia::Cook
