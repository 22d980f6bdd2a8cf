/*
 * Passes one animator call to a whole set, going through the span from first to last. Each method
 * wraps its call in a lambda and hands it to a shared loop. Nothing is stored between calls, and
 * the span only borrows its animators.
 */
#include "framework/core/extension/animator_extensions.h"

namespace Tovaro {
namespace {
// The loop finishes before it returns, so the callers' lambdas can capture their arguments by
// reference.
template <typename F>
void Each(AnimatorExtensions::Animators animators, F&& f) {
  for (clay::Animator* a : animators) f(*a);
}
}  // namespace

void AnimatorExtensions::CrossFadeInFixedTime(Animators animators, std::string_view state, float seconds,
                                              int layer) {
  // The duration goes through as plain seconds, not scaled by the current state's length.
  Each(animators, [&](clay::Animator& a) { a.CrossFade(state, seconds, layer); });
}
void AnimatorExtensions::Play(Animators animators, std::string_view state, int layer, float normalizedTime) {
  Each(animators, [&](clay::Animator& a) { a.Play(state, layer, normalizedTime); });
}
void AnimatorExtensions::ResetTrigger(Animators animators, std::string_view name) {
  Each(animators, [&](clay::Animator& a) { a.ResetTrigger(name); });
}
void AnimatorExtensions::SetTrigger(Animators animators, std::string_view name) {
  Each(animators, [&](clay::Animator& a) { a.SetTrigger(name); });
}
void AnimatorExtensions::SetBool(Animators animators, std::string_view name, bool value) {
  Each(animators, [&](clay::Animator& a) { a.SetBool(name, value); });
}
void AnimatorExtensions::SetFloat(Animators animators, std::string_view name, float value) {
  Each(animators, [&](clay::Animator& a) { a.SetFloat(name, value); });
}
void AnimatorExtensions::SetInteger(Animators animators, std::string_view name, int value) {
  Each(animators, [&](clay::Animator& a) { a.SetInteger(name, value); });
}

}  // namespace Tovaro
