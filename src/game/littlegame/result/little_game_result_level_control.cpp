#include "game/littlegame/result/little_game_result_level_control.h"

#include "engine/base/log.h"
#include "engine/flow/tween.h"
#include "engine/scene/transform.h"
#include "framework/core/platform/basic_entry.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/util/utility.h"

namespace Pantrovia::LittleGame {

namespace {
constexpr int kTopRank = 9;
constexpr float kStarScale = 1.14f;
constexpr float kSwingSeconds = 0.6f, kAfterSwing = 0.3f, kRowSlide = 0.5f, kRowSettle = 0.35f;
constexpr float kFlashStep = 0.1f, kFlashUntil = 0.5f, kFlashSettle = 0.6f;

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
  auto material = gray ? grayMat : nullptr;
  if (Background) Background->material = material;
  if (IconImage) IconImage->material = material;
  for (auto& link : LinkImags)
    if (link) link->material = material;
}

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

void LittleGameResultLevelItem::ShowEffect() {
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS02017);
  if (!LevelEffect || !IconImage) return;
  LevelEffect->SetParent(&IconImage->GetObject(), false);
  LevelEffect->GetTransform().SetLocalPosition(glm::vec3(0));
  LevelEffect->SetActive(true);
}

clay::Routine LittleGameResultLevelItem::ChangeState(Pantrovia::LittleGame::LevelItemState state,
                                                     std::shared_ptr<clay::render::Material> grayMat,
                                                     std::function<void()> action) {
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS02030);
  if (LevelDownEffect && IconImage) {
    LevelDownEffect->SetParent(&IconImage->GetObject(), false);
    LevelDownEffect->GetTransform().SetLocalPosition(glm::vec3(0));
    LevelDownEffect->SetActive(true);
  }
  bool gray = LevelItemState == LevelItemState::未解锁;
  for (float t = 0; t <= kFlashUntil + 1e-4f; t += kFlashStep) {
    ApplyLook(gray, grayMat);
    gray = !gray;
    co_await clay::Seconds(kFlashStep);
  }
  co_await clay::Seconds(kFlashSettle - kFlashStep * 6);
  ApplyLook(state == LevelItemState::未解锁, grayMat);
  if (action) action();
}

// ---- the strip ----

void LittleGameResultLevelControl::After(float seconds, std::function<void()> action) {
  clay::DelayedCall(this, seconds, std::move(action));
}

std::shared_ptr<const clay::Sprite> LittleGameResultLevelControl::IconOf(int rank) const {
  return rank >= 0 && rank < int(LevelImages.size()) ? LevelImages[rank] : nullptr;
}

void LittleGameResultLevelControl::SetRowAt(int rank) {
  if (ItemContainer && rank >= 0 && rank < int(ContainerPosX.size()))
    ItemContainer->SetAnchoredPosition({ContainerPosX[rank], ItemContainer->AnchoredPosition().y});
}

void LittleGameResultLevelControl::SlideRowTo(int rank, std::function<void()> then) {
  if (!ItemContainer || rank < 0 || rank >= int(ContainerPosX.size())) {
    if (then) then();
    return;
  }
  clay::Tween::AnchorPosAxis(*ItemContainer, 0, ContainerPosX[rank], kRowSlide).OnComplete(std::move(then));
}

void LittleGameResultLevelControl::SetCurrentData(LittleGameLevel level, int star,
                                                  std::function<void()> showEndCallback) {
  _currentLevel = level;
  _currentStar = star;
  _showEndCallback = std::move(showEndCallback);
  int r = int(level);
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
    if (i >= star) image->material = GrayMat;
  }
}

void LittleGameResultLevelControl::ShowLevelPanel(bool isTop, bool, std::function<void()> action) {
  clay::Object* panel = (isTop ? TopLevelPanelObj : NormalLevelPanelObj).Get();
  if (!panel) {
    After(kAfterSwing, std::move(action));
    return;
  }
  panel->SetActive(true);
  clay::Ref<LittleGameResultLevelControl> self(this);
  clay::Tween::LocalRotate(panel->GetTransform(), glm::vec3(0), kSwingSeconds)
      .SetEase(clay::Ease::OutBounce)
      .OnComplete([self, action = std::move(action)] {
        if (self) self->After(kAfterSwing, action);
      });
}

