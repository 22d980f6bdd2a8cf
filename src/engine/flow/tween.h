#pragma once
// Tweens: a value moved over time along an ease, stepped by the frame loop after routines.
//
//   Tween::Move(transform, kServePoint, 0.3f).SetEase(Ease::OutBack).OnComplete([this] { Serve(); });
//   Tween::To<float>(this, [this] { return _fill; }, [this](float f) { SetFill(f); }, 1, 0.5f);
//
// Every tween has an owner and dies, silently, when it is destroyed; transform tweens are owned by their
// transform. A tween that calls back into another component should name that component with SetOwner.
// Tweens run on scaled time unless SetUpdate(true), go on while their target is inactive, read their
// start value when their delay ends, and use OutQuad unless told otherwise. Those due in one frame
// finish in creation order, each on exactly its end value. A zero-length tween completes on the next
// tween step, never inside the call that makes it. Tweens made during a frame's tween step wait for the
// next frame.
//
// Anything else (a camera's field of view, a blend-shape weight) is tweened with To over its accessors.
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/color.h"
#include "engine/flow/tween_core.h"

namespace clay {

class Transform;
class RectTransform;
class Graphic;
class Image;
namespace render {
class Material;
}

enum class RotateMode {
  Fast,           // the shortest way to the end rotation
  FastBeyond360,  // through the Euler angles as given, so (0, 1080, 0) turns three times
  LocalAxisAdd,   // adds the angles about the object's own axes to its rotation
};

enum class PathType { Linear, CatmullRom };

/// What Kill and friends compare: objects and components by their slot owner, anything else by address.
template <typename T>
const void* TweenTargetKey(const T* target) {
  if constexpr (std::is_base_of_v<SlotOwner, T>)
    return static_cast<const void*>(static_cast<const SlotOwner*>(target));
  else
    return static_cast<const void*>(target);
}

/// A number id is kept apart from text ids (SetId(7) is not SetId("7")).
inline std::string NumberId(int id) { return "#" + std::to_string(id); }

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<flow_detail::TweenCore> core) : _core(std::move(core)) {}

  // ---- transform tweens (owned by the transform) ----
  static Tween Move(Transform& t, glm::vec3 end, float duration);
  static Tween LocalMove(Transform& t, glm::vec3 end, float duration);
  /// One axis (0 x, 1 y, 2 z) of the world or local position; the others are left as they are.
  static Tween MoveAxis(Transform& t, int axis, float end, float duration, bool local = false);
  static Tween MoveX(Transform& t, float x, float duration) { return MoveAxis(t, 0, x, duration); }
  static Tween MoveY(Transform& t, float y, float duration) { return MoveAxis(t, 1, y, duration); }
  static Tween MoveZ(Transform& t, float z, float duration) { return MoveAxis(t, 2, z, duration); }
  static Tween LocalMoveX(Transform& t, float x, float d) { return MoveAxis(t, 0, x, d, true); }
  static Tween LocalMoveY(Transform& t, float y, float d) { return MoveAxis(t, 1, y, d, true); }
  static Tween LocalMoveZ(Transform& t, float z, float d) { return MoveAxis(t, 2, z, d, true); }
  /// Euler degrees (z, then x, then y), of the world or the local rotation.
  static Tween Rotate(Transform& t, glm::vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
  static Tween LocalRotate(Transform& t, glm::vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
  static Tween Scale(Transform& t, glm::vec3 end, float duration);
  static Tween Scale(Transform& t, float end, float duration) { return Scale(t, glm::vec3(end), duration); }
  static Tween ScaleAxis(Transform& t, int axis, float end, float duration);
  // Blendable tweens add their change to whatever else moves the transform, so several sum.
  static Tween BlendableMove(Transform& t, glm::vec3 by, float duration);
  static Tween BlendableLocalMove(Transform& t, glm::vec3 by, float duration);
  static Tween BlendableRotate(Transform& t, glm::vec3 byEuler, float duration);
  static Tween BlendableLocalRotate(Transform& t, glm::vec3 byEuler, float duration);
  static Tween BlendableScale(Transform& t, glm::vec3 by, float duration);
  /// Shakes of the local position, rotation or scale that end exactly where they began. `vibrato`
  /// is shakes a second, `randomness` (0 to 180 degrees) how far each turns from the last.
  static Tween ShakePosition(Transform& t, float duration, glm::vec3 strength, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true);
  static Tween ShakeRotation(Transform& t, float duration, glm::vec3 strength, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true);
  static Tween ShakeScale(Transform& t, float duration, glm::vec3 strength, int vibrato = 10,
                          float randomness = 90, bool fadeOut = true);
  /// Moves through `waypoints` (world, or local with `local`), from where the transform is when the
  /// tween starts, at an even speed along the curve.
  static Tween Path(Transform& t, std::vector<glm::vec3> waypoints, float duration,
                    PathType type = PathType::CatmullRom, bool local = false);

  // ---- any value ----
  /// Tweens what `get` reads and `set` writes; `owner` is the component (or object) they belong to.
  template <typename T>
  static Tween To(FlowOwner owner, std::function<T()> get, std::function<void(T)> set, T end, float duration);
  static Tween ToColor(FlowOwner owner, std::function<Color()> get, std::function<void(Color)> set, Color end,
                       float duration);
  /// The alpha of a colour only.
  static Tween Fade(FlowOwner owner, std::function<Color()> get, std::function<void(Color)> set, float alpha,
                    float duration);
  /// An anchored position through accessors of the caller's own.
  static Tween AnchorPos(FlowOwner rect, std::function<glm::vec2()> get, std::function<void(glm::vec2)> set,
                         glm::vec2 end, float duration);

  // ---- UI and materials (owned by the component; a material is kept alive while it is tweened) ----
  static Tween AnchorPos(RectTransform& rect, glm::vec2 end, float duration);
  /// One axis (0 x, 1 y) of the anchored position.
  static Tween AnchorPosAxis(RectTransform& rect, int axis, float end, float duration);
  static Tween SizeDelta(RectTransform& rect, glm::vec2 end, float duration);
  static Tween ToColor(Graphic& graphic, Color end, float duration);
  /// The alpha of the graphic's colour only.
  static Tween Fade(Graphic& graphic, float alpha, float duration);
  static Tween Fill(Image& image, float end, float duration);
  static Tween MaterialFloat(FlowOwner owner, std::shared_ptr<render::Material> material, std::string key,
                             float end, float duration);
  static Tween MaterialColor(FlowOwner owner, std::shared_ptr<render::Material> material, std::string key,
                             Color end, float duration);

  // ---- settings (before the tween starts) ----
  Tween& SetEase(Ease ease);
  /// Back: overshoot; Elastic: amplitude and period.
  Tween& SetEase(Ease ease, float overshoot, float period = 0);
  Tween& SetEase(std::function<float(float)> curve);
  Tween& SetDelay(float seconds);
  /// `loops` -1 repeats without end.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  /// True: real time, whatever the time scale.
  Tween& SetUpdate(bool unscaled);
  Tween& SetId(std::string id);
  Tween& SetId(int id) { return SetId(NumberId(id)); }
  template <typename T>
  Tween& SetTarget(const T* target) {
    return SetTargetKey(TweenTargetKey(target));
  }
  /// False keeps the tween after it completes, to be restarted or rewound; kill it when done.
  Tween& SetAutoKill(bool autoKill);
  /// The end value is a change from the start value.
  Tween& SetRelative(bool relative = true);
  /// Runs from the end value to the present one, jumping to the end value at once (call SetRelative
  /// first for a relative one).
  Tween& From();
  /// Also dies with `owner` (the component whose callbacks it calls).
  Tween& SetOwner(FlowOwner owner);

  Tween& OnStart(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnStepComplete(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnKill(std::function<void()> callback);

  // ---- control (safe from inside the tween's own callbacks) ----
  void Pause();
  void Play();
  void TogglePause();
  void Restart(bool includeDelay = true);
  void Rewind(bool includeDelay = true);
  /// Moves to `seconds` after the delay; stays paused unless `andPlay`.
  void Goto(float seconds, bool andPlay = false);
  void Complete();
  void Kill(bool complete = false);

  // ---- state ----
  /// Not killed (an auto-killed tween is inactive once complete).
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  float Elapsed() const;
  /// One loop, without the delay.
  float Duration() const;
  int CompletedLoops() const;
  explicit operator bool() const { return IsActive(); }

  flow_detail::TweenCore* Core() const { return _core.get(); }

 protected:
  Tween& SetTargetKey(const void* key);
  std::shared_ptr<flow_detail::TweenCore> _core;
};

/// Tweens by target or id. Each returns how many it touched. Safe from inside tween callbacks.
struct Tweens {
  template <typename T>
  static int Kill(const T* target, bool complete = false) {
    return KillKey(TweenTargetKey(target), complete);
  }
  static int KillById(std::string_view id, bool complete = false);
  static int KillById(int id, bool complete = false) { return KillById(NumberId(id), complete); }
  template <typename T>
  static int Complete(const T* target) {
    return Apply(TweenTargetKey(target), {}, Op::Complete);
  }
  static int CompleteById(std::string_view id) { return Apply(nullptr, id, Op::Complete); }
  static int CompleteById(int id) { return CompleteById(NumberId(id)); }
  template <typename T>
  static int Pause(const T* target) {
    return Apply(TweenTargetKey(target), {}, Op::Pause);
  }
  static int PauseById(std::string_view id) { return Apply(nullptr, id, Op::Pause); }
  static int PauseById(int id) { return PauseById(NumberId(id)); }
  template <typename T>
  static int Play(const T* target) {
    return Apply(TweenTargetKey(target), {}, Op::Play);
  }
  static int PlayById(std::string_view id) { return Apply(nullptr, id, Op::Play); }
  static int PlayById(int id) { return PlayById(NumberId(id)); }
  template <typename T>
  static int Restart(const T* target) {
    return Apply(TweenTargetKey(target), {}, Op::Restart);
  }
  static int RestartById(std::string_view id) { return Apply(nullptr, id, Op::Restart); }
  static int RestartById(int id) { return RestartById(NumberId(id)); }
  template <typename T>
  static int Rewind(const T* target) {
    return Apply(TweenTargetKey(target), {}, Op::Rewind);
  }
  static int RewindById(std::string_view id) { return Apply(nullptr, id, Op::Rewind); }
  static int RewindById(int id) { return RewindById(NumberId(id)); }
  static int KillAll(bool complete = false);
  template <typename T>
  static bool IsTweening(const T* target) {
    return CountKey(TweenTargetKey(target)) > 0;
  }
  /// Live tweens (sequences count once): the driver's stats.
  static size_t Count();

 private:
  enum class Op { Kill, KillComplete, Complete, Pause, Play, Restart, Rewind };
  static int KillKey(const void* key, bool complete) {
    return Apply(key, {}, complete ? Op::KillComplete : Op::Kill);
  }
  static int Apply(const void* key, std::string_view id, Op op);
  static int CountKey(const void* key);
};

/// Calls `action` after `seconds` (scaled, or real with `unscaled`), unless `owner` dies first.
/// The handle kills, completes or pauses it like any tween.
Tween DelayedCall(FlowOwner owner, float seconds, std::function<void()> action, bool unscaled = false);

}  // namespace clay

#include "engine/flow/value_tween.h"
