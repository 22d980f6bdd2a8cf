/*
 * Gives a back press its reaction where the game brings none: the native closing advertisement, or
 * a warning overlay built in code. The Android handler also writes a JSON preference on its first
 * frame, ahead of any press. The overlay handler keeps its root in warningObj, which doubles as
 * the mark that a warning is showing.
 */
#include "product/escape/nilo_escape_handlers.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/config/orn_cfg.h"
#include "framework/core/json/kq_json.h"
#include "framework/core/log/ulog.h"
#include "product/native/nilo_android.h"
#include "product/native/open_protocol.h"

namespace Tovaro::Product {
namespace {

constexpr glm::vec2 kReferenceResolution{1366, 768};
constexpr float kWarningAlpha = 0.65f;
constexpr float kWarningFontSize = 30;

/// A rectangle that fills its parent.
clay::RectTransform* FullScreen(clay::Object* object) {
  auto* rect = object->GetOrAddComponent<clay::RectTransform>();
  // Anchors on the parent's corners with zero offsets make the rectangle follow the parent's size.
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
  return rect;
}

}  // namespace

// The base Start is not called, so no timer sweeps ownerless extra handlers here; the walk in
// EscapeHandler still drops those it meets.
void NiloEscapeAndroid::Start() {
  const auto& app = Orn::OrnCfg::App();
  std::optional<std::string> target = app.GetString(kTargetKey);
  ULog::Info("hubora-escape:", target.has_value());
  // Without a configured target nothing is written, and an earlier preference stays as it was.
  if (!target) return;
  std::string value = Orn::KQJson::Serialize(EscapePanelAppData{*target, ""});
  OpenProtocol::InvokeDirectly("base/setSharedPreferences", ProtocolKeyValueArgs{kPanelPreferenceKey, value});
}

void NiloEscapeAndroid::OnEscapeClick() { NiloAndroid::ShowClosingAdvertisement(); }

void NiloEscapeEmpty::OnEscapeClick() {
  // Further presses are swallowed while a warning stands, so overlays do not pile up. Nothing here
  // clears warningObj, so the next warning depends on the reference reading as null once its
  // object is gone.
  if (warningObj) return;
  clay::Object* root = clay::Object::Create(kWarningName);
  // The rectangle first: a canvas that has to make its own replaces the transform while it wakes.
  root->AddComponent<clay::RectTransform>();
  auto* canvas = root->AddComponent<clay::Canvas>();
  canvas->renderMode = clay::RenderMode::ScreenSpaceOverlay;
  canvas->referenceResolution = kReferenceResolution;
  canvas->screenMatchMode = clay::ScreenMatchMode::MatchWidthOrHeight;
  canvas->matchWidthOrHeight = 1;

  clay::Object* imageObj = clay::Object::Create("Image", root);
  FullScreen(imageObj);
  imageObj->AddComponent<clay::Image>()->color = {1, 1, 1, kWarningAlpha};

  clay::Object* textObj = clay::Object::Create("Text", imageObj);
  FullScreen(textObj);
  auto* text = textObj->AddComponent<clay::Text>();
  text->text = kWarningText;
  text->fontSize = kWarningFontSize;
  text->alignment = clay::TextAnchor::MiddleCenter;
  text->color = {0, 0, 0, 1};

  warningObj = root;
  clay::Object::Destroy(root, kWarningSeconds);
}

}  // namespace Tovaro::Product
