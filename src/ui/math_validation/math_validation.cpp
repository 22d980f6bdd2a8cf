/*
 * Asks one multiplication question at a time and reports its outcome through one of two stored
 * actions. Ins makes the gate from its template and readies it, Show stores the actions and asks,
 * and the buttons then lead to InputDigit or Close. Both endings mark the gate closed, let go of
 * the back key and hide the panel before they run an action, so the action finds the gate already
 * shut.
 */
#include "ui/math_validation/math_validation.h"

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/flow/owned_callback.h"
#include "engine/reflect/registry.h"
#include "engine/scene/component_registry.h"
#include "product/escape/nilo_android_escape_controller.h"

namespace Tovaro::Orn {

MathValidation* MathValidation::Ins() {
  if (_ins) return _ins.Get();
  auto made = clay::Resources::Load<clay::Object>(kTemplatePath);
  if (!made) {
    clay::LogError("MathValidation: the gate's template '{}' is missing; bake the content again",
                   kTemplatePath);
    return nullptr;
  }
  clay::Object* gate = clay::Object::Instantiate(*made);
  gate->SetName(made->Name());
  clay::Object::DontDestroyOnLoad(gate);
  // A template without the component also yields null, so callers must check the result.
  auto* validation = gate->GetComponent<MathValidation>();
  if (validation) validation->InitTitle(ValidationType::通用);
  return validation;
}

void MathValidation::Awake() {
  _ins = this;
  if (Panel) Panel->SetActive(false);
}

void MathValidation::OnDestroy() {
  ReleaseBackKey();
  // Another gate may have become the instance since, so a gate clears the reference only while it
  // is its own.
  if (_ins.Get() == this) _ins = nullptr;
}

void MathValidation::Wire() {
  // InitTitle can run again; without this check a button would be wired twice and one press would
  // enter its digit twice.
  if (!_listeners.empty()) return;
  for (size_t d = 0; d < DigitButtons.size(); ++d)
    if (DigitButtons[d])
      _listeners.push_back(
          DigitButtons[d]->onClick.Add(clay::Owned(this, [this, d] { InputDigit(int(d)); })));
  if (CloseButton) _listeners.push_back(CloseButton->onClick.Add(clay::Owned(this, &MathValidation::Close)));
}

void MathValidation::InitTitle(ValidationType type) {
  Wire();
  _type = type;
  _typed.clear();
  if (AnswerText) AnswerText->text = "";
}

void MathValidation::Show(std::function<void()> callback, std::function<void()> failedCallBack) {
  // A call while the gate is open or locked drops both new actions unrun, and a question under way
  // keeps its own.
  if (_isOpen || _locked) return;
  _callback = std::move(callback);
  _failedCallBack = std::move(failedCallBack);
  _isOpen = true;
  if (Panel) Panel->SetActive(true);
  NewQuestion();
  // While open, the back key closes the gate as its close button does, and goes no further: it would
  // otherwise leave the scene with the gate still open over the next one.
  if (auto* back = Tovaro::Product::NiloAndroidEscapeController::CurrentInstance()) {
    // The back key skips an entry whose object is gone, so the gate is alive whenever this runs.
    back->AddExtraEscapeWithInterupt(this, [this] {
      if (!_isOpen) return false;
      Close();
      return true;
    });
  }
}

void MathValidation::ReleaseBackKey() {
  if (auto* back = Tovaro::Product::NiloAndroidEscapeController::CurrentInstance())
    back->RemoveExtraEscape(this);
}

void MathValidation::NewQuestion() {
  // Two digits from 2 to 9, so the product has two digits to enter.
  _left = clay::Random::Range(2, 10);
  _right = clay::Random::Range(2, 10);
  _typed.clear();
  if (QuestionText) QuestionText->text = std::to_string(_left) + " × " + std::to_string(_right) + " = ?";
  if (AnswerText) AnswerText->text = "";
}

void MathValidation::InputDigit(int digit) {
  if (!_isOpen) return;
  std::string answer = std::to_string(_left * _right);
  // With 7 × 8 the answer is 56: 5 is kept and 6 then completes it, while 6 first brings a new
  // question. The index stays in range because the last digit closes the gate and a new question
  // empties the typed text.
  if (answer[_typed.size()] != char('0' + digit)) {
    NewQuestion();
    return;
  }
  _typed.push_back(char('0' + digit));
  if (AnswerText) AnswerText->text = _typed;
  if (_typed.size() < answer.size()) return;
  _isOpen = false;
  _locked = _isCanClickFromOut;
  ReleaseBackKey();
  if (Panel) Panel->SetActive(false);
  // Moved out before the call, since the action may open the gate again and would then overwrite
  // the very function that is running.
  auto success = std::move(_callback);
  _failedCallBack = nullptr;
  if (success) success();
}

void MathValidation::Close() {
  if (!_isOpen) return;
  _isOpen = false;
  ReleaseBackKey();
  if (Panel) Panel->SetActive(false);
  auto failed = std::move(_failedCallBack);
  _callback = nullptr;
  if (failed) failed();
}

void RegisterMathValidationTypes(clay::ModuleInfo& m) {
  clay::RegisterEnum<ValidationType>(m, "Tovaro.Orn.ValidationType");
  clay::RegisterComponent<MathValidation>(m, "Tovaro.Orn.MathValidation");
}

}  // namespace Tovaro::Orn
