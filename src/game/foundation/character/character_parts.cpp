#include "game/foundation/character/character_parts.h"

#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace Pantrovia::Character {

using Configs::Character::CharacterHairType;
using Configs::Character::CharacterSex;

void CopyBlendShapes(clay::SkinnedMeshRenderer& from, clay::SkinnedMeshRenderer& to) {
  auto data = from.GetMeshData();
  if (!data) return;
  for (size_t i = 0; i < data->blendShapes.size(); ++i)
    to.SetBlendShapeWeight(int(i), from.GetBlendShapeWeight(int(i)));
}

void CharacterEye::LateUpdate() {
  if (_targetRenderer && EyeRenderer) CopyBlendShapes(*_targetRenderer, *EyeRenderer);
}

void CharacterMouth::SetTarget(clay::SkinnedMeshRenderer* target) {
  _targetRenderer = target;
  if (target && MouthRenderer) MouthRenderer->bones = target->bones;
}

void CharacterMouth::LateUpdate() {
  if (_targetRenderer && MouthRenderer) CopyBlendShapes(*_targetRenderer, *MouthRenderer);
}

void CharacterHat::SetHatTexture(std::shared_ptr<clay::render::Texture> texture) {
  if (HatSkinMeshrender) HatSkinMeshrender->GetMaterial().SetTexture("_MainTex", std::move(texture));
}

HatSeat HatSeatFor(CharacterSex sex, CharacterHairType hair) {
  // Each hairdo lifts or tips the hat its own way; the hat's origin is the head's pivot at the neck,
  // so a tilt swings the hat sideways and the offset brings it back over the crown.
  using H = CharacterHairType;
  if (sex == CharacterSex::女) {
    switch (hair) {
      case H::发型03:
        return {{0.138f, 0.042f, 0.1f}, {-12.76f, 0, 14}};
      case H::发型08:
        return {{0.059f, -0.017f, -0.012f}, {0, 11.04f, 6.6f}};
      default:
        return {{-0.007f, 0.003f, 0.037f}, {-3.4f, 0, 0}};
    }
  }
  switch (hair) {
    case H::发型01:
      return {{0, 0, -0.028f}, {0, 0, 0}};
    case H::发型02:
      return {{0, 0.01f, 0.059f}, {-3.897f, -0.041f, 0.348f}};
    case H::发型03:
      return {{0.11f, 0.07f, 0.04f}, {-8.57f, -0.016f, 13.997f}};
    case H::发型04:
      return {{-0.025f, 0.008f, 0.143f}, {-10.85f, 0, 0}};
    case H::发型05:
      return {{-0.005f, 0.005f, 0.057f}, {-5.34f, -0.4f, 2.45f}};
    case H::发型06:
      return {{0.092f, 0.037f, 0.042f}, {4.11f, -0.015f, 10.27f}};
    case H::发型07:
      return {{0.091f, 0.029f, -0.002f}, {0, 0, 9.98f}};
    case H::发型08:
      return {{0.091f, 0.029f, 0}, {0, 0, 9.98f}};
    case H::发型09:
      return {};
  }
  return {};
}

void CharacterHat::SetHatData(CharacterSex sex, CharacterHairType hair) {
  HatSeat seat = HatSeatFor(sex, hair);
  auto& t = GetTransform();
  t.SetLocalPosition(seat.position);
  // A boy's first hairdo leaves the angles as the hat was made: at zero.
  t.SetLocalEulerAngles(seat.euler);
}

}  // namespace Pantrovia::Character