void LittleGameResultLevelControl::ShowTopCount(int count) {
  if (TopStarText) TopStarText->text = "x" + std::to_string(count);
}

void LittleGameResultLevelControl::ShowEndCallback() {
  After(0.5f, [cb = _showEndCallback] {
    if (cb) cb();
  });
}

void LittleGameResultLevelControl::UpStar() {
  clay::Ref<LittleGameResultLevelControl> self(this);
  ShowLevelPanel(false, false, [self] {
    if (!self) return;
    int i = self->_currentStar;
    clay::Image* star = i < int(self->NormalStarImages.size()) ? self->NormalStarImages[i].Get() : nullptr;
    if (star && self->_starChangeCallback) self->_starChangeCallback(star->GetTransform());
    self->After(0.3f, [self, i] {
      if (!self) return;
      if (i < int(self->NormalStarImages.size()) && self->NormalStarImages[i])
        self->NormalStarImages[i]->material = nullptr;
      self->ShowEndCallback();
    });
  });
}

void LittleGameResultLevelControl::UpTopStar() {
  clay::LogInfo("满段升星");
  ShowTopCount(_currentStar);
  clay::Ref<LittleGameResultLevelControl> self(this);
  ShowLevelPanel(true, false, [self] {
    if (!self) return;
    self->After(0.3f, [self] {
      if (!self) return;
      self->ShowTopCount(++self->_currentStar);
      self->ShowEndCallback();
    });
  });
}

void LittleGameResultLevelControl::DownStar() {
  clay::Ref<LittleGameResultLevelControl> self(this);
  ShowLevelPanel(false, true, [self] {
    if (!self) return;
    self->After(0.3f, [self] {
      if (!self) return;
      int i = self->_currentStar - 1;
      if (i >= 0 && i < int(self->NormalStarImages.size()) && self->NormalStarImages[i]) {
        self->NormalStarImages[i]->material = self->GrayMat;
        if (self->_starChangeCallback) self->_starChangeCallback(self->NormalStarImages[i]->GetTransform());
      }
      self->ShowEndCallback();
    });
  });
}

void LittleGameResultLevelControl::DownTopStar() {
  clay::LogInfo("满段降星");
  ShowTopCount(_currentStar);
  clay::Ref<LittleGameResultLevelControl> self(this);
  ShowLevelPanel(true, true, [self] {
    if (!self) return;
    self->After(0.5f, [self] {
      if (!self) return;
      self->ShowTopCount(--self->_currentStar);
      self->ShowEndCallback();
    });
  });
}

void LittleGameResultLevelControl::DownButtomStar() {
  clay::LogInfo("最低段位");
  clay::Ref<LittleGameResultLevelControl> self(this);
  ShowLevelPanel(false, true, [self] {
    if (self) self->ShowEndCallback();
  });
}

void LittleGameResultLevelControl::UpLevel() {
  int r = int(_currentLevel);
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
    for (int i = 0; i < int(NormalStarImages.size()); ++i)
      if (NormalStarImages[i]) NormalStarImages[i]->material = i == 0 ? nullptr : GrayMat;
  }
  clay::Ref<LittleGameResultLevelControl> self(this);
  ShowLevelPanel(fromEight, false, [self, r] {
    if (!self) return;
    self->After(1, [self, r] {
      if (!self) return;
      if (self->LevelChangePanelObj) self->LevelChangePanelObj->SetActive(true);
      if (self->backBtn) self->backBtn->SetActive(false);
      auto light = [self, r] {
        if (!self) return;
        self->After(kRowSettle, [self, r] {
          if (!self) return;
          if (r < int(self->Items.size()) && self->Items[r])
            self->Items[r]->SetItemState(self->IconOf(r), self->GrayMat, LevelItemState::解锁未选定);
          if (r + 1 < int(self->Items.size()) && self->Items[r + 1]) {
            self->Items[r + 1]->SetItemState(self->IconOf(r + 1), self->GrayMat, LevelItemState::选定);
            self->Items[r + 1]->ShowEffect();
          }
          self->PlayUpLevelVoice([self] {
            if (self) self->ShowEndCallback();
          });
        });
      };
      if (r <= 1) {
        self->SetRowAt(0);
        if (self->RightMask) self->RightMask->SetActive(true);
        light();
      } else if (r <= 6) {
        if (self->LeftMask) self->LeftMask->SetActive(true);
        if (self->RightMask) self->RightMask->SetActive(true);
        self->SlideRowTo(r + 1, light);
      } else {
        self->SetRowAt(7);
        if (self->RightMask) self->RightMask->SetActive(true);
        light();
      }
    });
  });
}

