/*
 * Matches child names against the language code, then switches each child on or off.
 */
#include "game/littlegame/effects/language_children.h"

#include "engine/scene/object.h"
#include "framework/core/platform/basic_entry.h"

namespace Pantrovia::LittleGame {

std::string LanguageChildren::Show() {
  std::string language = Tovaro::Orn::BasicEntryInternalExt::GetLanguage();
  clay::Object& me = GetObject();
  bool found = false;
  // The whole search comes first, because the fallback depends on every name. Without an "en"
  // child to fall back on, all are hidden.
  for (size_t i = 0; i < me.ChildCount(); ++i) found |= me.Child(i).Name() == language;
  std::string shown = found ? language : "en";
  for (size_t i = 0; i < me.ChildCount(); ++i) me.Child(i).SetActive(me.Child(i).Name() == shown);
  return shown;
}

}  // namespace Pantrovia::LittleGame
