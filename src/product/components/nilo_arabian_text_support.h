#pragma once
// A companion of a UI text shown only in Arabic: it keeps the text, right-aligns it and wraps it into
// lines by measured width itself, so that lines break between words as an Arabic reader expects.
//
// The font system shapes Arabic and orders right-to-left text as it draws, so the text stays in reading
// order here: the reshaping step is the identity, and lines are taken from the start of the reading.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/text.h"

namespace Tovaro::Product {

class NiloArabianTextSupport : public clay::Component {
 public:
  static constexpr const char* kArabic = "ar";

  /// Shape the text when it is set.
  bool autoTextFix = true;
  /// The shaped text.
  std::string fixedStr;

  const std::string& text() const { return fixedStr; }
  void SetText(const std::string& value);

  /// What a wrap was made for: the text's rectangle and font.
  struct Settings {
    glm::vec2 size{0};
    std::string font;
    float fontSize = 0;
    bool operator==(const Settings&) const = default;
  };

  /// The lines of `text` for a width limit, measured by `width`; a text that fits stays whole.
  template <typename Measure>
  static std::vector<std::string> WrapLines(const std::string& text, float limit, Measure&& width);

  void Awake() override;
  void Update() override;

 private:
  Settings CurrentSettings() const;
  float Width(const std::string& line) const;
  void Wrap();

  clay::Ref<clay::Text> _label;
  std::string _cachedStr;
  Settings _cachedSettings;
};

BOOST_DESCRIBE_STRUCT(NiloArabianTextSupport, (clay::Component), (autoTextFix, fixedStr))

template <typename Measure>
std::vector<std::string> NiloArabianTextSupport::WrapLines(const std::string& text, float limit,
                                                           Measure&& width) {
  if (text.empty() || width(text) <= limit) return {text};
  std::vector<std::string> words;
  for (size_t start = 0;;) {
    size_t blank = text.find(' ', start);
    words.push_back(text.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
    if (blank == std::string::npos) break;
    start = blank + 1;
  }
  if (words.size() == 1) return {text};
  std::vector<std::string> lines;
  size_t begin = 0;
  // The whole text does not fit, so the first line ends before the last word at the latest.
  size_t maxEnd = words.size() - 1;
  while (begin < words.size()) {
    // The longest run from `begin` that measures strictly below the limit; one word even when too wide.
    std::string line = words[begin];
    size_t end = begin + 1;
    for (size_t i = begin + 1; i < maxEnd; ++i) {
      std::string longer = line + " " + words[i];
      if (width(longer) >= limit) break;
      line = std::move(longer);
      end = i + 1;
    }
    lines.push_back(std::move(line));
    begin = end;
    maxEnd = words.size();
  }
  return lines;
}

}  // namespace Tovaro::Product
