#pragma once
// The parental gate: a multiplication of two random digits that a grown-up answers digit by digit on a
// keypad before a download on mobile data or the parent centre. A wrong digit brings a new question; the
// right answer closes the gate and runs the success action; closing it (its button or the back key) runs
// the failure action, once.
//
//   MathValidation::Ins()->Show([] { OpenParentCentre(); }, [] { LogError("验证失败啊"); });
#include <boost/describe.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace clay {
struct ModuleInfo;
}

namespace Tovaro::Orn {

/// What the gate guards; its texts may differ by it.
enum class ValidationType : int32_t { 通用 = 0, 下载 = 1 };  // general, a download
BOOST_DESCRIBE_ENUM(ValidationType, 通用, 下载)

class MathValidation : public clay::Component {
 public:
  /// The gate's built-in template.
  static constexpr const char* kTemplatePath = "乘法验证";

  /// The panel shown while the gate is open.
  clay::Ref<clay::Object> Panel;
  clay::Ref<clay::Text> QuestionText;
  clay::Ref<clay::Text> AnswerText;
  /// The digit keys 0 to 9, in that order, and the close button.
  std::vector<clay::Ref<clay::Button>> DigitButtons;
  clay::Ref<clay::Button> CloseButton;

  /// The gate, made from its template (kept across scene loads) on first use; null when the content
  /// lacks the template.
  static MathValidation* Ins();

  void Awake() override;
  void OnDestroy() override;

  /// Makes the gate ready for what it guards: wires the keys and clears the last answer.
  void InitTitle(ValidationType type);
  ValidationType Type() const { return _type; }
  /// When true, a solved gate stays locked until its owner calls it with false.
  void SetIsCanClickFromOut(bool value) {
    _isCanClickFromOut = value;
    if (!value) _locked = false;
  }
  /// Opens the gate with a new question, unless it is open already.
  void Show(std::function<void()> callback, std::function<void()> failedCallBack);
  void Close();
  /// A key press: the next digit of the answer.
  void InputDigit(int digit);

  bool IsOpen() const { return _isOpen; }
  int Left() const { return _left; }
  int Right() const { return _right; }

 private:
  void NewQuestion();
  void Wire();
  /// Takes away the back key's hold on the gate (it closes the gate while open).
  void ReleaseBackKey();

  static inline clay::Ref<MathValidation> _ins;
  std::function<void()> _callback, _failedCallBack;
  std::vector<clay::ListenerId> _listeners;
  std::string _typed;
  int _left = 0, _right = 0;
  bool _isOpen = false;
  bool _isCanClickFromOut = false;
  bool _locked = false;
  ValidationType _type = ValidationType::通用;

 public:
  BOOST_DESCRIBE_CLASS(MathValidation, (clay::Component),
                       (Panel, QuestionText, AnswerText, DigitButtons, CloseButton), (), ())
};

/// Registers the gate (module "app-main").
void RegisterMathValidationTypes(clay::ModuleInfo& module);

}  // namespace Tovaro::Orn
