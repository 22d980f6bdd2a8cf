/*
 * Sizes a toast to its text, shows it and counts it down frame by frame. Each ShowToast call
 * renews the text, the widths and showTime, but only a call made while isShow is false starts the
 * rise and the Display coroutine; a call during a showing just prolongs the countdown already
 * running.
 */
#include "product/game_download/nilo_show_toast.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/flow/tween.h"
#include "engine/input/screen.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/extension/ui_extension.h"

namespace Tovaro::GameDownload {

float NiloShowToast::WidthOf(const std::string& text) {
  int narrow = 0, wide = 0;
  for (size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length of the UTF-8 sequence: "a" and one three-byte character make
    // 16.5 + 23.5 = 40.
    size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    (n == 1 ? narrow : wide)++;
    i += n;
  }
  clay::LogInfo("zimuCount {}", narrow);
  clay::LogInfo("hanziCount {}", wide);
  return kNarrowWidth * float(narrow) + kWideWidth * float(wide);
}

void NiloShowToast::Start() { GetTransform().SetPosition({1000, 1000, 1000}); }

void NiloShowToast::ShowToast(const std::string& toastString) {
  float width = WidthOf(toastString);
  if (_text) {
    _text->text = toastString;
    RectTransformExtension::SetWidth(_text->GetRectTransform(), width);
  }
  if (_blackBGImage) RectTransformExtension::SetWidth(_blackBGImage->GetRectTransform(), width);
  showTime = kShowSeconds;
  if (!isShow && _blackBGImage) {
    // The last showing's fade may still run, and would pull the new strip's alpha to 0.
    clay::Tweens::KillById(kFadeId);
    clay::Tweens::Kill(&_blackBGImage->GetTransform());
    float w = float(clay::Screen::Width()), h = float(clay::Screen::Height());
    auto& strip = _blackBGImage->GetTransform();
    if (UICamera) {
      strip.SetPosition(UICamera->ScreenToWorldPoint({w / 2, -h / 5, 0}));
      clay::Tween::Move(strip, UICamera->ScreenToWorldPoint({w / 2, h / 5, 0}), 0.25f);
    }
    _blackBGImage->color = {0, 0, 0, showAplha};
    StartCoroutine(Display(), "Display");
  }
  isShow = true;
}

clay::Routine NiloShowToast::Display() {
  while (showTime >= 0) {
    showTime -= clay::Clock::DeltaTime();
    co_await clay::NextFrame();
  }
  // Cleared before the fade, so a call during the fade starts a new showing.
  isShow = false;
  if (_blackBGImage) clay::Tween::Fade(*_blackBGImage.Get(), 0, 0.15f).SetId(kFadeId);
}

}  // namespace Tovaro::GameDownload
