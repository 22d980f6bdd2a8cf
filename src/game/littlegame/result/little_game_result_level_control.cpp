/*
 * Animates one change of rank or stars on a panel and, when the rank moves, on the row of rank
 * icons. SetCurrentData has to come first: it stores the old standing, the end callback and the
 * starting look, and then one of the Up or Down methods plays the change. These chain their steps
 * through ShowLevelPanel and After, with the waits deciding the order. _currentLevel keeps the old
 * rank throughout, so the new rank is worked out from it as one more or one less.
 */
#include "game/littlegame/result/little_game_result_level_control.h"

#include "engine/base/log.h"
#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/scene/transform.h"
#include "framework/core/platform/basic_entry.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia::LittleGame {

namespace {
// Index of the last rank, for which the panel shows a star count instead of five stars.
constexpr int kTopRank = 9;
constexpr float kStarScale = 1.14f;
// A panel swings for 0.6 seconds and rests for 0.3, so the action given to ShowLevelPanel runs
// about 0.9 seconds after the call. The row slides for 0.5 and settles for 0.35 before its icons
// change.
constexpr float kSwingSeconds = 0.6f, kAfterSwing = 0.3f, kRowSlide = 0.5f, kRowSettle = 0.35f;
constexpr float kFlashStep = 0.1f, kFlashUntil = 0.5f, kFlashSettle = 0.6f;

// The position in the table below is the rank before the rise, 0 to 8; rank 9 needs no entry, as
// there is no rank above it.
struct RankVoice {
  const char* voice;
  const char* silentIn;  // a language whose recording of the line is missing
};
// The announcement after a rise, by the rank before it.
constexpr RankVoice kRankVoices[] = {
    {AudioKeys::Voice::v09014, ""},   {AudioKeys::Voice::v09015, ""}, {AudioKeys::Voice::v09016, ""},
    {AudioKeys::Voice::v09017, ""},   {AudioKeys::Voice::v09018, ""}, {AudioKeys::Voice::v09019, "vi"},
    {AudioKeys::Voice::v09020, "es"}, {AudioKeys::Voice::v09021, ""}, {AudioKeys::Voice::v09022, "es"},
};
}  // namespace

// ---- one icon ----

void LittleGameResultLevelItem::ApplyLook(bool gray, const std::shared_ptr<clay::render::Material>& grayMat) {
  // A null material brings back the normal look, so the same call both greys the icon with its
  // links and clears them.
  auto material = gray ? grayMat : nullptr;
  if (Background) Background->material = material;
  if (IconImage) IconImage->material = material;
  for (auto& link : LinkImags)
    if (link) link->material = material;
}

// Sets the state and its look at once, without animation. A null icon leaves the present picture
// in place. The parameter's type is written with its namespace because the field of the same name
// hides the enum inside this class.
void LittleGameResultLevelItem::SetItemState(std::shared_ptr<const clay::Sprite> icon,
                                             std::shared_ptr<clay::render::Material> grayMat,
                                             Pantrovia::LittleGame::LevelItemState state) {
  LevelItemState = state;
  if (IconImage && icon) {
    IconImage->sprite = std::move(icon);
    IconImage->SetNativeSize();
  }
  ApplyLook(state == LevelItemState::未解锁, grayMat);
}

// The sound plays even if the effect or the icon image is unset; just the visual part is skipped.
void LittleGameResultLevelItem::ShowEffect() {
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS02017);
  if (!LevelEffect || !IconImage) return;
  LevelEffect->SetParent(&IconImage->GetObject(), false);
  LevelEffect->GetTransform().SetLocalPosition(glm::vec3(0));
  LevelEffect->SetActive(true);
}

// Plays the flash and runs the action after the final look is set, so the caller can chain its
// next step on it.
clay::Routine LittleGameResultLevelItem::ChangeState(Pantrovia::LittleGame::LevelItemState state,
                                                     std::shared_ptr<clay::render::Material> grayMat,
                                                     std::function<void()> action) {
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS02030);
  if (LevelDownEffect && IconImage) {
    LevelDownEffect->SetParent(&IconImage->GetObject(), false);
    LevelDownEffect->GetTransform().SetLocalPosition(glm::vec3(0));
    LevelDownEffect->SetActive(true);
  }
  // Starts from the look the icon has now, so the first pass changes nothing visible and the
  // second is the first flip. A selected icon goes normal, grey, normal, grey, normal, grey.
  bool gray = LevelItemState == LevelItemState::未解锁;
  // Six passes, at t = 0, 0.1, 0.2, 0.3, 0.4 and 0.5. The small margin keeps the last one if the
  // repeated float additions end slightly above 0.5.
  for (float t = 0; t <= kFlashUntil + 1e-4f; t += kFlashStep) {
    ApplyLook(gray, grayMat);
    gray = !gray;
    co_await clay::Seconds(kFlashStep);
  }
  // Six steps of 0.1 already fill the 0.6 seconds, so with these constants about nothing is left
  // to wait; a longer kFlashSettle would hold the last look.
  co_await clay::Seconds(kFlashSettle - kFlashStep * 6);
  ApplyLook(state == LevelItemState::未解锁, grayMat);
  if (action) action();
}

