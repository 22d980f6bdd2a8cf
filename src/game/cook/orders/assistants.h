#pragma once
// The kitchen's assistants. In a restaurant with a star or more, an order of two dishes or more lets the
// player hand a dish to an assistant: the step line shows two buttons (the assistant, free, and cooking
// oneself); the assistant's panel films the animated assistant into a picture while a bar fills, and the
// finished dish it holds is collected with a tap and scores 10.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/flow/routine.h"
#include "engine/flow/tween.h"
#include "engine/graphics/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/data/content_kinds.h"
#include "game/foundation/ui/common_ui_button_base.h"
#include "game/foundation/ui/shake_hint.h"

namespace clay::render {
class RenderTexture;
}

namespace Pantrovia::Cook {

/// The assistant model: it cooks with its tool and, when done, holds the finished dish.
class AssitantAnimControl : public clay::Component {
 public:
  AssistantType Type = AssistantType::铁板助手;
  clay::Ref<clay::Animator> AssistantAnim;
  clay::Ref<clay::Animator> ToolAnim;
  clay::Ref<clay::Transform> DishParent;

  void OnEnable() override;
  void StartCook();
  void FinishCook(clay::Object* dish);
  void SetDoneCallback(std::function<void()> callback) { _doneCallback = std::move(callback); }
  /// Puts the model away and gives back the dish it held.
  clay::Object* Done();
  int State() const { return _state; }

 private:
  clay::Ref<clay::Object> _doneDish;
  std::function<void()> _doneCallback;
  int _state = 0;  // 0 idle, 1 cooking, 2 finished

 public:
  BOOST_DESCRIBE_CLASS(AssitantAnimControl, (clay::Component), (Type, AssistantAnim, ToolAnim, DishParent),
                       (), ())
};

/// The two buttons of the choice: the assistant (free) and cooking oneself.
class ChooseAssistantControl : public clay::Component {
 public:
  clay::Ref<CommonUIButtonBase> CookByAssistantBtn;
  clay::Ref<CommonUIButtonBase> CookBySelfBtn;
  clay::Ref<clay::Image> AssistantImg;
  /// One picture per assistant, at index type - 1.
  std::vector<std::shared_ptr<const clay::Sprite>> AssistantList;
  clay::Ref<clay::Object> FreeObj;

  void Awake() override;
  void Start() override;
  void Init(int level, int coinCount, AssistantType type);
  void SetCallback(std::function<void()> assistant, std::function<void()> self) {
    _chooseAssistantCallback = std::move(assistant);
    _cookBySelfCallback = std::move(self);
  }
  void ShowButtons(float delay);
  void HideButtons();
  void StartShakeLoop();
  void StopShakeLoop();
  bool IsShakeLooping() const { return _loops > 0; }

 private:
  clay::Routine ShakeButtons();
  void OnAssistant();
  void OnSelf();

  std::function<void()> _chooseAssistantCallback, _cookBySelfCallback;
  std::vector<clay::Ref<clay::Transform>> _shakeList;
  int _loops = 0;

 public:
  BOOST_DESCRIBE_CLASS(ChooseAssistantControl, (clay::Component),
                       (CookByAssistantBtn, CookBySelfBtn, AssistantImg, AssistantList, FreeObj), (), ())
};

/// The assistant's panel: the filmed assistant, the dish picture and the cooking bar; a tap on it collects
/// the finished dish.
class AssistantCookControl : public clay::Component {
 public:
  clay::Ref<clay::Transform> AssistantParent;
  clay::Ref<clay::Camera> AssistantCamera;
  clay::Ref<clay::RawImage> RawImg;
  clay::Ref<clay::Image> DishImg;
  clay::Ref<clay::Object> ProgressBar;
  clay::Ref<clay::RectTransform> GreenBar;
  glm::vec2 BarRange{0, 517};
  clay::Ref<clay::Object> DoneEffect;
  clay::Ref<clay::Object> DishObj;

