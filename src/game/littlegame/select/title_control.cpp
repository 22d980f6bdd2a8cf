#include "game/littlegame/select/title_control.h"

#include <string>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/flow/tween.h"
#include "engine/scene/transform.h"
#include "framework/core/platform/basic_entry.h"

namespace Pantrovia::LittleGame {

const TitleControl::Sprites* TitleControl::SpritesOf(const std::string& language) const {
  const std::pair<const char*, const Sprites*> table[] = {
      {"ar", &ArTitleSprites}, {"zh", &ZhTitleSprites}, {"zht", &ZhtTitleSprites}, {"ja", &JaTitleSprites},
      {"en", &EnTitleSprites}, {"fr", &FrTitleSprites}, {"ru", &RuTitleSprites},   {"ko", &KoTitleSprites},
      {"pt", &PtTitleSprites}, {"es", &EsTitleSprites}, {"vi", &ViTitleSprites},   {"in", &InTitleSprites},
      {"th", &ThTitleSprites}};
  for (auto [code, sprites] : table)
    if (language == code) return sprites;
  return nullptr;
}

void TitleControl::Awake() {
  if (Title) {
    for (clay::Image* image : Title->GetObject().GetComponentsInChildren<clay::Image>(true))
      if (&image->GetObject() != &Title->GetObject()) {
        TitleImage = clay::Ref<clay::Image>(image);
        break;
      }
  }
  // A language without its own titles keeps the ones the scene gives.
  if (const Sprites* own = SpritesOf(Tovaro::Orn::BasicEntryInternalExt::GetLanguage()); own && !own->empty())
    TitleSprites = *own;
}

void TitleControl::ShowTitle(LittleGameType gameType, float duration) {
  int g = int(gameType);
  if (TitleImage && g >= 0 && g < int(TitleSprites.size())) {
    TitleImage->sprite = TitleSprites[g];
    TitleImage->SetNativeSize();
  }
  if (!Title) return;
  // A title at rest flips in afresh; one still turning in (the carousel passing card after card) turns
  // on from where it stands with the new name, so the plate is never left edge-on and empty.
  bool turning = clay::Tweens::Kill(Title.Get()) > 0;
  if (!turning) Title->SetLocalEulerAngles({90, 0, 0});
  clay::Tween::LocalRotate(*Title, glm::vec3(0), duration);
}

void TitleControl::ShowPanelWhileChangeGame(float duration) {
  if (!TitlePanel || !TitlePanel->Parent()) return;
  clay::Transform& t = TitlePanel->Parent()->GetTransform();
  clay::Tweens::Kill(&t);
  t.SetLocalScale({1, 0.87f, 1});
  clay::Tween::Scale(t, glm::vec3(1), duration);
}

void TitleControl::ShowTitlePanel(bool showAni) {
  if (!TitlePanel) return;
  if (auto* animator = TitlePanel->GetComponent<clay::Animator>()) animator->SetEnabled(showAni);
  TitlePanel->SetActive(false);
  TitlePanel->SetActive(true);
}

void TitleControl::Reset() {
  if (TitlePanel) TitlePanel->SetActive(false);
  if (Title) Title->SetLocalEulerAngles({90, 0, 0});
}

}  // namespace Pantrovia::LittleGame