// ---- the strip ----

void LittleGameResultLevelControl::After(float seconds, std::function<void()> action) {
  clay::DelayedCall(this, seconds, std::move(action));
}

// Null for a rank outside the list, which callers take as a sign to keep the present picture.
std::shared_ptr<const clay::Sprite> LittleGameResultLevelControl::IconOf(int rank) const {
  return rank >= 0 && rank < int(LevelImages.size()) ? LevelImages[rank] : nullptr;
}

// Jumps without animation and changes x alone; the row's height is kept. A rank with no stored
// position leaves the row where it is.
void LittleGameResultLevelControl::SetRowAt(int rank) {
  if (ItemContainer && rank >= 0 && rank < int(ContainerPosX.size()))
    ItemContainer->SetAnchoredPosition({ContainerPosX[rank], ItemContainer->AnchoredPosition().y});
}

// If the row can't slide, the next step runs at once, so a missing position doesn't stop the
// sequence.
void LittleGameResultLevelControl::SlideRowTo(int rank, std::function<void()> then) {
  if (!ItemContainer || rank < 0 || rank >= int(ContainerPosX.size())) {
    if (then) then();
    return;
  }
  clay::Tween::AnchorPosAxis(*ItemContainer, 0, ContainerPosX[rank], kRowSlide).OnComplete(std::move(then));
}

// Has to run before the animations, as they read the rank, stars and callback stored here.
void LittleGameResultLevelControl::SetCurrentData(LittleGameLevel level, int star,
                                                  std::function<void()> showEndCallback) {
  _currentLevel = level;
  _currentStar = star;
  _showEndCallback = std::move(showEndCallback);
  int r = int(level);
  // Ranks below the current one show as unlocked, the current one as selected and those above as
  // locked. At rank 3 that is icons 0 to 2, icon 3, and 4 onwards.
  for (int i = 0; i < int(Items.size()); ++i)
    if (Items[i])
      Items[i]->SetItemState(IconOf(i), GrayMat,
                             i < r    ? LevelItemState::解锁未选定
                             : i == r ? LevelItemState::选定
                                      : LevelItemState::未解锁);
  SetRowAt(r);
  if (NormalLevelImage && IconOf(r)) {
    NormalLevelImage->sprite = IconOf(r);
    NormalLevelImage->SetNativeSize();
  }
  for (int i = 0; i < int(NormalStarImages.size()); ++i) {
    clay::Image* image = NormalStarImages[i].Get();
    if (!image) continue;
    image->GetTransform().SetLocalScale(glm::vec3(kStarScale));
    // With 3 stars, indexes 3 and 4 turn grey; the images below the count keep the material they
    // have.
    if (i >= star) image->material = GrayMat;
  }
}

// Shows one of the two panels, turns it to zero rotation and runs the action after a short rest.
// The second flag has no effect here.
void LittleGameResultLevelControl::ShowLevelPanel(bool isTop, bool, std::function<void()> action) {
  clay::Object* panel = (isTop ? TopLevelPanelObj : NormalLevelPanelObj).Get();
  // Without a panel the action still runs, after the rest alone, so the sequence goes on.
  if (!panel) {
    After(kAfterSwing, std::move(action));
    return;
  }
  panel->SetActive(true);
  clay::Tween::LocalRotate(panel->GetTransform(), glm::vec3(0), kSwingSeconds)
      .SetEase(clay::Ease::OutBounce)
      .OnComplete(clay::Owned(this, [this, action = std::move(action)] { After(kAfterSwing, action); }));
}

void LittleGameResultLevelControl::ShowTopCount(int count) {
  if (TopStarText) TopStarText->text = "x" + std::to_string(count);
}

// Last step of the animations: half a second later it calls the result back. The callback is
// copied into the delayed call, so a later SetCurrentData would not change this one.
void LittleGameResultLevelControl::ShowEndCallback() {
  After(0.5f, [cb = _showEndCallback] {
    if (cb) cb();
  });
}

// The count before the win is also the index of the star to light: with 2 stars, index 2 is the
// third. The effect is placed on it first and the star gets its colour 0.3 seconds later.
void LittleGameResultLevelControl::UpStar() {
  ShowLevelPanel(false, false, clay::Owned(this, [this] {
                   int i = _currentStar;
                   clay::Image* star = i < int(NormalStarImages.size()) ? NormalStarImages[i].Get() : nullptr;
                   if (star && _starChangeCallback) _starChangeCallback(star->GetTransform());
                   After(0.3f, clay::Owned(this, [this, i] {
                           if (i < int(NormalStarImages.size()) && NormalStarImages[i])
                             NormalStarImages[i]->material = nullptr;
                           ShowEndCallback();
                         }));
                 }));
}

