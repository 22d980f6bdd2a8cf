/*
 * Turns the dragging of a held tool into reports for whoever listens, and runs the tool's
 * particles and sounds. The listener installs its callbacks through a SetHitCallback overload;
 * each drag event then casts one ray, sorts what it meets by object name and calls those callbacks
 * at once. The tool's own name picks its sound, which starts on press and is stopped on release,
 * when dragging is stopped and on destruction.
 */
#include "game/clean/clean_tool.h"

#include "engine/graphics/particle_system.h"
#include "engine/input/pointer_event_data.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"

namespace Pantrovia::Clean {

// Replaces the screen-position stain channel and the trash channel only. The RaycastHit stain
// channel and the miss channel keep what they held, and CastRay calls both stain channels when
// both are set.
void CleanTool::SetHitCallback(std::function<void(glm::vec2)> hitStain,
                               std::function<void(clay::Transform&)> hitTrash) {
  _hitStainCallback = std::move(hitStain);
  _hitTrashCallback = std::move(hitTrash);
}

void CleanTool::SetHitCallback(std::function<void(const clay::RaycastHit&)> hitStain,
                               std::function<void(clay::Transform&)> hitTrash, std::function<void()> notHit) {
  _hitStainCallback2 = std::move(hitStain);
  _hitTrashCallback = std::move(hitTrash);
  _notHitCallback = std::move(notHit);
}

// Read from the name at every call, so the name must not change while the tool is held: StopSounds
// would then try to stop a different sound from the one OnDown started.
CleanTool::Kind CleanTool::ToolKind() const {
  const std::string& name = GetObject().Name();
  if (name.find("海绵") != std::string::npos) return Kind::Sponge;
  if (name.find("抹布") != std::string::npos) return Kind::Cloth;
  if (name.find("吸尘器") != std::string::npos) return Kind::Vacuum;
  return Kind::Other;
}

void CleanTool::OnAwake() {
  SetEdge(Edges.x, Edges.y);
  SetSpecialEdge(SpecialEdges.x, SpecialEdges.y);
}

void CleanTool::In(std::function<void()> callback) {
  DragToolBase::In(std::move(callback));
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS19006);
}

void CleanTool::OnDown() {
  DragToolBase::OnDown();
  if (CleanEffect) CleanEffect->Play();
  switch (ToolKind()) {
    case Kind::Sponge:
      AudioPlayManager::PlayLoopEffectSound(AudioKeys::Effect::CTXS19009, 0.5f, 0.5f);
      break;
    case Kind::Cloth:
      AudioPlayManager::PlayLoopEffectSound(AudioKeys::Effect::CTXS19012, 0.5f, 0.5f);
      break;
    case Kind::Vacuum: {
      // StopSounds clears this pointer, so a sequence still held here was not ended by it and is
      // destroyed before a new one takes its place.
      if (_currentAudioSequence) clay::Object::Destroy(&_currentAudioSequence->GetObject());
      std::vector<AudioPlayOptions> seq(3);
      seq[0].Key = AudioKeys::Effect::CTXS19013;
      seq[1].Key = AudioKeys::Effect::CTXS19014;
      // The middle entry loops for as long as the tool is held; StopSounds then ends the sequence
      // with PlayLastSound.
      seq[1].Loop = true;
      seq[2].Key = AudioKeys::Effect::CTXS19015;
      _currentAudioSequence = AudioPlayManager::PlayEffectSequence(seq);
      break;
    }
    case Kind::Other:
      break;
  }
}

bool CleanTool::CastRay(glm::vec2 screenPosition) {
  _isHitStainOrTrash = false;
  if (!RayPoint) return false;
  glm::vec3 direction = RayPoint->Forward();
  // EventCamera wins over the shared prop camera. With neither, or with AimFromCamera off, the ray
  // keeps RayPoint's forward direction.
  clay::Camera* camera = EventCamera ? EventCamera.Get() : Cameras().prop;
  if (AimFromCamera && camera)
    direction = glm::normalize(RayPoint->Position() - camera->GetTransform().Position());
  clay::Ray ray{RayPoint->Position(), direction};
  for (const clay::RaycastHit& hit : clay::Physics::RaycastAll(ray, kRayLength)) {
    if (!hit.collider) continue;
    auto& o = hit.collider->GetObject();
    const std::string& name = o.Name();
    // Trash is tested first, so a name holding both words counts as trash alone. The loop goes on
    // after a hit: two stains along the ray give two reports in one event.
    if (name.find("垃圾") != std::string::npos) {
      _isHitStainOrTrash = true;
      if (_hitTrashCallback) _hitTrashCallback(o.GetTransform());
    } else if (name.find("污渍") != std::string::npos) {
      _isHitStainOrTrash = true;
      if (_hitStainCallback2) _hitStainCallback2(hit);
      if (_hitStainCallback) _hitStainCallback(screenPosition);
    }
  }
  return _isHitStainOrTrash;
}

void CleanTool::OnDrag(clay::PointerEventData& eventData) {
  // Cast before the base class handles the event, so the ray starts from where RayPoint stands at
  // that moment.
  bool hit = CastRay(eventData.position);
  DragToolBase::OnDrag(eventData);
  if (!hit && _notHitCallback) _notHitCallback();
}

void CleanTool::StopSounds() {
  switch (ToolKind()) {
    case Kind::Sponge:
      AudioPlayManager::StopLoopEffectSound(AudioKeys::Effect::CTXS19009);
      break;
    case Kind::Cloth:
      AudioPlayManager::StopLoopEffectSound(AudioKeys::Effect::CTXS19012);
      break;
    case Kind::Vacuum:
      if (_currentAudioSequence)
        AudioPlayManager::StopEffectSequence(_currentAudioSequence,
                                             AudioSequence::StopStrategy::PlayLastSound);
      _currentAudioSequence = nullptr;
      break;
    case Kind::Other:
      break;
  }
}

void CleanTool::OnUp() {
  DragToolBase::OnUp();
  if (CleanEffect) CleanEffect->Stop();
  StopSounds();
}

void CleanTool::StopDrag() {
  DragToolBase::StopDrag();
  StopSounds();
}

void CleanTool::OnDestroy() { StopSounds(); }

}  // namespace Pantrovia::Clean
