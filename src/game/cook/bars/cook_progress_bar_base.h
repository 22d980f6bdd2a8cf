#pragma once
// A cooking step's progress bar: four coloured blocks, one or more pointers, a face that shows how the
// step goes and a Done button. The step makes one from the dial or the vertical template, sets it up from
// a settings row and the step's own block weights, and receives the score when the player presses Done.
// The bar also drives the small strip of the step's item in the step list.
//
// The shapes (HorizontalProgressBar, VerticalProgressBar) override what differs; this class holds the
// common flow: set-up, the movement report that turns places into blocks and colours, the colour and face,
// the Done button and its pulse, and facing the camera.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/flow/sequence.h"
#include "engine/graphics/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/asset_box.h"
#include "engine/ui/image.h"
#include "game/cook/bars/bar_data.h"
#include "game/cook/bars/bar_done_button.h"
#include "game/cook/bars/bar_rules.h"
#include "game/cook/bars/color_blocks_control.h"
#include "game/cook/bars/progress_bar_pointer.h"
#include "game/foundation/data/cooker_level.h"

namespace Pantrovia::Cook {

class CookStepItemBarControl;

class CookProgressBarBase : public clay::Component {
 public:
  // ---- template values ----
  glm::vec2 Range = kDefaultBarRange;
  /// The three separators between the blocks, placed by the shape.
  std::vector<clay::Ref<clay::Transform>> WhiteLineList;
  /// Its parent object is the visible button body that is shown, hidden and pulsed.
  clay::Ref<BarDoneButton> DoneButton;
  clay::Ref<clay::Image> FaceImg;
  /// Faces by BarBlockColor: green, yellow, blue, red.
  std::vector<std::shared_ptr<const clay::Sprite>> Faces;
  clay::Ref<ProgressBarPointer> RegularPoinoter;
  clay::Ref<ColorBlocksControl> _colorBlockControl;
  /// Pointer speed-up while the player acts, by cooker grade A to D.
  glm::vec4 SpeedUpTimes{4, 4, 4, 4};

  // ---- state ----
  float TotalTime = 0;
  float PointerTime = 0;
  float OptimumDuration = 0;
  bool IsShow = false;
  bool IsPointGreen = false;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // ---- the virtual operations, in their slot order ----
  virtual void OnPointHalfGreen(ProgressBarPointer* pointer);
  virtual void OnAwake() {}
  /// Whether the bar is sized for the screen (see BarScreenFit), its Done button at the end of the bar
  /// away from the station and the face at the end beside it: a dial, which stands level with its
  /// station at every kind of cooker. The board's column keeps the size and place its stations give it.
  virtual bool FitsTheScreen() const { return false; }
  virtual void OnStart() {}
  virtual void Init(const ProgressBarDataItem& data, CookStepItemBarControl* uiBar,
                    clay::Transform* lookAtCamera, glm::vec4 resetColorWeights);
  virtual void SetSpeedUp();
  virtual void SetListenToPointHalfGreen();
  virtual void SetCanCauseFire(std::function<void()> moveToEnd, std::function<void()> almostMoveToEnd,
                               std::function<void()> allClear);
  virtual void OnPointerMoveToEnd(ProgressBarPointer* pointer);
  virtual void OnPointerAlmostMoveToEnd(ProgressBarPointer* pointer);
  virtual void OnAllClear(ProgressBarPointer* pointer);
  virtual void SetWhiteLines() {}
  virtual void SetStartColorCallback(std::function<void(BarBlockColor)> callback);
  virtual void StartProgerss();
  virtual void PauseProgress();
  virtual void MoveToPercent(float percent, float duration, bool isSerious);
  virtual void UpdatePointerGrade(ProgressBarPointer* pointer, float percent);
  virtual void UpdataUIBar();
  virtual void ShineColor(int index);
  virtual void StopShineColor();
  virtual void UpdateUIBarColor();
  virtual float GetScore() const { return 0; }
  virtual float GetColorStartTime(BarBlockColor color) const;
  virtual float GetColorStartPercent(BarBlockColor color) const;
  virtual void ScalePointer();
  virtual void StopScalePointer();
  virtual void OnDone();
  virtual bool CheckDoneButtonCanCallback() const;
  virtual void PlayWaitToPointGreenVoice();

