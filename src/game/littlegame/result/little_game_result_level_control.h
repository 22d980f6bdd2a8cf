#pragma once
// The chef's rank strip on the challenge result: a panel with the rank's icon and five stars (or, at the
// top rank, a star count) and a row of the ten rank icons. Each kind of change (a star won or lost, a rank
// won or lost, at the top, at the bottom) has its own animation, timings and sounds; a new rank is
// announced by voice; the end is reported to the result.
#include <boost/describe.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "engine/flow/routine.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/foundation/data/little_game_level.h"

namespace Pantrovia::LittleGame {

enum class LevelItemState : int32_t { 解锁未选定 = 0, 选定 = 1, 未解锁 = 2 };
BOOST_DESCRIBE_ENUM(LevelItemState, 解锁未选定, 选定, 未解锁)

/// One icon of the row.
class LittleGameResultLevelItem : public clay::Component {
 public:
  Pantrovia::LittleGame::LevelItemState LevelItemState = Pantrovia::LittleGame::LevelItemState::未解锁;
  clay::Ref<clay::Image> Background, IconImage;
  std::vector<clay::Ref<clay::Image>> LinkImags;
  clay::Ref<clay::Object> LevelEffect, LevelDownEffect;

  void SetItemState(std::shared_ptr<const clay::Sprite> icon, std::shared_ptr<clay::render::Material> grayMat,
                    Pantrovia::LittleGame::LevelItemState state);
  void ShowEffect();
  /// The flash of a lost rank: the looks alternate six times, then settle on `state`'s.
  clay::Routine ChangeState(Pantrovia::LittleGame::LevelItemState state,
                            std::shared_ptr<clay::render::Material> grayMat, std::function<void()> action);

 private:
  void ApplyLook(bool gray, const std::shared_ptr<clay::render::Material>& grayMat);

 public:
  BOOST_DESCRIBE_CLASS(LittleGameResultLevelItem, (clay::Component),
                       (LevelItemState, Background, IconImage, LinkImags, LevelEffect, LevelDownEffect), (),
                       ())
};

class LittleGameResultLevelControl : public clay::Component {
 public:
  std::vector<std::shared_ptr<const clay::Sprite>> LevelImages;
  std::shared_ptr<clay::render::Material> GrayMat;
  /// The row's anchored x that centres rank i.
  std::vector<float> ContainerPosX;
  clay::Ref<clay::Object> NormalLevelPanelObj;
  clay::Ref<clay::Image> NormalLevelImage;
  std::vector<clay::Ref<clay::Image>> NormalStarImages;
  clay::Ref<clay::Object> TopLevelPanelObj;
  clay::Ref<clay::Text> TopStarText;
  clay::Ref<clay::Object> LevelChangePanelObj;
  clay::Ref<clay::RectTransform> ItemContainer;
  std::vector<clay::Ref<LittleGameResultLevelItem>> Items;
  clay::Ref<clay::Object> LeftMask, RightMask, TipTable, backBtn;

  void SetCurrentData(LittleGameLevel level, int star, std::function<void()> showEndCallback);
  void SetCallback(std::function<void(clay::Transform&)> starChangeCallback) {
    _starChangeCallback = std::move(starChangeCallback);
  }
  void UpStar();
  void UpTopStar();
  void UpLevel();
  void DownStar();
  void DownTopStar();
  void DownLevel();
  void DownTopLevel();
  void DownButtomStar();
  void ShowEndCallback();
  void PlayUpLevelVoice(std::function<void()> action);
  /// The rank voice after a rise from `level` (silent in some languages, its length still waited).
  float PlayUpLevelVoice(LittleGameLevel level);
  void ShowLevelPanel(bool isTop, bool isLose, std::function<void()> action);
  int CurrentStar() const { return _currentStar; }

 private:
  /// Calls `action` after `seconds`, owned by the strip.
  void After(float seconds, std::function<void()> action);
  void ShowTopCount(int count);
  void SetRowAt(int rank);
  void SlideRowTo(int rank, std::function<void()> then);
  void RankDownPanel(int newRank);
  std::shared_ptr<const clay::Sprite> IconOf(int rank) const;

  LittleGameLevel _currentLevel = LittleGameLevel::一阶;
  int _currentStar = 0;
  std::function<void()> _showEndCallback;
  std::function<void(clay::Transform&)> _starChangeCallback;

 public:
  BOOST_DESCRIBE_CLASS(LittleGameResultLevelControl, (clay::Component),
                       (LevelImages, GrayMat, ContainerPosX, NormalLevelPanelObj, NormalLevelImage,
                        NormalStarImages, TopLevelPanelObj, TopStarText, LevelChangePanelObj, ItemContainer,
                        Items, LeftMask, RightMask, TipTable, backBtn),
                       (), ())
};

}  // namespace Pantrovia::LittleGame
