#include "engine/audio/audio_events.h"

namespace clay {
namespace {

// The name tells the fault log which listener list a failing listener sat in.
Signal<std::string_view> NamedSignal(std::string_view name) {
  Signal<std::string_view> signal;
  signal.SetName(name);
  return signal;
}

}  // namespace

Signal<std::string_view>& AudioEvents::Played() {
  static Signal<std::string_view> signal = NamedSignal("AudioEvents.Played");
  return signal;
}

Signal<std::string_view>& AudioEvents::Missing() {
  static Signal<std::string_view> signal = NamedSignal("AudioEvents.Missing");
  return signal;
}

void AudioEvents::Reset() {
  Played().Clear();
  Missing().Clear();
}

}  // namespace clay
