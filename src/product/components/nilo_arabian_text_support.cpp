/*
 * Keeps fixedStr as the source text and writes a wrapped copy of it to the label. Awake prepares
 * the label and makes the first wrap; Update wraps again when the string, rectangle or font
 * differs from the last wrap. Wrap gives Width to WrapLines as its measure, so the breaks follow
 * the label's own font.
 */
#include "product/components/nilo_arabian_text_support.h"

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_layout.h"
#include "framework/core/platform/basic_entry.h"

namespace Tovaro::Product {
namespace {

/// The same row, right-aligned.
clay::TextAnchor RightOfRow(clay::TextAnchor a) {
  switch (a) {
    case clay::TextAnchor::UpperLeft:
      return clay::TextAnchor::UpperRight;
    case clay::TextAnchor::MiddleLeft:
      return clay::TextAnchor::MiddleRight;
    case clay::TextAnchor::LowerLeft:
      return clay::TextAnchor::LowerRight;
    default:
      return a;
  }
}

}  // namespace

void NiloArabianTextSupport::SetText(const std::string& value) {
  // Shaping happens in the font system as the text is drawn; the stored text is the reading order.
  fixedStr = value;
}

void NiloArabianTextSupport::Awake() {
  // In another language _label is never set, so an Update that still runs returns at once.
  if (Orn::BasicEntryInternalExt::GetLanguage() != kArabic) {
    clay::Object::Destroy(static_cast<clay::Component*>(this));
    SetEnabled(false);
    return;
  }
  _label = GetObject().GetComponent<clay::Text>();
  clay::Text* label = _label.Get();
  if (!label) return;
  // A string already in fixedStr wins over the label's text.
  if (fixedStr.empty()) fixedStr = label->text;
  label->alignment = RightOfRow(label->alignment);
  // The lines are made here; the text itself neither wraps, clips nor fits.
  label->wrap = false;
  // Width measures at fontSize, so text fitted to another size would no longer match the lines.
  label->bestFit = false;
  Wrap();
}

NiloArabianTextSupport::Settings NiloArabianTextSupport::CurrentSettings() const {
  clay::Text* label = _label.Get();
  auto* rect = GetObject().GetComponent<clay::RectTransform>();
  return {rect ? rect->Size() : glm::vec2(0), label->font, label->fontSize};
}

float NiloArabianTextSupport::Width(const std::string& line) const {
  clay::Text* label = _label.Get();
  clay::TextRequest request;
  request.text = line;
  request.font = label->font;
  request.fontSize = label->fontSize;
  request.alignment = label->alignment;
  request.wrap = false;
  request.lineSpacing = label->lineSpacing;
  return clay::CurrentTextLayout().Layout(request).size.x;
}

void NiloArabianTextSupport::Wrap() {
  clay::Text* label = _label.Get();
  _cachedSettings = CurrentSettings();
  // Line breaks go only into label->text; fixedStr stays unbroken, so a wider rectangle can join
  // lines again. If widths simply add up, a limit of 100 with words of 40 and blanks of 10 puts
  // two of three words on the first line (90).
  _cachedStr = fixedStr;
  if (fixedStr.empty()) return;
  std::string shown;
  for (auto& line :
       WrapLines(fixedStr, _cachedSettings.size.x, [this](const std::string& s) { return Width(s); })) {
    if (!shown.empty()) shown += '\n';
    shown += line;
  }
  label->text = shown;
}

void NiloArabianTextSupport::Update() {
  if (!_label) return;
  if (fixedStr == _cachedStr && CurrentSettings() == _cachedSettings) return;
  Wrap();
}

}  // namespace Tovaro::Product