  void OnDestroy() override;
  void Init(AssistantType type, std::shared_ptr<const clay::Sprite> dish, float duration,
            std::function<void()> clickCallback);
  void FinishCook(clay::Object* dish);
  void OnDone();
  void OnClick();
  AssitantAnimControl* Assistant() const { return _assistantAnimControl.Get(); }
  bool IsAssistantDoneCook() const { return _isAssistantDoneCook; }
  bool HasRenderTexture() const { return _renderTexture != nullptr; }
  /// Frees the picture the camera films into.
  void ReleaseRenderTexture();
  bool IsClickable() const { return _clickBtn && _clickBtn->interactable; }

 private:
  clay::Routine AttentionLoop();

  float _cookDuration = 1.833f;
  std::vector<clay::Ref<AssitantAnimControl>> _assistantList;
  clay::Ref<AssitantAnimControl> _assistantAnimControl;
  std::shared_ptr<clay::render::RenderTexture> _renderTexture;
  bool _isAssistantDoneCook = false;
  bool _isShaked = false;
  clay::Ref<CommonUIButtonBase> _clickBtn;
  clay::Ref<ShakeHint> _shakeHint;
  std::function<void()> _clickCallback;
  clay::Tween _barTween;
  clay::Ref<clay::Object> _stage;

 public:
  BOOST_DESCRIBE_CLASS(AssistantCookControl, (clay::Component),
                       (AssistantParent, AssistantCamera, RawImg, DishImg, ProgressBar, GreenBar, BarRange,
                        DoneEffect, DishObj),
                       (), ())
};

/// A uses-left counter: the number left and two rings that empty as uses are taken, green while more than
/// three are left and red for the last three; the time-out callback runs once none is left. Not part of
/// the kitchen's flow: a screen that counts an assistant's uses can carry it.
class AssistantTimeCounter : public clay::Component {
 public:
  int _totalTime = 5;
  clay::Ref<clay::Text> NumberText;
  clay::Ref<clay::Image> _greenCircle;
  clay::Ref<clay::Image> _redCircle;

  void OnEnable() override { RefreshCircle(); }
  /// Sets the total and the number left to `total`: the green ring full, the red one empty.
  void Reset(int total);
  /// Only stores the number; the rings change at the next refresh.
  void SetLeftTime(int leftTime) { _leftTime = leftTime; }
  /// Takes one use off and refreshes; with none left the time-out callback runs.
  void UseOnce();
  void RefreshCircle();
  void SetTimeOutCallback(std::function<void()> callback) { _timeOutCallback = std::move(callback); }
  int LeftTime() const { return _leftTime; }

 private:
  int _leftTime = 0;
  std::function<void()> _timeOutCallback;

 public:
  BOOST_DESCRIBE_CLASS(AssistantTimeCounter, (clay::Component),
                       (_totalTime, NumberText, _greenCircle, _redCircle), (), ())
};

/// A two-way choice: cooking oneself or by the assistant, each as a button and a head that act alike. Not
/// part of the kitchen's flow, which offers the assistant through ChooseAssistantControl.
class ChooseCookWayControl : public clay::Component {
 public:
  clay::Ref<CommonUIButtonBase> CookBySelfBtn;
  clay::Ref<CommonUIButtonBase> CookByAssistantBtn;
  clay::Ref<CommonUIButtonBase> CookBySelfHead;
  clay::Ref<CommonUIButtonBase> CookByAssistantHead;

  void Start() override;
  void SetCallback(std::function<void()> self, std::function<void()> assistant) {
    _selfCallback = std::move(self);
    _assistantCallback = std::move(assistant);
  }

 private:
  std::function<void()> _selfCallback, _assistantCallback;

 public:
  BOOST_DESCRIBE_CLASS(ChooseCookWayControl, (clay::Component),
                       (CookBySelfBtn, CookByAssistantBtn, CookBySelfHead, CookByAssistantHead), (), ())
};

}  // namespace Pantrovia::Cook
