#pragma once
// The chef's look, built at run time from a saved look record on a chef template: eyes, mouth, hair and
// hat are made from part templates under the head, the clothes are merged into the body's skinned mesh,
// and skin colour, blusher and hat pictures go into the materials. Every change is written into the
// caller's record, so saving that record afterwards keeps the new look.
#include <boost/describe.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/renderers.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/foundation/character/character_parts.h"
#include "game/foundation/data/character_data.h"
#include "game/foundation/data/little_game_level.h"

namespace Pantrovia::Character {

class CharacterBase : public clay::Component {
 public:
  using CharacterData = Data::Character::CharacterData;
  using LittleGameLevel = LittleGame::LittleGameLevel;

  /// The sex of this template; never changed at run time.
  Configs::Character::CharacterSex Sex{};
  /// The template's own face renderers: hidden once built, still driven by the clips; the eye and mouth
  /// parts copy their blend shapes.
  clay::Ref<clay::SkinnedMeshRenderer> EyeRender;
  clay::Ref<clay::SkinnedMeshRenderer> MouthRender;
  /// The cheeks: one blend shape per eye type ("眼03" for "眼睛03") moves them under those eyes.
  clay::Ref<clay::SkinnedMeshRenderer> BlusherRender;
  clay::Ref<clay::SkinnedMeshRenderer> HeadRender;
  clay::Ref<clay::Transform> HeadParent;
  clay::Ref<clay::SkinnedMeshRenderer> OriginalBody;
  clay::Ref<clay::Transform> NewBody;

  /// The chef rank that a new build reads; the saved mini-game record answers it.
  static std::function<LittleGameLevel()>& SavedChefRank();

  const std::shared_ptr<CharacterData>& Data() const { return _data; }
  void SetData(std::shared_ptr<CharacterData> data) { _data = std::move(data); }

  /// Builds the whole look. `characterLevel` is not read: the rank always comes from the save.
  void Init(std::shared_ptr<CharacterData> character, bool isInCreatCharacterScene,
            LittleGameLevel characterLevel = LittleGameLevel::一阶);
  /// Destroys the hair, eye, mouth and hat parts; the clothes stay.
  void ClearCharacter();
  void CreatItems(const CharacterData& character);

  virtual void SetEye(Configs::Character::CharacterEyeType eye);
  virtual void SetMouth(Configs::Character::CharacterMouthType mouth);
  virtual void SetHair(Configs::Character::CharacterHairType hair);
  virtual void SetHat(Configs::Character::CharacterHatType hat);
  /// The look of a new rank after a rank up or down: "换帽" (new hat), "换装" (new clothes) or "".
  virtual std::string OnChangeCharacterHatAndClothUpLevel(LittleGameLevel currentLevel);
  virtual std::string OnChangeCharacterHatAndClothDownLevel(LittleGameLevel currentLevel);
  virtual void SetCloth(Configs::Character::CharacterClothType clothType);
  virtual void SetSkinColor(Configs::Character::CharacterSkinColor skinColor);
  /// Dresses the chef in `hat` and `cloth` (a hat part's and an outfit part's templates) in place of the
  /// look's own, as a restaurant dresses its cook; the record keeps its look. The hat still shows the
  /// rank's picture. A missing template leaves that part as it was.
  void WearDress(const std::shared_ptr<clay::Object>& hat, const std::shared_ptr<clay::Object>& cloth);

  void LateUpdate() override;

  CharacterEye* CreatedEye() const { return _createdEye.Get(); }
  CharacterMouth* CreatedMouth() const { return _createdMouth.Get(); }
  CharacterHair* CreatedHair() const { return _createdHair.Get(); }
  CharacterHat* CreatedHat() const { return _createdHat.Get(); }
  int ChangeBlusherIndex() const { return _changeBlusherIndex; }

 protected:
  /// Makes a part from its template under the head, at the head's origin, on the head's layer.
  template <typename Part>
  Part* CreatePart(const std::shared_ptr<clay::Object>& source, const char* what);
  /// Destroys the current hat, builds `hat` with the picture of `rank` and seats it on the hair.
  void BuildHat(Configs::Character::CharacterHatType hat, LittleGameLevel rank);
  void BuildHat(const std::shared_ptr<clay::Object>& source, LittleGameLevel rank);
  /// Merges the outfit part `source` into the body; false when it is no outfit (logged as `what`).
  bool WearCloth(const std::shared_ptr<clay::Object>& source, const std::string& what);
  std::string ApplyRankRow(Configs::Character::CharacterHatType hat,
                           std::optional<Configs::Character::CharacterClothType> cloth, const char* change,
                           LittleGameLevel rank);

  std::shared_ptr<CharacterData> _data = std::make_shared<CharacterData>();
  clay::Ref<CharacterEye> _createdEye;
  clay::Ref<CharacterMouth> _createdMouth;
  clay::Ref<CharacterHair> _createdHair;
  clay::Ref<CharacterHat> _createdHat;
  std::vector<std::shared_ptr<clay::render::Material>> _clothMaterials;
  int _changeBlusherIndex = -1;
  bool _isInCreatCharacterScene = false;
  LittleGameLevel _characterLevel = LittleGameLevel::一阶;

 public:
  BOOST_DESCRIBE_CLASS(CharacterBase, (clay::Component),
                       (Sex, EyeRender, MouthRender, BlusherRender, HeadRender, HeadParent, OriginalBody,
                        NewBody),
                       (_createdEye, _createdMouth, _createdHair, _createdHat, _changeBlusherIndex,
                        _isInCreatCharacterScene, _characterLevel),
                       ())
};

}  // namespace Pantrovia::Character
