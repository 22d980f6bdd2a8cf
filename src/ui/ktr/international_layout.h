#pragma once
// Screen elements that follow the device language when they are made: a text with one authored layout
// per language (words, font size, size, position, scale), any UI element with one rectangle per language,
// an image with one picture per language, and Arabic texts reshaped and right-aligned. The language is
// the framework's current code (BasicEntryInternalExt::GetLanguage); a record's desc holds its code.
//
//   C.InternationalText { _list = { { desc = "en", text = "Best", fontSize = 60, ... },
//                                   { desc = "zh", text = "最好", fontSize = 72, ... } } },
//   C.InternationalUIControl {},
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <memory>
#include <string>

#include "engine/ui/layout_group.h"
#include "ui/ktr/transform_snapshots.h"

namespace clay {
struct Sprite;
}

namespace PantroviaTools::KTR {

using Tovaro::KTRTools::AbstractInformation;
using Tovaro::KTRTools::InformationBase;

/// The text as the device shows Arabic. The font system joins Arabic letters and orders right-to-left
/// text as it draws, so the text keeps its reading order here.
std::string FixArabic(const std::string& text);

struct InternationalTextInformation : InformationBase {
  std::string text;
  int fontSize = 32;
  glm::vec2 anchoredPosition{0}, sizeDelta{100};
  glm::vec3 localScale{1};
  BOOST_DESCRIBE_CLASS(InternationalTextInformation, (InformationBase),
                       (text, fontSize, anchoredPosition, sizeDelta, localScale), (), ())
};

/// A text's layout per language.
class InternationalText : public AbstractInformation<InternationalTextInformation> {
 public:
  using Information = InternationalTextInformation;
  bool fixArabic = true;

  /// Applies the first record of `lang` (the Arabic one reshaped when fixArabic); logs "取Text异常:" and
  /// the code, and changes nothing, when the language has none.
  void SetText(const std::string& lang);
  void Save(int index) override;
  void Switch(int index) override;
  BOOST_DESCRIBE_CLASS(InternationalText, (AbstractInformation<InternationalTextInformation>), (fixArabic),
                       (), ())
};

struct InternationalUIInfoInformation : InformationBase {
  glm::vec2 anchoredPosition{0}, sizeDelta{100};
  glm::vec3 localScale{1};
  BOOST_DESCRIBE_CLASS(InternationalUIInfoInformation, (InformationBase),
                       (anchoredPosition, sizeDelta, localScale), (), ())
};

/// A UI element's rectangle per language.
class InternationalUIInfo : public AbstractInformation<InternationalUIInfoInformation> {
 public:
  using Information = InternationalUIInfoInformation;
  /// Applies the first record of `lang`; logs an error ending with the code when there is none.
  void SetInfo(const std::string& lang);
  void Save(int index) override;
  void Switch(int index) override;
  BOOST_DESCRIBE_CLASS(InternationalUIInfo, (AbstractInformation<InternationalUIInfoInformation>), (), (), ())
};

/// Applies the object's per-language rectangle, then its per-language text, when it wakes.
class InternationalUIControl : public clay::Component {
 public:
  std::string systemLang;
  void Awake() override;
  void SetUIInfo(const std::string& lang);
  void SetText(const std::string& lang);
  BOOST_DESCRIBE_CLASS(InternationalUIControl, (clay::Component), (systemLang), (), ())
};

enum class SpriteTarget { Image = 0, SpriteRenderer = 1 };
BOOST_DESCRIBE_ENUM(SpriteTarget, Image, SpriteRenderer)

/// One picture per language; any language without its own gets the English one.
class InternationalSprites : public clay::Component {
 public:
  using SpritePtr = std::shared_ptr<const clay::Sprite>;
  bool autoChangeSprite = false;
  /// Where the picture goes when the component wakes. The canvas has only UI images; a 2D picture in
  /// the scene (SpriteRenderer) has no component here, so that target finds none and is skipped.
  SpriteTarget spriteTarget = SpriteTarget::Image;
  SpritePtr arSprite, zhSprite, zhtSprite, jaSprite, enSprite, frSprite, ruSprite, koSprite, ptSprite,
      esSprite, viSprite, inSprite, thSprite;

  SpritePtr GetSprite() const;
  /// The picture for a given code.
  SpritePtr SpriteFor(const std::string& lang) const;
  void Awake() override;
  BOOST_DESCRIBE_CLASS(InternationalSprites, (clay::Component),
                       (autoChangeSprite, spriteTarget, arSprite, zhSprite, zhtSprite, jaSprite, enSprite,
                        frSprite, ruSprite, koSprite, ptSprite, esSprite, viSprite, inSprite, thSprite),
                       (), ())
};

/// In Arabic, moves the text's alignment to the right edge of its row when it starts.
class ArabianAlignmentControl : public clay::Component {
 public:
  std::string systemLang;
  void Start() override;
  static clay::TextAnchor RightOf(clay::TextAnchor a);
  BOOST_DESCRIBE_CLASS(ArabianAlignmentControl, (clay::Component), (systemLang), (), ())
};

/// In Arabic, reshapes the object's own text when it wakes.
class ArabianTextFix : public clay::Component {
 public:
  void Awake() override;
  BOOST_DESCRIBE_CLASS(ArabianTextFix, (clay::Component), (), (), ())
};

void RegisterInternationalLayoutTypes(clay::ModuleInfo& m);

}  // namespace PantroviaTools::KTR