// Shows the old count while the panel swings in, then raises it by one: x4 becomes x5. The star
// callback is not used here, as the top panel has no single star to point at.
void LittleGameResultLevelControl::UpTopStar() {
  clay::LogInfo("满段升星");
  ShowTopCount(_currentStar);
  ShowLevelPanel(true, false, clay::Owned(this, [this] {
                   After(0.3f, clay::Owned(this, [this] {
                           ShowTopCount(++_currentStar);
                           ShowEndCallback();
                         }));
                 }));
}

void LittleGameResultLevelControl::DownStar() {
  ShowLevelPanel(false, true, clay::Owned(this, [this] {
                   After(0.3f, clay::Owned(this, [this] {
                           // The lost star is the last lit one: with 3 stars, index 2. It turns
                           // grey in the same step that places the effect on it.
                           int i = _currentStar - 1;
                           if (i >= 0 && i < int(NormalStarImages.size()) && NormalStarImages[i]) {
                             NormalStarImages[i]->material = GrayMat;
                             if (_starChangeCallback)
                               _starChangeCallback(NormalStarImages[i]->GetTransform());
                           }
                           ShowEndCallback();
                         }));
                 }));
}

void LittleGameResultLevelControl::DownTopStar() {
  clay::LogInfo("满段降星");
  ShowTopCount(_currentStar);
  ShowLevelPanel(true, true, clay::Owned(this, [this] {
                   After(0.5f, clay::Owned(this, [this] {
                           ShowTopCount(--_currentStar);
                           ShowEndCallback();
                         }));
                 }));
}

// Nothing changes at the floor, so the panel swings in and the end step follows.
void LittleGameResultLevelControl::DownButtomStar() {
  clay::LogInfo("最低段位");
  ShowLevelPanel(false, true, clay::Owned(this, [this] { ShowEndCallback(); }));
}

// Prepares the panel with the new rank, swings it in, then opens the row 1 second later, moves the
// selection from icon r to r + 1 and plays the voices. The end is reported after the voices, not
// after the icons.
void LittleGameResultLevelControl::UpLevel() {
  int r = int(_currentLevel);
  // Rising from rank 8 leads to the top rank, so the top panel with a count of 1 replaces the
  // stars.
  bool fromEight = r == kTopRank - 1;
  if (fromEight) {
    clay::LogInfo("满段升星");
    ShowTopCount(1);
  } else {
    if (NormalLevelImage && IconOf(r + 1)) {
      NormalLevelImage->sprite = IconOf(r + 1);
      NormalLevelImage->SetNativeSize();
    }
    if (!NormalStarImages.empty() && NormalStarImages[0] && _starChangeCallback)
      _starChangeCallback(NormalStarImages[0]->GetTransform());
    // A new rank starts with one star, the same count Judge gives for a rise.
    for (int i = 0; i < int(NormalStarImages.size()); ++i)
      if (NormalStarImages[i]) NormalStarImages[i]->material = i == 0 ? nullptr : GrayMat;
  }
  ShowLevelPanel(fromEight, false, [this, r] {
    After(1, [this, r] {
      if (LevelChangePanelObj) LevelChangePanelObj->SetActive(true);
      if (backBtn) backBtn->SetActive(false);
      // Shared by the three row positions below; it runs at once where the row jumps and after the
      // slide where the row moves.
      auto light = [this, r] {
        After(kRowSettle, clay::Owned(this, [this, r] {
                if (r < int(Items.size()) && Items[r])
                  Items[r]->SetItemState(IconOf(r), GrayMat, LevelItemState::解锁未选定);
                if (r + 1 < int(Items.size()) && Items[r + 1]) {
                  Items[r + 1]->SetItemState(IconOf(r + 1), GrayMat, LevelItemState::选定);
                  Items[r + 1]->ShowEffect();
                }
                PlayUpLevelVoice(clay::Owned(this, [this] { ShowEndCallback(); }));
              }));
      };
      // Near the ends the row stands still at position 0 or 7 and the selection moves along it; in
      // between, the row slides to the new rank. From rank 3 it slides to 4; from rank 1 it stays
      // at 0.
      if (r <= 1) {
        SetRowAt(0);
        if (RightMask) RightMask->SetActive(true);
        light();
      } else if (r <= 6) {
        if (LeftMask) LeftMask->SetActive(true);
        if (RightMask) RightMask->SetActive(true);
        SlideRowTo(r + 1, light);
      } else {
        SetRowAt(7);
        if (RightMask) RightMask->SetActive(true);
        light();
      }
    });
  });
}

