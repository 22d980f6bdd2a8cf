#include "ui/ktr/international_layout.h"

#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/platform/basic_entry.h"
#include "ui/ktr/snapshot_register.h"

namespace PantroviaTools::KTR {
namespace {

std::string Language() { return Tovaro::Orn::BasicEntryInternalExt::GetLanguage(); }

clay::RectTransform* RectOf(clay::Component& c) {
  return dynamic_cast<clay::RectTransform*>(&c.GetObject().GetTransform());
}

template <typename R>
int IndexOf(const std::vector<R>& list, const std::string& lang) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].desc == lang) return int(i);
  return -1;
}

}  // namespace

std::string FixArabic(const std::string& text) { return text; }

// ---- InternationalText ----

void InternationalText::SetText(const std::string& lang) {
  int index = IndexOf(_list, lang);
  if (index < 0) {
    clay::Log(clay::LogLevel::Error, "取Text异常:" + lang);
    return;
  }
  const Information& r = _list[size_t(index)];
  if (auto* text = GetComponent<clay::Text>()) {
    text->fontSize = float(r.fontSize);
    text->text = lang == "ar" && fixArabic ? FixArabic(r.text) : r.text;
  }
  if (auto* rt = RectOf(*this)) {
    rt->SetSizeDelta(r.sizeDelta);
    rt->SetAnchoredPosition(r.anchoredPosition);
  }
  GetTransform().SetLocalScale(r.localScale);
}

void InternationalText::Save(int index) {
  Information& r = At(index);
  if (auto* text = GetComponent<clay::Text>()) {
    r.text = text->text;
    r.fontSize = int(text->fontSize);
  }
  if (auto* rt = RectOf(*this)) {
    r.sizeDelta = rt->SizeDelta();
    r.anchoredPosition = rt->AnchoredPosition();
  }
  r.localScale = GetTransform().LocalScale();
}

void InternationalText::Switch(int index) {
  const Information& r = At(index);
  if (auto* text = GetComponent<clay::Text>()) {
    text->text = r.text;
    text->fontSize = float(r.fontSize);
  }
  if (auto* rt = RectOf(*this)) {
    rt->SetSizeDelta(r.sizeDelta);
    rt->SetAnchoredPosition(r.anchoredPosition);
  }
  GetTransform().SetLocalScale(r.localScale);
}

// ---- InternationalUIInfo ----

void InternationalUIInfo::SetInfo(const std::string& lang) {
  int index = IndexOf(_list, lang);
  if (index < 0) {
    clay::Log(clay::LogLevel::Error, "取UI信息异常:" + lang);
    return;
  }
  Switch(index);
}

void InternationalUIInfo::Save(int index) {
  Information& r = At(index);
  if (auto* rt = RectOf(*this)) {
    r.sizeDelta = rt->SizeDelta();
    r.anchoredPosition = rt->AnchoredPosition();
  }
  r.localScale = GetTransform().LocalScale();
}

void InternationalUIInfo::Switch(int index) {
  const Information& r = At(index);
  if (auto* rt = RectOf(*this)) {
    rt->SetSizeDelta(r.sizeDelta);
    rt->SetAnchoredPosition(r.anchoredPosition);
  }
  GetTransform().SetLocalScale(r.localScale);
}

// ---- InternationalUIControl ----

void InternationalUIControl::Awake() {
  systemLang = Language();
  SetUIInfo(systemLang);
  SetText(systemLang);
}

void InternationalUIControl::SetUIInfo(const std::string& lang) {
  if (auto* info = GetComponent<InternationalUIInfo>()) info->SetInfo(lang);
}

void InternationalUIControl::SetText(const std::string& lang) {
  if (auto* text = GetComponent<InternationalText>()) text->SetText(lang);
}

// ---- InternationalSprites ----

InternationalSprites::SpritePtr InternationalSprites::SpriteFor(const std::string& lang) const {
  const std::pair<const char*, const SpritePtr*> table[] = {
      {"ar", &arSprite}, {"zh", &zhSprite}, {"zht", &zhtSprite}, {"ja", &jaSprite}, {"en", &enSprite},
      {"fr", &frSprite}, {"ru", &ruSprite}, {"ko", &koSprite},   {"pt", &ptSprite}, {"es", &esSprite},
      {"vi", &viSprite}, {"in", &inSprite}, {"th", &thSprite}};
  for (auto [code, sprite] : table)
    if (lang == code) return *sprite;
  return enSprite;
}

InternationalSprites::SpritePtr InternationalSprites::GetSprite() const { return SpriteFor(Language()); }

void InternationalSprites::Awake() {
  if (!autoChangeSprite || spriteTarget != SpriteTarget::Image) return;
  if (auto* image = GetComponent<clay::Image>()) {
    image->sprite = GetSprite();
    image->SetNativeSize();
  }
}

// ---- Arabic ----

clay::TextAnchor ArabianAlignmentControl::RightOf(clay::TextAnchor a) {
  using A = clay::TextAnchor;
  switch (a) {
    case A::UpperLeft:
    case A::UpperCenter:
    case A::UpperRight:
      return A::UpperRight;
    case A::MiddleLeft:
    case A::MiddleCenter:
    case A::MiddleRight:
      return A::MiddleRight;
    default:
      return A::LowerRight;
  }
}

void ArabianAlignmentControl::Start() {
  systemLang = Language();
  if (systemLang != "ar") return;
  if (auto* text = GetComponent<clay::Text>()) text->alignment = RightOf(text->alignment);
}

void ArabianTextFix::Awake() {
  if (Language() != "ar") return;
  if (auto* text = GetComponent<clay::Text>()) text->text = FixArabic(text->text);
}

void RegisterInternationalLayoutTypes(clay::ModuleInfo& m) {
  Tovaro::KTRTools::RegisterSnapshotComponent<InternationalText>(m, "PantroviaTools.KTR.InternationalText");
  Tovaro::KTRTools::RegisterSnapshotComponent<InternationalUIInfo>(m,
                                                                   "PantroviaTools.KTR.InternationalUIInfo");
  clay::RegisterComponent<InternationalUIControl>(m, "PantroviaTools.KTR.InternationalUIControl");
  clay::RegisterEnum<SpriteTarget>(m, "PantroviaTools.KTR.SpriteTarget");
  clay::RegisterComponent<InternationalSprites>(m, "PantroviaTools.KTR.InternationalSprites");
  clay::RegisterComponent<ArabianAlignmentControl>(m, "PantroviaTools.KTR.ArabianAlignmentControl");
  clay::RegisterComponent<ArabianTextFix>(m, "PantroviaTools.KTR.ArabianTextFix");
}

}  // namespace PantroviaTools::KTR
