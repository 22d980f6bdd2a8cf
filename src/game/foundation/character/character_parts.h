#pragma once
// The chef's exchangeable parts, each the component on the root of its part template: eyes and mouth
// that copy the face's animated blend shapes, hair, the hat with its rank texture and its seat on the
// head, and an outfit whose skinned meshes are merged into the body.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/graphics/renderers.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/foundation/character/character_look_types.h"

namespace Pantrovia::Character {

/// Copies every blend-shape weight of a target renderer onto a part renderer, index for index: the part
/// meshes carry the face's blend shapes in the face's order.
void CopyBlendShapes(clay::SkinnedMeshRenderer& from, clay::SkinnedMeshRenderer& to);

class CharacterEye : public clay::Component {
 public:
  Configs::Character::CharacterEyeType EyeType{};
  clay::Ref<clay::SkinnedMeshRenderer> EyeRenderer;

  void SetTarget(clay::SkinnedMeshRenderer* target) { _targetRenderer = target; }
  /// After the animation step, so the blink the face's clip set this frame shows this frame.
  void LateUpdate() override;

 protected:
  clay::Ref<clay::SkinnedMeshRenderer> _targetRenderer;

 public:
  BOOST_DESCRIBE_CLASS(CharacterEye, (clay::Component), (EyeType, EyeRenderer), (_targetRenderer), ())
};

class CharacterMouth : public clay::Component {
 public:
  Configs::Character::CharacterMouthType MouthType{};
  clay::Ref<clay::SkinnedMeshRenderer> MouthRenderer;

  /// Follows the target's blend shapes and moves with the target's bones, in the target's order.
  void SetTarget(clay::SkinnedMeshRenderer* target);
  void LateUpdate() override;

 protected:
  clay::Ref<clay::SkinnedMeshRenderer> _targetRenderer;

 public:
  BOOST_DESCRIBE_CLASS(CharacterMouth, (clay::Component), (MouthType, MouthRenderer), (_targetRenderer), ())
};

class CharacterHair : public clay::Component {
 public:
  Configs::Character::CharacterHairType HairType{};
  BOOST_DESCRIBE_CLASS(CharacterHair, (clay::Component), (HairType), (), ())
};

class CharacterHat : public clay::Component {
 public:
  clay::Ref<clay::SkinnedMeshRenderer> HatSkinMeshrender;

  /// The rank's picture on the hat ("_MainTex" of the hat's own material).
  void SetHatTexture(std::shared_ptr<clay::render::Texture> texture);
  /// Seats the hat on the head so that it sits on top of the given hairdo.
  void SetHatData(Configs::Character::CharacterSex sex, Configs::Character::CharacterHairType hair);

  BOOST_DESCRIBE_CLASS(CharacterHat, (clay::Component), (HatSkinMeshrender), (), ())
};

/// Where a hat sits under the head for a hairdo: local position and Euler angles (degrees).
struct HatSeat {
  glm::vec3 position{0};
  glm::vec3 euler{0};
};
HatSeat HatSeatFor(Configs::Character::CharacterSex sex, Configs::Character::CharacterHairType hair);

class CharacterCloth : public clay::Component {
 public:
  Configs::Character::CharacterClothType ClothType{};
  std::vector<clay::Ref<clay::SkinnedMeshRenderer>> ClothRenderer;
  clay::Ref<clay::SkinnedMeshRenderer> BodyRenderer;
  /// The skinned meshes below it are what the body wears.
  clay::Ref<clay::Transform> ClothRoot;

  BOOST_DESCRIBE_CLASS(CharacterCloth, (clay::Component), (ClothType, ClothRenderer, BodyRenderer, ClothRoot),
                       (), ())
};

}  // namespace Pantrovia::Character