void LittleGameResultLevelControl::RankDownPanel(int newRank) {
  if (NormalLevelImage && IconOf(newRank)) {
    NormalLevelImage->sprite = IconOf(newRank);
    NormalLevelImage->SetNativeSize();
  }
  // The lower rank starts full.
  for (auto& star : NormalStarImages)
    if (star) star->material = nullptr;
}

void LittleGameResultLevelControl::DownLevel() {
  int r = int(_currentLevel);
  RankDownPanel(r - 1);
  clay::Ref<LittleGameResultLevelControl> self(this);
  ShowLevelPanel(false, true, [self, r] {
    if (!self) return;
    clay::LogInfo("当前0星");
    self->After(1, [self, r] {
      if (!self) return;
      if (self->LevelChangePanelObj) self->LevelChangePanelObj->SetActive(true);
      if (self->TipTable) self->TipTable->SetActive(false);
      if (self->backBtn) self->backBtn->SetActive(false);
      auto flash = [self, r] {
        if (!self || r >= int(self->Items.size()) || !self->Items[r]) return;
        auto* item = self->Items[r].Get();
        item->StartCoroutine(item->ChangeState(LevelItemState::未解锁, self->GrayMat, [self] {
          if (self) self->ShowEndCallback();
        }));
        if (self->Items[r - 1])
          self->Items[r - 1]->SetItemState(self->IconOf(r - 1), self->GrayMat, LevelItemState::选定);
      };
      if (r == 8) {
        self->SetRowAt(7);
        if (self->LeftMask) self->LeftMask->SetActive(true);
        flash();
      } else if (r >= 4) {
        if (self->LeftMask) self->LeftMask->SetActive(true);
        if (self->RightMask) self->RightMask->SetActive(true);
        self->SlideRowTo(r - 1, flash);
      } else {
        self->SetRowAt(0);
        if (self->LeftMask) self->LeftMask->SetActive(true);
        flash();
      }
    });
  });
}

void LittleGameResultLevelControl::DownTopLevel() {
  clay::LogInfo("{}", NormalLevelImage ? NormalLevelImage->GetObject().Name() : std::string());
  RankDownPanel(kTopRank - 1);
  clay::Ref<LittleGameResultLevelControl> self(this);
  ShowLevelPanel(false, true, [self] {
    if (!self) return;
    if (self->LeftMask) self->LeftMask->SetActive(true);
    if (self->TipTable) self->TipTable->SetActive(false);
    if (self->LevelChangePanelObj) self->LevelChangePanelObj->SetActive(true);
    if (self->backBtn) self->backBtn->SetActive(false);
    if (int(self->Items.size()) <= kTopRank || !self->Items[kTopRank]) return self->ShowEndCallback();
    auto* item = self->Items[kTopRank].Get();
    item->StartCoroutine(item->ChangeState(LevelItemState::未解锁, self->GrayMat, [self] {
      if (self) self->ShowEndCallback();
    }));
    if (self->Items[kTopRank - 1])
      self->Items[kTopRank - 1]->SetItemState(self->IconOf(kTopRank - 1), self->GrayMat,
                                              LevelItemState::选定);
  });
}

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

void LittleGameResultLevelControl::PlayUpLevelVoice(std::function<void()> action) {
  float first = AudioPlayManager::PlayHumanVoiceSound(AudioKeys::Voice::v09012);
  clay::Ref<LittleGameResultLevelControl> self(this);
  After(first, [self, action = std::move(action)] {
    if (!self) return;
    float second = self->PlayUpLevelVoice(self->_currentLevel);
    self->After(second, action);
  });
}

}  // namespace Pantrovia::LittleGame
