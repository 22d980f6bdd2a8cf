/*
 * Keeps one subtitle component for the game and shows the table's text for a sound. The first
 * ShowAudioSubtitles call reads the table and creates the canvas; later calls only look up the key
 * and pass the line to ShowSubtitles. Instance, Awake and OnDestroy share the cached reference, so
 * a component placed in a scene is used before a new one is made.
 */
#include "framework/audio/subtitles.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace Tovaro::Orn {
namespace {

clay::Ref<Subtitles> instance;

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

}  // namespace

void ShowSubtitles::Show(const std::string& s) {
  if (auto* text = subtitlesText.Get()) text->text = s;
}

Subtitles* Subtitles::Instance() {
  if (auto* cached = instance.Get()) return cached;
  if (auto* found = clay::Object::FindObjectOfType<Subtitles>()) return (instance = found).Get();
  clay::Object* helper = clay::Object::Find(kHelperName);
  if (!helper) helper = clay::Object::Create(kHelperName);
  instance = helper->AddComponent<Subtitles>();
  return instance.Get();
}

void Subtitles::Awake() {
  // The first component to awake becomes the cached one; a later one does not displace it.
  if (!instance) instance = this;
}

void Subtitles::OnDestroy() {
  // Only the cached component clears the reference, so destroying a second one leaves the cache
  // intact.
  if (instance.Get() == this) instance = nullptr;
}

void Subtitles::LoadTable(const std::string& text) {
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // After the last line `start` is set one past the size, which ends the loop; a text ending in
    // a line feed still gets one empty last line.
    start = end == std::string::npos ? text.size() + 1 : end + 1;
    size_t tab = line.find('\t');
    // A line without a tab has no text to show (the empty line after the last line feed among them).
    if (tab == std::string::npos) continue;
    std::string first = line.substr(0, tab);
    size_t next = line.find('\t', tab + 1);
    // The value ends at a second tab, so "Click\tHello\tnote" is stored as "click" with "Hello".
    std::string value = line.substr(tab + 1, next == std::string::npos ? std::string::npos : next - tab - 1);
    // emplace keeps the first entry of a repeated key. Repeats of an empty key are dropped without
    // a log line.
    if (!_keyValuePairs.emplace(Lower(first), value).second && !first.empty())
      clay::LogError("audiomaster-subtitles 文档存在相同的Key:{}", first);
  }
}

void Subtitles::ShowAudioSubtitles(const std::string& key) {
  if (!_isHasInitial) {
    auto bytes = clay::Resources::ReadBuiltinFile(std::string(kTable) + ".txt");
    LoadTable(std::string(bytes.begin(), bytes.end()));
    if (auto tmpl = clay::Resources::Load<clay::Object>(kCanvas))
      if (auto* canvas = clay::Object::Instantiate(*tmpl))
        _showSubtitles = canvas->GetComponentInChildren<ShowSubtitles>(true);
    // Set even when no canvas was created, so the setup is not repeated for each sound; lookups
    // still run, but show nothing.
    _isHasInitial = true;
  }
  auto it = _keyValuePairs.find(key);
  if (it == _keyValuePairs.end()) {
    clay::LogError("Key:{}不在对应的文档里面请检查", key);
    return;
  }
  if (auto* show = _showSubtitles.Get()) show->Show(key + ":" + it->second);
}

}  // namespace Tovaro::Orn
