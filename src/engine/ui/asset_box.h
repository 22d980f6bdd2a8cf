#pragma once
// UI fields that hold assets box as the asset's path, so templates set them by path, clones share
// them, and the driver reads them as text.
#include <memory>

#include "engine/assets/resources.h"
#include "engine/reflect/box_convert.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"

namespace clay {

template <>
struct BoxTraits<std::shared_ptr<const Sprite>> {
  static Box To(const std::shared_ptr<const Sprite>& s) {
    return s ? Box(s->path.empty() ? s->name : s->path) : Box();
  }
  static void From(const Box& b, std::shared_ptr<const Sprite>& out) {
    out = b.IsNull() || b.AsString().empty() ? nullptr : LoadSprite(b.AsString());
  }
};

template <>
struct BoxTraits<std::shared_ptr<render::Material>> {
  static Box To(const std::shared_ptr<render::Material>& m) { return m ? Box(m->Name()) : Box(); }
  static void From(const Box& b, std::shared_ptr<render::Material>& out) {
    out = b.IsNull() || b.AsString().empty() ? nullptr : Resources::Load<render::Material>(b.AsString());
  }
};

template <>
struct BoxTraits<std::shared_ptr<render::Texture>> {
  static Box To(const std::shared_ptr<render::Texture>& t) { return t ? Box(t->Name()) : Box(); }
  static void From(const Box& b, std::shared_ptr<render::Texture>& out) {
    out = b.IsNull() || b.AsString().empty() ? nullptr : Resources::Load<render::Texture>(b.AsString());
  }
};

}  // namespace clay
