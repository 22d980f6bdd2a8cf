#include "game/cook/kitchen/cooker_base.h"

#include "engine/flow/tween.h"

namespace Pantrovia::Cook {
namespace {
// The worn material's blend from new (0) to fully rusted (1).
constexpr const char* kRustKey = "_Transitions";
constexpr float kRustTween = 0.5f;
}  // namespace

void CookerBase::Awake() {
  if (GetObject().ChildCount() > 0) Cooker = &GetObject().Child(0);
  OnAwake();
}

void CookerBase::OnAwake() { SetCookerMat(); }

void CookerBase::SetCookerMat() {
  if (!CookerRenderer) return;
  // The cooker's own copy, so one worn pot leaves the others clean.
  auto copy = std::make_shared<clay::render::Material>(CookerRenderer->GetMaterial(0));
  CookerRenderer->SetSharedMaterial(copy, 0);
  _cookerMat = copy;
}

void CookerBase::PlayGetEffect() {
  if (GetEffect) GetEffect->SetActive(true);
}

void CookerBase::StopGetEffect() {
  if (GetEffect) GetEffect->SetActive(false);
}

void CookerBase::SetRustLevel(int level, bool isSnap) {
  const std::string& name = GetObject().Name();
  if (CookerLevel == Pantrovia::CookerLevel::A || name.find("可乐机") != std::string::npos ||
      name.find("清酒壶") != std::string::npos)
    return;
  if (level > 2) return;
  if (level < 0 && CookerLevel != Pantrovia::CookerLevel::D) return;
  float t = (level == 2 || level < 0) ? 0.5f : 1.0f;
  if (!_cookerMat) SetCookerMat();
  if (!_cookerMat) return;
  if (isSnap) {
    _cookerMat->SetFloat(kRustKey, t);
    return;
  }
  // Always from clean, so the wear visibly creeps in.
  _cookerMat->SetFloat(kRustKey, 0);
  clay::Tween::MaterialFloat(this, _cookerMat, kRustKey, t, kRustTween);
}

float CookerBase::RustValue() const { return _cookerMat ? _cookerMat->GetFloat(kRustKey) : 0; }

}  // namespace Pantrovia::Cook
