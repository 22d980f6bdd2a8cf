#pragma once
// The tips of the double-press exit, one a language, from the built-in property list "config/back_tip".
#include <optional>
#include <string>

#include "product/escape/property_list.h"

namespace Tovaro::Product {

struct EscapeTipManager {
  static constexpr const char* kTipsResource = "config/back_tip";

  /// The tip for the current language: "" when no entry has its code, null when the entry is no text.
  static std::optional<std::string> FindTip();
  /// FindTip with null as the empty text (a toast needs a text).
  static std::string GetTip() { return FindTip().value_or(std::string()); }

  /// The tips, read on first use; an unreadable file is logged once and gives none.
  static const PropertyListEntries& Plist();
  /// Forgets the tips (tests).
  static void Reset();
};

}  // namespace Tovaro::Product
