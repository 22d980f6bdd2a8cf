/*
 * Darkens and clears the stage mask, starts and stops the opening lights, and rolls a column of
 * numbers up to a final one. The mask and the roll run as routines that wait on timers while
 * tweens do the moving, so the waits have to fit the tween lengths. The mask's level is kept in
 * one material that its images share. ResetState undoes a roll and belongs between two Show calls,
 * because Roll moves the scroller from wherever it stands and makes new items.
 */
#include "game/restaurant/stage/stage_effects.h"

#include "engine/base/random.h"
#include "engine/flow/routine.h"
#include "engine/flow/tween.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace Pantrovia {

// ---- the stage mask ----

void StageMaskControl::Awake() {
  Singleton<StageMaskControl>::Awake();
  clay::Image* first = nullptr;
  for (auto& img : Imgs)
    if (img) {
      first = img.Get();
      break;
    }
  if (!first) return;
  // The material is a copy, so changing the blend leaves other users of the source material alone.
  // With no image at all, _imgMat stays null and SetBlend does nothing.
  _imgMat = first->material
                ? std::make_shared<clay::render::Material>(*first->material)
                : std::make_shared<clay::render::Material>(clay::render::shader::kUnlit, "StageMask");
  _imgMat->SetBlend(clay::render::BlendMode::Alpha);
  for (auto& img : Imgs)
    if (img) img->material = _imgMat;
  SetBlend(0);
}

void StageMaskControl::Start() { StartRoutine(this, Opening(), "Opening"); }

void StageMaskControl::SetBlend(float value) {
  if (!_imgMat) return;
  _imgMat->SetFloat(kBlendRange, value);
  // The images are the darkness itself: they show as much of it as the blend range asks.
  _imgMat->SetColor("_Color", glm::vec4(1, 1, 1, value / kDark));
}

// With the default times the mask starts to darken at 4 s, is dark at 7, starts to clear at 11, is
// clear at 14 and goes inactive at 15.
clay::Routine StageMaskControl::Opening() {
  co_await clay::Seconds(ShowDelay);
  clay::Tween::To<float>(
      this, [this] { return BlendRange(); }, [this](float v) { SetBlend(v); }, kDark, ShowDuration);
  co_await clay::Seconds(ShowDuration + FadeDelay);
  clay::Tween::To<float>(
      this, [this] { return BlendRange(); }, [this](float v) { SetBlend(v); }, 0.f, FadeDuration);
  co_await clay::Seconds(FadeDuration + 1);
  GetObject().SetActive(false);
}

void StageMaskControl::FadeFromDrak() {
  GetObject().SetActive(true);
  SetBlend(kDark);
  StartRoutine(this, OpenFromDark(), "FadeFromDrak");
}

clay::Routine StageMaskControl::OpenFromDark() {
  co_await clay::Seconds(0.25f);
  clay::Tween::To<float>(
      this, [this] { return BlendRange(); }, [this](float v) { SetBlend(v); }, 0.f, 3.f);
  co_await clay::Seconds(FadeDuration + 1);
  GetObject().SetActive(false);
}

// ---- the opening spotlights ----

void OpeningSpotLightControl::StartLight() {
  if (SpotLightsAnim) {
    SpotLightsAnim->speed = 1;
    SpotLightsAnim->Play(SpotLightsAnim->GetCurrentStateInfo(0).fullPathHash, 0, 0);
  }
  for (auto& e : LightEffectList) {
    if (!e) continue;
    e->SetActive(true);
    // Undoes the speed of -1 that GentlelyStopLight leaves behind.
    if (auto* anim = e->GetComponent<clay::Animator>()) anim->speed = 1;
    if (auto* ps = e->GetComponentInChildren<clay::ParticleSystem>()) ps->Play();
  }
}

void OpeningSpotLightControl::StopLight() {
  for (auto& e : LightEffectList)
    if (e) e->SetActive(false);
}

