#pragma once
// Volume relations: when a sound with the relation's key starts, the handles of its related keys go with
// the new handle to the relation's handler. Ducking lowers the others while the sound plays and brings
// them back when it completes; change-volume moves them to a set volume, now or when it completes.
#include <memory>
#include <string>
#include <vector>

#include "framework/audio/audio_data.h"

namespace Tovaro::Orn {

class AudioRelationship;

class IAudioRelationHandler {
 public:
  virtual ~IAudioRelationHandler() = default;
  /// `src` just started; `targets` (never empty) are the related handles found.
  virtual void Handle(const AudioRelationship& relationship, const AudioDataPtr& src,
                      const std::vector<AudioDataPtr>& targets) = 0;
};

class AudioRelationship {
 public:
  std::string Key;
  std::vector<std::string> RelatedKeys;
  /// Channel ids on which a start triggers; empty: every channel.
  std::vector<std::string> SourceChannels;
  /// Channel ids searched for related sounds; empty: the triggering channel only.
  std::vector<std::string> TargetChannels;
  /// Related sounds are searched on every channel, and SourceChannels is ignored.
  bool CrossChannel = false;
  std::shared_ptr<IAudioRelationHandler> Handler;
};

}  // namespace Tovaro::Orn
