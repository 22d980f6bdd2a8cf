#pragma once
// The words of the phone's own pages (the privacy page, the parent centre and the grown-ups' gate) in
// the phone's language, as the game names its languages; a language the table lacks reads English.
#include <string>

namespace Pantrovia::Host {

struct PhonePageTexts {
  const char* privacyTitle;
  const char* privacyLine;
  const char* parentTitle;
  const char* parentLine;
  const char* gateTitle;
  const char* gateLine;
};

/// The pages' words for `language` ("en", "zh", "zht", "in" ...). A phone that names a language by its
/// English name's first letters ("ge" German, "tu" Turkish, "id" Indonesian) is understood too.
const PhonePageTexts& PhonePageTextsFor(const std::string& language);

/// Whether the table has `language` of its own (not the English it falls back to).
bool HasPhonePageTexts(const std::string& language);

}  // namespace Pantrovia::Host