void OpeningSpotLightControl::GentlelyStopLight() {
  for (auto& e : LightEffectList) {
    if (!e) continue;
    if (auto* anim = e->GetComponent<clay::Animator>()) {
      anim->speed = -1;
      // Backward play has to enter the state at its end, 1, where StartLight enters at 0.
      anim->Play(anim->GetCurrentStateInfo(0).fullPathHash, 0, 1);
    }
    if (auto* ps = e->GetComponentInChildren<clay::ParticleSystem>()) ps->Stop();
  }
}

// ---- the rolling number ----

void ScrollItemsControl::Start() {
  if (auto* rt = Scroller ? Scroller->GetObject().GetComponent<clay::RectTransform>() : nullptr)
    _scrollerStartY = rt->AnchoredPosition().y;
  _started = true;
  Hide();
}

void ScrollItemsControl::Hide() { GetTransform().SetLocalScale(glm::vec3(0)); }

void ScrollItemsControl::Show(int num, bool isShowEffect) {
  _finalNum = num;
  clay::Tween::Scale(GetTransform(), 1.f, 0.3f).SetEase(clay::Ease::OutBack);
  clay::DelayedCall(this, 0.2f, [this, isShowEffect] { StartRoutine(this, Roll(isShowEffect), "Roll"); });
}

// With the defaults the scroller rises 12 * 80 + 18 = 978 units in 1.6 s while items are added
// below, one a frame. Item 11 sits 880 under NumObj and holds the final number; the others hold
// random ones.
clay::Routine ScrollItemsControl::Roll(bool isShowEffect) {
  if (Scroller)
    clay::Tween::LocalMoveY(
        *Scroller, Scroller->LocalPosition().y + float(TotalCount) * kItemHeight + kItemOffset, kRollSeconds)
        .SetEase(ScrollEase);
  if (isShowEffect && GlowEffect) {
    clay::Ref<clay::Object> glow = GlowEffect;
    // Fires 0.2 s before the roll ends; the reference is tested again because the object may be
    // gone by then.
    clay::DelayedCall(this, 1.4f, [glow] {
      if (glow) glow->SetActive(true);
    });
  }
  _itemTextList.clear();
  for (int i = 0; i < TotalCount; ++i) {
    clay::Text* item = nullptr;
    if (i == 0) {
      item = NumObj.Get();
    } else if (NumObj && Scroller) {
      clay::Object* copy = clay::Object::Instantiate(NumObj->GetObject(), &Scroller->GetObject());
      item = copy->GetComponent<clay::Text>();
      if (auto* rt = copy->GetComponent<clay::RectTransform>()) {
        auto* first = NumObj->GetObject().GetComponent<clay::RectTransform>();
        glm::vec2 at = first ? first->AnchoredPosition() : glm::vec2(0);
        rt->SetAnchoredPosition({at.x, at.y - float(i) * kItemHeight});
      }
    }
    if (item) {
      item->text = std::to_string(i == TotalCount - 1 ? _finalNum : clay::Random::Range(0, 30));
      // Without NumObj no copies are made either, so entry 0, when there is one, is NumObj itself.
      _itemTextList.emplace_back(item);
    }
    co_await clay::NextFrame{};
  }
}

void ScrollItemsControl::ResetState() {
  // A scroll tween left running would move the scroller away from the height restored here.
  clay::Tweens::Kill(Scroller.Get());
  if (auto* rt = Scroller ? Scroller->GetObject().GetComponent<clay::RectTransform>() : nullptr)
    rt->SetAnchoredPosition({rt->AnchoredPosition().x, _scrollerStartY});
  // Starts at 1 to spare NumObj, which the next roll copies again.
  for (size_t i = 1; i < _itemTextList.size(); ++i)
    if (_itemTextList[i]) clay::Object::Destroy(&_itemTextList[i]->GetObject());
  _itemTextList.clear();
  if (GlowEffect) GlowEffect->SetActive(false);
  Hide();
}

}  // namespace Pantrovia
