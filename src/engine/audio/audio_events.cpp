#include "engine/audio/audio_events.h"

#include <string>
#include <vector>

#include "engine/base/fault.h"

namespace clay {
namespace {

enum class Kind { Play, Missing };

struct Entry {
  int id;
  Kind kind;
  AudioEvents::Listener listener;
};

// Main thread only, as every caller of the sound system is.
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

int nextId = 1;

int Add(Kind kind, AudioEvents::Listener listener) {
  int id = nextId++;
  Entries().push_back({id, kind, std::move(listener)});
  return id;
}

void Tell(Kind kind, std::string_view text) {
  // A copy, so a listener that adds or removes listeners does not disturb this round.
  std::vector<Entry> round = Entries();
  for (auto& e : round) {
    if (e.kind != kind) continue;
    // A failing listener must not stop the sound or the other listeners.
    Guard(kind == Kind::Play ? "AudioEvents.Play" : "AudioEvents.Missing", [&] { e.listener(text); });
  }
}

}  // namespace

int AudioEvents::AddPlayListener(Listener listener) { return Add(Kind::Play, std::move(listener)); }
int AudioEvents::AddMissingListener(Listener listener) { return Add(Kind::Missing, std::move(listener)); }

void AudioEvents::RemoveListener(int id) {
  auto& entries = Entries();
  std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
}

void AudioEvents::ReportPlay(std::string_view soundName) { Tell(Kind::Play, soundName); }
void AudioEvents::ReportMissing(std::string_view path) { Tell(Kind::Missing, path); }
void AudioEvents::Reset() { Entries().clear(); }

}  // namespace clay
