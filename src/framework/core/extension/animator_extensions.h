#pragma once
// One animator call applied to a set of animators, in order: a character and its outfit animate alike.
// Every call takes a state or parameter by name or by hash (StringToHash of the name); missing entries of
// the set are skipped.
#include <span>
#include <string_view>

#include "engine/anim/animator.h"

namespace Tovaro {

struct AnimatorExtensions {
  using Animators = std::span<clay::Animator* const>;

  /// Cross-fades over a share of the current state's length (1 = one loop of it).
  template <typename State>
  static void CrossFade(Animators animators, State state, float normalizedDuration, int layer = 0,
                        float normalizedTime = 0) {
    Each(animators, [&](clay::Animator& a) {
      a.CrossFade(state, normalizedDuration * a.GetCurrentStateInfo(layer).length, layer);
      (void)normalizedTime;  // the fade always starts the target state from its beginning
    });
  }
  /// Cross-fades over `seconds`.
  template <typename State>
  static void CrossFadeInFixedTime(Animators animators, State state, float seconds, int layer = 0,
                                   float /*normalizedTime*/ = 0) {
    Each(animators, [&](clay::Animator& a) { a.CrossFade(state, seconds, layer); });
  }
  template <typename State>
  static void Play(Animators animators, State state, int layer = 0, float normalizedTime = 0) {
    Each(animators, [&](clay::Animator& a) { a.Play(state, layer, normalizedTime); });
  }
  template <typename State>
  static void PlayInFixedTime(Animators animators, State state, int layer = 0, float fixedTime = 0) {
    Each(animators, [&](clay::Animator& a) { a.PlayInFixedTime(state, layer, fixedTime); });
  }
  template <typename Param>
  static void ResetTrigger(Animators animators, Param name) {
    Each(animators, [&](clay::Animator& a) { a.ResetTrigger(name); });
  }
  template <typename Param>
  static void SetTrigger(Animators animators, Param name) {
    Each(animators, [&](clay::Animator& a) { a.SetTrigger(name); });
  }
  template <typename Param>
  static void SetBool(Animators animators, Param name, bool value) {
    Each(animators, [&](clay::Animator& a) { a.SetBool(name, value); });
  }
  template <typename Param>
  static void SetFloat(Animators animators, Param name, float value) {
    Each(animators, [&](clay::Animator& a) { a.SetFloat(name, value); });
  }
  template <typename Param>
  static void SetInteger(Animators animators, Param name, int value) {
    Each(animators, [&](clay::Animator& a) { a.SetInteger(name, value); });
  }

 private:
  template <typename F>
  static void Each(Animators animators, F&& f) {
    for (clay::Animator* a : animators)
      if (a) f(*a);
  }
};

}  // namespace Tovaro
