// Tweens of UI rectangles, graphics and material values. Each reaches its component through a Ref, so
// it never writes to a destroyed one; a material is held by the tween while it runs.
#include "engine/base/log.h"
#include "engine/flow/tween.h"
#include "engine/render/material.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace clay {
namespace {

// Turns properties of UI components and values of materials into float, vector or colour tweens.
// Component tweens pass a getter and a setter to OnComponent, which takes the owner from the
// component and hands everything to Tween::To. Material tweens call To directly with the caller's
// owner, after NamesMaterial has checked that there is a material.
template <typename T, typename C>
Tween OnComponent(C& component, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
  return Tween::To<T>(FlowOwner(&component), std::move(get), std::move(set), end, duration);
}

// The key serves only the log message; whether the material has such a value is not checked here.
bool NamesMaterial(const std::shared_ptr<render::Material>& material, const std::string& key) {
  if (material) return true;
  LogError("cannot tween '{}' of no material; read the renderer's material first", key);
  return false;
}

}  // namespace

Tween Tween::AnchorPos(RectTransform& rect, glm::vec2 end, float d) {
  Ref<RectTransform> r(&rect);
  return OnComponent<glm::vec2>(
      rect, [r] { return r->AnchoredPosition(); }, [r](glm::vec2 v) { r->SetAnchoredPosition(v); }, end, d);
}

Tween Tween::AnchorPosAxis(RectTransform& rect, int axis, float end, float d) {
  Ref<RectTransform> r(&rect);
  axis = std::clamp(axis, 0, 1);
  return OnComponent<float>(
      rect, [r, axis] { return r->AnchoredPosition()[axis]; },
      [r, axis](float v) {
        // The point is read again at each step, so a tween of the other axis can run at the same
        // time.
        glm::vec2 p = r->AnchoredPosition();
        p[axis] = v;
        r->SetAnchoredPosition(p);
      },
      end, d);
}

Tween Tween::SizeDelta(RectTransform& rect, glm::vec2 end, float d) {
  Ref<RectTransform> r(&rect);
  return OnComponent<glm::vec2>(
      rect, [r] { return r->SizeDelta(); }, [r](glm::vec2 v) { r->SetSizeDelta(v); }, end, d);
}

Tween Tween::ToColor(Graphic& graphic, Color end, float d) {
  Ref<Graphic> g(&graphic);
  return OnComponent<Color>(
      graphic, [g] { return Color(g->color); }, [g](Color c) { g->color = c; }, end, d);
}

Tween Tween::Fade(Graphic& graphic, float alpha, float d) {
  Ref<Graphic> g(&graphic);
  // Only w is written, but ToColor writes the whole colour: with both on one graphic, whichever
  // steps later sets the alpha.
  return OnComponent<float>(
      graphic, [g] { return g->color.w; }, [g](float a) { g->color.w = a; }, alpha, d);
}

Tween Tween::Fill(Image& image, float end, float d) {
  Ref<Image> i(&image);
  return OnComponent<float>(
      image, [i] { return i->fillAmount; }, [i](float f) { i->fillAmount = f; }, end, d);
}

Tween Tween::MaterialFloat(FlowOwner owner, std::shared_ptr<render::Material> material, std::string key,
                           float end, float d) {
  // Without a material the caller gets a default-made Tween, and no value tween is created.
  if (!NamesMaterial(material, key)) return {};
  // Both lambdas share ownership of the material. ValueTween::Release clears them, which drops the
  // tween's hold on it.
  return To<float>(
      owner, [material, key] { return material->GetFloat(key); },
      [material, key](float v) { material->SetFloat(key, v); }, end, d);
}

Tween Tween::MaterialColor(FlowOwner owner, std::shared_ptr<render::Material> material, std::string key,
                           Color end, float d) {
  if (!NamesMaterial(material, key)) return {};
  return To<Color>(
      owner, [material, key] { return Color(material->GetColor(key)); },
      [material, key](Color c) { material->SetColor(key, c); }, end, d);
}

}  // namespace clay