// Puts the lower rank on the panel before it swings in, so the old rank is not seen on it.
void LittleGameResultLevelControl::RankDownPanel(int newRank) {
  if (NormalLevelImage && IconOf(newRank)) {
    NormalLevelImage->sprite = IconOf(newRank);
    NormalLevelImage->SetNativeSize();
  }
  // The lower rank starts full.
  for (auto& star : NormalStarImages)
    if (star) star->material = nullptr;
}

// Expects a current rank from 1 to 8, which is what Judge's DownLevel path gives; a fall from 9
// has its own method. The lost icon r flashes and locks while r - 1 becomes the selected one.
void LittleGameResultLevelControl::DownLevel() {
  int r = int(_currentLevel);
  RankDownPanel(r - 1);
  ShowLevelPanel(false, true, [this, r] {
    clay::LogInfo("当前0星");
    After(1, [this, r] {
      if (LevelChangePanelObj) LevelChangePanelObj->SetActive(true);
      if (TipTable) TipTable->SetActive(false);
      if (backBtn) backBtn->SetActive(false);
      auto flash = [this, r] {
        if (r >= int(Items.size()) || !Items[r]) return;
        auto* item = Items[r].Get();
        item->StartCoroutine(item->ChangeState(LevelItemState::未解锁, GrayMat,
                                               clay::Owned(this, [this] { ShowEndCallback(); })));
        if (Items[r - 1]) Items[r - 1]->SetItemState(IconOf(r - 1), GrayMat, LevelItemState::选定);
      };
      // The mirror of the rise: from 8 the row stands at position 7, from 4 to 7 it slides to the
      // new rank, and from 1 to 3 it stands at 0. From rank 6 it slides to 5.
      if (r == 8) {
        SetRowAt(7);
        if (LeftMask) LeftMask->SetActive(true);
        flash();
      } else if (r >= 4) {
        if (LeftMask) LeftMask->SetActive(true);
        if (RightMask) RightMask->SetActive(true);
        SlideRowTo(r - 1, flash);
      } else {
        SetRowAt(0);
        if (LeftMask) LeftMask->SetActive(true);
        flash();
      }
    });
  });
}

// The fall from 9 to 8 uses the normal panel, as rank 8 shows stars again. The row opens right
// after the panel and is not moved: it stays where SetCurrentData put it for rank 9.
void LittleGameResultLevelControl::DownTopLevel() {
  clay::LogInfo("{}", NormalLevelImage ? NormalLevelImage->GetObject().Name() : std::string());
  RankDownPanel(kTopRank - 1);
  ShowLevelPanel(false, true, clay::Owned(this, [this] {
                   if (LeftMask) LeftMask->SetActive(true);
                   if (TipTable) TipTable->SetActive(false);
                   if (LevelChangePanelObj) LevelChangePanelObj->SetActive(true);
                   if (backBtn) backBtn->SetActive(false);
                   // If there is no icon for the top rank there is nothing to flash, so the end
                   // step is called here instead of by the flash.
                   if (int(Items.size()) <= kTopRank || !Items[kTopRank]) return ShowEndCallback();
                   auto* item = Items[kTopRank].Get();
                   item->StartCoroutine(item->ChangeState(LevelItemState::未解锁, GrayMat,
                                                          clay::Owned(this, [this] { ShowEndCallback(); })));
                   if (Items[kTopRank - 1])
                     Items[kTopRank - 1]->SetItemState(IconOf(kTopRank - 1), GrayMat, LevelItemState::选定);
                 }));
}

// Takes the rank before the rise and returns the seconds to wait. A rank outside the table is
// logged and gives 0, so the caller's next step follows without a wait.
float LittleGameResultLevelControl::PlayUpLevelVoice(LittleGameLevel level) {
  int r = int(level);
  if (r < 0 || r >= int(std::size(kRankVoices))) {
    clay::LogError("{}出错！！！！", Utility::EnumName(LittleGameLevel(r + 1)));
    return 0;
  }
  const RankVoice& line = kRankVoices[r];
  bool silent = std::string_view(line.silentIn) == Tovaro::Orn::BasicEntryInternalExt::GetLanguage();
  return AudioPlayManager::PlayHumanVoiceSound(line.voice, !silent);
}

// Plays two lines one after the other, a common one and then the rank's own, using the length each
// call returns as the wait, and runs the action after the second.
void LittleGameResultLevelControl::PlayUpLevelVoice(std::function<void()> action) {
  float first = AudioPlayManager::PlayHumanVoiceSound(AudioKeys::Voice::v09012);
  After(first, clay::Owned(this, [this, action = std::move(action)] {
          // _currentLevel is still the rank before the rise, which is the index the table expects.
          float second = PlayUpLevelVoice(_currentLevel);
          After(second, action);
        }));
}

}  // namespace Pantrovia::LittleGame