  // ---- the rest ----
  void Show();
  void Hide();
  void SetCookerLevel(CookerLevel level) { _cookerLevel = level; }
  CookerLevel GetCookerLevel() const { return _cookerLevel; }
  void SetPointerMoveToEndCallback(std::function<void()> callback) {
    _moveToEndCallback = std::move(callback);
  }
  void SetPointHalfGreenCallback(std::function<void()> callback, bool isStop);
  void SetPointGreenCallback(std::function<void()> callback) { _pointGreenCallback = std::move(callback); }
  /// Adds a listener of the pointer's percent; a second add under the same key replaces the first.
  void AddUpdateCallback(const void* key, std::function<void(float)> callback);
  /// Adds a listener of the score given at Done (no duplicate check).
  void SetDoneCallback(std::function<void(float)> callback);
  void SetDownDoneBtnCallback(std::function<void()> callback) { _downCallback = std::move(callback); }
  void SetFace(int index);
  void HideDoneButton();
  void ShowDoneButton();
  void StartScaleButton();
  void StopScaleButton();
  /// The step is destroyed: the strip is reset and forgotten.
  void ResetBar();

  BarBlockColor CurrentColor() const { return _currentColor; }
  ProgressBarType BarType() const { return _barType; }
  CookProgressBarColorType ColorType() const { return _colorType; }
  const BarLayout& Layout() const { return _layout; }
  bool IsButtonPulsing() const { return _isBtnScaling; }
  bool IsHeldAtHalfGreen() const { return _isHeldAtHalfGreen; }

 protected:
  void InitUIBar(float time);
  void UpdateFace();
  void UpdateColor();
  void OnDownBtn(glm::vec2 position);
  void OnUpBtn(glm::vec2 position);
  /// The done listeners hear `score`.
  void DeliverScore(float score);

  BarLayout _layout;
  CookProgressBarColorType _colorType = CookProgressBarColorType::黄绿红;
  ProgressBarType _barType = ProgressBarType::普通;
  BarBlockColor _currentColor = BarBlockColor::绿;
  CookerLevel _cookerLevel = CookerLevel::A;
  CookStepItemBarControl* UiBar() const;
  clay::Ref<CookStepItemBarControl> _uiBar;
  clay::Ref<clay::Transform> _lookAtCameraPoint;

 private:
  std::vector<std::pair<const void*, std::function<void(float)>>> _updateCallback;
  std::vector<std::function<void(float)>> _doneCallback;
  std::function<void()> _downCallback, _moveToEndCallback, _pointerMoveToEndCallback,
      _pointerAlmostMoveToEndCallback, _pointerAllClearCallback, _pointHalfGreenCallback, _pointGreenCallback;
  bool _isPointHalfGreenPointerStop = false;
  bool _isHeldAtHalfGreen = false;  // stopped there by the tutorial; never restarted
  /// Sizes the bar for the screen and keeps it whole on it (see BarScreenFit).
  void FitToScreen();
  /// Puts the Done button at the end of the bar away from the middle of the screen, and the face at the
  /// other end (see FitsTheScreen).
  void TurnDoneOutward(const clay::Camera& camera);
  glm::vec3 _homeLocalPosition{0}, _homeLocalScale{1};
  bool _isBtnScaling = false;
  bool _doneAccepted = false;
  glm::vec2 _downBtnMousePos{0};
  clay::Sequence _scaleBtnTween;

 public:
  BOOST_DESCRIBE_CLASS(CookProgressBarBase, (clay::Component),
                       (Range, WhiteLineList, DoneButton, FaceImg, Faces, RegularPoinoter, _colorBlockControl,
                        SpeedUpTimes, TotalTime, PointerTime, OptimumDuration, IsShow, IsPointGreen),
                       (), ())
};

}  // namespace Pantrovia::Cook
