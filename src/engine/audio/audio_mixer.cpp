/*
 * Turns the state of the joined sources into voices that a renderer mixes on the sound device's
 * thread. Each Advance moves the sources on unless paused and then publishes a complete snapshot,
 * so the callback works through the renderer and not on the sources. Without a device, Render
 * mixes the same snapshots by hand. The mixer holds plain pointers to its sources, so a source
 * must leave before it is destroyed while the mixer lives.
 */
#include "engine/audio/audio_mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_error.h"
#include "engine/audio/audio_source_state.h"
#include "engine/audio/ogg_reader.h"
#include "engine/audio/voice_renderer.h"
#include "engine/base/log.h"

namespace clay {
namespace {

void SDLCALL RenderDevice(void* user, Uint8* stream, int length) {
  // SDL gives the length in bytes: 4096 bytes are 1024 floats, or 512 stereo frames.
  auto* renderer = static_cast<VoiceRenderer*>(user);
  renderer->Render(std::span<float>(reinterpret_cast<float*>(stream), size_t(length) / sizeof(float)));
}

}  // namespace

AudioMixer& AudioMixer::Main() {
  static AudioMixer mixer;
  return mixer;
}

void AudioMixer::ResetMain() {
  AudioMixer& mixer = Main();
  mixer.CloseDevice();
  mixer.SetMasterVolume(1);
  mixer.SetPaused(false);
}

AudioMixer::AudioMixer() : _renderer(std::make_unique<VoiceRenderer>(kOutputRate)) {}

AudioMixer::~AudioMixer() {
  // The device goes first, since its callback holds a raw pointer to the renderer. Sources that
  // outlive the mixer then get a null back pointer instead of a dangling one.
  CloseDevice();
  for (AudioSourceState* source : _sources) source->_mixer = nullptr;
}

bool AudioMixer::OpenDevice() {
  if (_device) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogWarning("No sound: the audio system did not start ({}); the game plays on silently", SDL_GetError());
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = kOutputRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = kDeviceBufferFrames;
  want.callback = RenderDevice;
  want.userdata = _renderer.get();
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the hardware takes, so the renderer always sees this format.
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device == 0) {
    LogWarning("No sound: no audio device opened ({}); the game plays on silently", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  _device = device;
  // SDL opens devices paused, so the current state is published before the first callback can run.
  Publish();
  SDL_PauseAudioDevice(device, 0);
  LogInfo("Sound on '{}': {} Hz stereo", SDL_GetCurrentAudioDriver(), kOutputRate);
  return true;
}

void AudioMixer::CloseDevice() {
  if (!_device) return;
  // Waits for the device's callback to return, so the renderer is the main thread's again afterwards.
  SDL_CloseAudioDevice(_device);
  _device = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioMixer::SetMasterVolume(float volume) {
  // NaN is handled apart because std::clamp would let it through.
  _masterVolume = std::isnan(volume) ? 0.f : std::clamp(volume, 0.f, 1.f);
}

void AudioMixer::SetPaused(bool paused) { _paused = paused; }

uint32_t AudioMixer::Join(AudioSourceState* source) {
  _sources.push_back(source);
  return _nextId++;
}

void AudioMixer::Leave(AudioSourceState* source) { std::erase(_sources, source); }

void AudioMixer::Advance(double unscaledDelta) {
  // Advancing calls nothing outside the sources, so the list cannot change under the loop.
  if (!_paused && unscaledDelta > 0)
    for (AudioSourceState* source : _sources) source->Advance(unscaledDelta);
  // Runs while paused too, so the renderer learns of the pause and of volume changes.
  Publish();
}

void AudioMixer::Publish() {
  MixState& state = _renderer->Back();
  state.master = _masterVolume;
  state.paused = _paused;
  state.voices.clear();
  for (AudioSourceState* source : _sources) {
    if (source->_phase == AudioSourceState::Phase::Stopped || !source->_clip) continue;
    const AudioClip& clip = *source->_clip;
    VoiceState voice;
    voice.id = source->_id;
    voice.epoch = source->_epoch;
    voice.pcm = clip.Pcm();
    voice.channels = clip.Channels();
    voice.frames = clip.Frames();
    // Seconds become clip frames: 0.5 s at 44100 Hz is frame 22050.
    voice.position = source->_position * clip.Frequency();
    // Clip frames per output frame: a clip at half the output rate steps 0.5 at pitch 1, and 1 at
    // pitch 2.
    voice.step = double(clip.Frequency()) * source->_pitch / kOutputRate;
    voice.gain = source->_mute ? 0.f : source->_volume;
    voice.loop = source->_loop;
    // A source still waiting out its delay gets a voice, but one that does not run yet.
    voice.running = source->_phase == AudioSourceState::Phase::Playing && source->_delay <= 0;
    if (clip.IsStreaming()) {
      // A stream that cannot be read plays on in silence, as it would headless: only the log tells.
      if (!source->_feed && !source->_feedFailed) {
        try {
          source->_feed = std::make_shared<StreamFeed>(clip.OpenStream());
        } catch (const AudioError& e) {
          LogError("{}", e.what());
          // Stops the next publish from opening the stream and logging the same error again.
          source->_feedFailed = true;
        }
      }
      if (source->_feed && source->_feed->Failed() && !source->_feedFailed) {
        LogError("Sound '{}' went silent: its file could not be read on; bake the sound again", clip.Name());
        source->_feedFailed = true;
      }
      voice.stream = source->_feed;
    }
    state.voices.push_back(std::move(voice));
  }
  _renderer->Publish();
}

void AudioMixer::Render(std::span<float> stereo) {
  // The device's thread may be inside the renderer, and two threads must not render at once.
  if (_device)
    throw AudioError(
        "AudioMixer::Render: the sound device renders this mixer; close the device to render by hand");
  _renderer->Render(stereo);
}

}  // namespace clay
