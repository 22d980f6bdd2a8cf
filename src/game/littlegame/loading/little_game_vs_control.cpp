/*
 * Prepares the versus show in Init, which fills the titles, places both chefs and stores the
 * callback, and plays it in PlayVS, which calls back at its end. Both read the game mode for
 * themselves, so it must not change between them. The chefs become children of their points, so in
 * two-player mode sliding or shaking a point carries its chef along. One stored rank serves both
 * titles.
 */
#include "game/littlegame/loading/little_game_vs_control.h"

#include "engine/flow/tween.h"
#include "engine/scene/transform.h"
#include "framework/core/platform/basic_entry.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/storage/player_storage_data.h"
#include "game/foundation/util/utility.h"
#include "game/littlegame/cook_game_start_manager.h"

namespace Pantrovia::LittleGame {

namespace {
constexpr int kUILayer = 5;
constexpr float kBarSlide = 1000, kTwoPlayerSlide = 750;
constexpr const char* kTitles[] = {"小白厨师", "见习厨师", "初级厨师", "中级厨师", "高级厨师",
                                   "特级厨师", "名厨",     "御厨",     "厨王",     "厨神"};
bool TwoPlayers() { return CookGameStartManager::Instance()->CurrentMode == Pantrovia::GameMode::双人模式; }

// Hangs the chef on the point with no offset, no turn and unit scale; the reset follows SetParent
// because local values are relative to the parent. boyX shifts male chefs sideways: Init passes
// -0.074 for the player, 0.074 for the opponent, and 0, meaning no shift, in two-player mode.
void Stand(Character::CharacterControl* chef, clay::Transform* point, float boyX) {
  if (!chef || !point) return;
  chef->PlayVSPose();
  chef->GetObject().SetParent(&point->GetObject(), false);
  chef->GetTransform().SetLocalPosition(glm::vec3(0));
  chef->GetTransform().SetLocalEulerAngles(glm::vec3(0));
  chef->GetTransform().SetLocalScale(glm::vec3(1));
  if (boyX != 0 && chef->Data() && chef->Data()->Sex == Configs::Character::CharacterSex::男)
    chef->GetTransform().SetLocalPosition({boyX, 0, 0});
  // Comes after the parenting, so the chef is already under the point when the layer changes.
  Utility::ChangeLayer(&point->GetObject(), kUILayer, false);
}
}  // namespace

// Ranks count from 0: 0 gives "小白厨师", 9 gives "厨神", and -1 or 10 gives the fallback text.
std::string LittleGameVSControl::TitleOf(int rank) {
  return rank >= 0 && rank < int(std::size(kTitles)) ? kTitles[rank] : "出错！！！！";
}

int LittleGameVSControl::GetCharacterLevelIndex() const {
  return int(Data::StorageData::PlayerStorageData::LittleGameData()->TempCharacterLevel);
}

std::string LittleGameVSControl::GetCharacterLevel() const { return TitleOf(GetCharacterLevelIndex()); }

// Leaves at most one language child active and, inside it, the title whose child index equals the
// rank, so the titles have to be ordered by rank from 0. A rank beyond the last title hides them
// all, and so does a holder with neither the language nor "en".
void LittleGameVSControl::ShowTitle(clay::Transform* parent, int rank) {
  if (!parent) return;
  std::string language = Tovaro::Orn::BasicEntryInternalExt::GetLanguage();
  clay::Object& holder = parent->GetObject();
  clay::Object* chosen = nullptr;
  for (size_t i = 0; i < holder.ChildCount(); ++i) {
    clay::Object& child = holder.Child(i);
    if (child.Name() == language) chosen = &child;
  }
  // A language without titles of its own reads the English ones.
  if (!chosen)
    for (size_t i = 0; i < holder.ChildCount(); ++i)
      if (holder.Child(i).Name() == "en") chosen = &holder.Child(i);
  for (size_t i = 0; i < holder.ChildCount(); ++i) holder.Child(i).SetActive(&holder.Child(i) == chosen);
  if (!chosen) return;
  for (size_t i = 0; i < chosen->ChildCount(); ++i) chosen->Child(i).SetActive(int(i) == rank);
}

void LittleGameVSControl::Init(Character::CharacterControl* Player, Character::CharacterControl* Opponent,
                               std::function<void()> finishCallback) {
  int rank = GetCharacterLevelIndex();
  ShowTitle(PlayerTitleTextParent.Get(), rank);
  ShowTitle(OpponentTitleTextParent.Get(), rank);
  if (TwoPlayers()) {
    Stand(Player, TwoPlayerPlayerPoint.Get(), 0);
    Stand(Opponent, TwoPlayerOpponentPoint.Get(), 0);
  } else {
    Stand(Player, PlayerPoint.Get(), -kBoyShift);
    Stand(Opponent, OpponentPoint.Get(), kBoyShift);
  }
  _finishCallback = std::move(finishCallback);
}

void LittleGameVSControl::StartShowVS() { StartCoroutine(PlayVS(), "PlayVS"); }

clay::Routine LittleGameVSControl::PlayVS() {
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS02001);
  if (TwoPlayers()) {
    for (auto* bar : {OurSideBar.Get(), OpponentSideBar.Get()})
      if (bar) bar->GetObject().SetActive(false);
    for (auto [point, from] : {std::pair{TwoPlayerPlayerPoint.Get(), -kTwoPlayerSlide},
                               {TwoPlayerOpponentPoint.Get(), kTwoPlayerSlide}}) {
      if (!point) continue;
      // The resting place is read before the point is moved, as it is the target of the slide. A
      // player's point resting at x = 100 jumps to -650 and slides back to 100.
      glm::vec3 at = point->LocalPosition();
      point->SetLocalPosition(at + glm::vec3(from, 0, 0));
      clay::Tween::LocalMove(*point, at, 0.2f).SetEase(clay::Ease::InCubic);
    }
    // This wait and the next add up to the 0.2 s slide: the sign appears halfway, and the shake
    // begins when the slide is due to end, since both move the same points.
    co_await clay::Seconds(0.1f);
    if (TwoPlayerVS) TwoPlayerVS->SetActive(true);
    co_await clay::Seconds(0.1f);
    for (auto* point : {TwoPlayerPlayerPoint.Get(), TwoPlayerOpponentPoint.Get()})
      if (point) clay::Tween::ShakePosition(*point, 0.4f, {50, 50, 0}, 20, 90);
    co_await clay::Seconds(1.6f);
  } else {
    for (auto [bar, from] : {std::pair{OurSideBar.Get(), -kBarSlide}, {OpponentSideBar.Get(), kBarSlide}}) {
      if (!bar) continue;
      glm::vec3 at = bar->LocalPosition();
      bar->SetLocalPosition(at + glm::vec3(from, 0, 0));
      clay::Tween::LocalMove(*bar, at, 0.6f).SetEase(clay::Ease::OutElastic, 1.2f);
    }
    // Outlasts the 0.6 s slide, so the bars have settled before the sign drops from triple size.
    co_await clay::Seconds(0.8f);
    if (VSMark) {
      VSMark->SetLocalScale(glm::vec3(3));
      clay::Tween::Scale(*VSMark, 1, 0.5f).SetEase(clay::Ease::OutElastic, 3);
    }
    co_await clay::Seconds(1.6f);
  }
  // Reached after about 0.1 + 0.1 + 1.6 = 1.8 s with two players and 0.8 + 1.6 = 2.4 s otherwise.
  if (_finishCallback) _finishCallback();
}

}  // namespace Pantrovia::LittleGame
