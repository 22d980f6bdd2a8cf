#pragma once
// The in-game toast: the text over a dark strip that rises from below the screen, stays 3 s (a new text
// restarts the time) and fades out. Its width follows the text: 16.5 units a one-byte character, 23.5 a
// wider one.
#include "engine/flow/routine.h"
#include "engine/graphics/camera.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/singleton/legit_singleton.h"

namespace Tovaro::GameDownload {

class NiloShowToast : public Orn::LazyMonoSingleton<NiloShowToast> {
 public:
  static constexpr float kNarrowWidth = 16.5f;
  static constexpr float kWideWidth = 23.5f;
  static constexpr float kShowSeconds = 3;
  static constexpr const char* kFadeId = "showToastFade";

  clay::Ref<clay::Image> _blackBGImage;
  clay::Ref<clay::Text> _text;
  clay::Ref<clay::Camera> UICamera;
  float showAplha = 0.654f;
  bool isShow = false;
  float showTime = kShowSeconds;
  std::string testString = "123";

  void ShowToast(const std::string& toastString);
  /// The strip's width for a text.
  static float WidthOf(const std::string& text);

  void Start() override;

 private:
  clay::Routine Display();
};

BOOST_DESCRIBE_STRUCT(NiloShowToast, (clay::Component),
                      (_blackBGImage, _text, UICamera, showAplha, testString))

}  // namespace Tovaro::GameDownload
