/*
 * Switches the pot's oil, steam and smoke effects on and off and drives its wobble and toss. A
 * flag chooses between the plain effects and the rice ones, which are instantiated at first need
 * and then kept in their slots. Burn smoke first stops the steam of its own kind. Both motions
 * turn the transform that Moving picks, so they share one local rotation.
 */
#include "game/cook/cookers/pot_cooker.h"

#include "engine/anim/animator.h"
#include "engine/assets/resources.h"

namespace Pantrovia::Cook {
namespace {
// HideAllEffect switches whole objects off, so the object is activated again before its particles
// play.
void Show(clay::ParticleSystem* fx) {
  if (!fx) return;
  fx->GetObject().SetActive(true);
  fx->Play();
}
}  // namespace

void PotCooker::Awake() {
  // The pot's model comes from the template (its first child when unnamed) and its rust material is
  // taken at the first wear; an animator, when the template has one, plays the named motions beside the
  // tweened ones.
  if (!Cooker && GetObject().ChildCount() > 0) Cooker = &GetObject().Child(0);
  PotAnim = GetObject().GetComponent<clay::Animator>();
}

// Body wins over the pot's model; with neither the result is null, and the motions skip their
// tweens.
clay::Transform* PotCooker::Moving() const {
  if (Body) return Body.Get();
  return Cooker ? &Cooker->GetTransform() : nullptr;
}

void PotCooker::ShowOilEffect() {
  if (OilEffectObj) OilEffectObj->SetActive(true);
}

void PotCooker::ShowWhiteSmoke(bool isUseRiceEffect) {
  if (isUseRiceEffect) {
    ShowBoilRiceWhiteSmoke();
    return;
  }
  Show(WhiteSmokeEffect.Get());
}

// An empty path or a failed load returns null and leaves the slot empty, so a later call tries
// again.
clay::ParticleSystem* PotCooker::RiceEffect(clay::Ref<clay::ParticleSystem>& slot, const std::string& path) {
  if (slot) return slot.Get();
  if (path.empty()) return nullptr;
  auto tmpl = clay::Resources::Load<clay::Object>(path);
  if (!tmpl) return nullptr;
  clay::Object* parent = Cooker ? Cooker.Get() : &GetObject();
  clay::Object* made = clay::Object::Instantiate(*tmpl, parent);
  made->GetTransform().SetLocalPosition({0, 0, 0});
  slot = made->GetComponent<clay::ParticleSystem>();
  return slot.Get();
}

void PotCooker::ShowBoilRiceWhiteSmoke() { Show(RiceEffect(_whiteSmokeEffect, OriBoilRiceWhiteSmakeEffect)); }

void PotCooker::FadeWhiteSmoke() {
  if (WhiteSmokeEffect) WhiteSmokeEffect->Stop();
}

void PotCooker::ShowBurnSmokeEffect(bool isUseRiceEffect) {
  if (isUseRiceEffect) {
    ShowBoilRiceBurnSmokeEffect();
    return;
  }
  FadeWhiteSmoke();
  Show(BurnSmokeEffect.Get());
}

void PotCooker::ShowBoilRiceBurnSmokeEffect() {
  FadeBoilRiceWhiteSmoke();
  Show(RiceEffect(_burnSmokeEffect, OriBoilRiceBurnSmakeEffect));
}

void PotCooker::FadeBoilRiceWhiteSmoke() {
  if (auto* fx = RiceEffect(_whiteSmokeEffect, OriBoilRiceWhiteSmakeEffect)) fx->Stop();
}

void PotCooker::HideAllEffect() {
  if (OilEffectObj) OilEffectObj->SetActive(false);
  if (WhiteSmokeEffect) WhiteSmokeEffect->GetObject().SetActive(false);
  if (BurnSmokeEffect) BurnSmokeEffect->GetObject().SetActive(false);
  // The slots are read directly, not through RiceEffect, so hiding never instantiates an effect.
  if (_whiteSmokeEffect) _whiteSmokeEffect->GetObject().SetActive(false);
  if (_burnSmokeEffect) _burnSmokeEffect->GetObject().SetActive(false);
}

void PotCooker::ShakePot() {
  if (PotAnim) {
    PotAnim->SetEnabled(true);
    PotAnim->SetTrigger("摇晃");
  }
  clay::Transform* t = Moving();
  // A repeated call fires the animator's trigger again but stops here, so two endless tweens never
  // turn the same transform.
  if (!t || _isShaking) return;
  _isShaking = true;
  // A rocking lid-rattle: the pot tips a little about its front axis, back and forth.
  t->SetLocalEulerAngles({0, 0, -ShakeAngle});
  // With the defaults it swings from -2.5 to 2.5 degrees in 0.16 s and back, 0.32 s a cycle.
  _shake = clay::Tween::LocalRotate(*t, {0, 0, ShakeAngle}, ShakePeriod)
               .SetEase(clay::Ease::InOutSine)
               .SetLoops(-1, clay::LoopType::Yoyo)
               .SetOwner(this);
}

void PotCooker::StopShakePot() {
  if (PotAnim) PotAnim->SetEnabled(false);
  _isShaking = false;
  // The endless tween has to end before the angles are zeroed, or it would go on tipping the pot.
  if (_shake.IsActive()) _shake.Kill();
  if (clay::Transform* t = Moving()) t->SetLocalEulerAngles({0, 0, 0});
}

void PotCooker::PlayPot() {
  if (PotAnim) {
    PotAnim->SetTrigger("颠锅");
    PotAnim->SetEnabled(true);
  }
  clay::Transform* t = Moving();
  if (!t) return;
  // The toss: the pan's front dips and comes back up, once.
  glm::vec3 rest = t->LocalEulerAngles();
  // Two yoyo loops of 0.12 s: 14 degrees away from the pose found at the call, then back to it
  // after 0.24 s.
  clay::Tween::LocalRotate(*t, rest + glm::vec3(-14, 0, 0), 0.12f)
      .SetEase(clay::Ease::OutQuad)
      .SetLoops(2, clay::LoopType::Yoyo)
      .SetOwner(this);
}

}  // namespace Pantrovia::Cook
