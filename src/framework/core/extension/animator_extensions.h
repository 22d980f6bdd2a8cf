#pragma once
// One animator call applied to a set of animators, in order: a character and its outfit animate alike.
#include <span>
#include <string_view>

#include "engine/anim/animator.h"

namespace Tovaro {

struct AnimatorExtensions {
  using Animators = std::span<clay::Animator* const>;

  /// Cross-fades to `state` over `seconds`.
  static void CrossFadeInFixedTime(Animators animators, std::string_view state, float seconds, int layer = 0);
  static void Play(Animators animators, std::string_view state, int layer = 0, float normalizedTime = 0);
  static void ResetTrigger(Animators animators, std::string_view name);
  static void SetTrigger(Animators animators, std::string_view name);
  static void SetBool(Animators animators, std::string_view name, bool value);
  static void SetFloat(Animators animators, std::string_view name, float value);
  static void SetInteger(Animators animators, std::string_view name, int value);
};

}  // namespace Tovaro
