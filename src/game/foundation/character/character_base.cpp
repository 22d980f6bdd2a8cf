/*
 * Dresses the chef from a CharacterData record. ChefLookContent supplies a template or texture for
 * the sex and the chosen type; eyes, mouth, hair and hat become objects under HeadParent, while
 * clothes are swapped onto NewBody. Init has to run first, because the setters write their choice
 * into _data without checking it. New eyes, mouths and clothes arrive with their own pictures, so
 * their setters finish by applying the recorded skin colour again.
 */
#include "game/foundation/character/character_base.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "framework/core/extension/transform_util.h"
#include "game/foundation/character/character_look_assets.h"
#include "game/foundation/storage/player_storage_data.h"

namespace Pantrovia::Character {

using namespace Configs::Character;

namespace {

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

/// The first material of a renderer whose name contains `part`, or -1.
int FindMaterial(clay::MeshRenderer& r, std::string_view part) {
  // An empty material slot is skipped, and the first match wins when several names contain the
  // text.
  for (int i = 0; i < r.MaterialCount(); ++i)
    if (auto m = r.SharedMaterial(i); m && Contains(m->Name(), part)) return i;
  return -1;
}

// Ignores an index out of range, so the -1 that FindMaterial gives for no match can be passed
// straight in.
void SetMainTexture(clay::MeshRenderer& r, int index, std::shared_ptr<clay::render::Texture> texture) {
  if (index >= 0 && index < r.MaterialCount())
    r.GetMaterial(index).SetTexture("_MainTex", std::move(texture));
}

// Destroys the whole object the part sits on and clears the reference, so a second call, as when
// SetHat is followed by BuildHat, does nothing.
template <typename Part>
void DestroyPart(clay::Ref<Part>& part) {
  if (part) clay::Object::Destroy(&part->GetObject());
  part = nullptr;
}

}  // namespace

// Returns the function itself by reference, so a caller can put another source of the rank in its
// place. With no saved record the rank is 一阶.
std::function<LittleGame::LittleGameLevel()>& CharacterBase::SavedChefRank() {
  // The rank the player last reached in the mini-games, kept in their saved record.
  static std::function<LittleGameLevel()> rank = [] {
    auto record = Data::StorageData::PlayerStorageData::LittleGameData();
    return record ? record->TempCharacterLevel : LittleGameLevel::一阶;
  };
  return rank;
}

void CharacterBase::Init(std::shared_ptr<CharacterData> character, bool isInCreatCharacterScene,
                         LittleGameLevel) {
  _data = std::move(character);
  // From here on _data is never null, which the setters rely on.
  if (!_data) _data = std::make_shared<CharacterData>(Sex);
  _isInCreatCharacterScene = isInCreatCharacterScene;
  // The rank is read once here and kept for the hats SetHat and WearDress build; an emptied
  // function counts as 一阶.
  _characterLevel = SavedChefRank() ? SavedChefRank()() : LittleGameLevel::一阶;
  // The template's own eyes, mouth and body are only hidden, not destroyed: SetEye and SetMouth
  // still hand the first two to the new parts as their target.
  for (auto* r : {EyeRender.Get(), MouthRender.Get(), OriginalBody.Get()})
    if (r) r->GetObject().SetActive(false);
  // Removes the parts of an earlier Init, so the same chef can be set up again with another
  // record.
  ClearCharacter();
  CreatItems(*_data);
}

void CharacterBase::ClearCharacter() {
  DestroyPart(_createdHair);
  DestroyPart(_createdEye);
  DestroyPart(_createdMouth);
  DestroyPart(_createdHat);
}

void CharacterBase::CreatItems(const CharacterData& character) {
  // Copied first: the slots write into the record as they go, and `character` may be that record.
  const CharacterData look = character;
  // The order matters: hair comes before the hat, because BuildHat passes the recorded hair type
  // on to the hat. The skin colour comes last, because the setters before it repaint with whatever
  // colour the record held until then.
  SetEye(look.Eye);
  SetMouth(look.Mouth);
  SetHair(look.Hair);
  // In the creation scene no hat is built and the record keeps the hat it had.
  if (!_isInCreatCharacterScene) SetHat(look.Hat);
  SetCloth(look.Cloth);
  SetSkinColor(look.SkinColor);
}

// Builds one part under the head and returns its component, or null after logging why. Callers
// must check the result before using it.
template <typename Part>
Part* CharacterBase::CreatePart(const std::shared_ptr<clay::Object>& source, const char* what) {
  if (!source || !HeadParent) {
    clay::LogError("The chef '{}' cannot build its {}: {}", GetObject().Name(), what,
                   source ? "it has no HeadParent; set one in its template" : "its template is missing");
    return nullptr;
  }
  clay::Object& head = HeadParent->GetObject();
  clay::Object* made = clay::Object::Instantiate(*source, &head);
  auto& t = made->GetTransform();
  // Clears the placement the template was saved with, so the part sits exactly at the head's
  // origin, at the head's scale.
  t.SetLocalPosition(glm::vec3(0));
  t.SetLocalEulerAngles(glm::vec3(0));
  t.SetLocalScale(glm::vec3(1));
  made->SetLayer(head.Layer());
  auto* part = made->GetComponent<Part>();
  if (!part)
    clay::LogError("The chef's {} template '{}' has no part component on its root", what, source->Name());
  return part;
}

void CharacterBase::SetEye(CharacterEyeType eye) {
  DestroyPart(_createdEye);
  _data->Eye = eye;
  _createdEye = CreatePart<CharacterEye>(ChefLookContent::Eye(Sex, eye), "eyes");
  if (_createdEye) _createdEye->SetTarget(EyeRender.Get());
  SetSkinColor(_data->SkinColor);

  // The lashes and brows drawn on the head take the picture these eyes come with.
  if (HeadRender && _createdEye && _createdEye->EyeRenderer) {
    // Both materials are looked up by name, because their slots may differ between the head and
    // the eyes. If either lacks one, the head keeps its present picture.
    int head = FindMaterial(*HeadRender, "眼睫眉");
    if (head >= 0) {
      auto& eyes = *_createdEye->EyeRenderer;
      int own = FindMaterial(eyes, "眼睫眉");
      if (own >= 0) SetMainTexture(*HeadRender, head, eyes.SharedMaterial(own)->GetTexture("_MainTex"));
    }
  }

  // The old shape goes back to 0 before its index is forgotten. LateUpdate writes only the current
  // index, so the shape of the previous eyes would otherwise stay on the cheeks.
  if (_changeBlusherIndex >= 0 && BlusherRender) BlusherRender->SetBlendShapeWeight(_changeBlusherIndex, 0);
  _changeBlusherIndex = -1;
  if (BlusherRender) {
    // The blush shape is found through the eye type's name with "眼睛" shortened to "眼": a type
    // named "眼睛03" looks for the shape "眼03". With no match the index stays -1 and LateUpdate
    // leaves the cheeks alone.
    std::string name = boost::describe::enum_to_string(eye, "");
    if (auto at = name.find("眼睛"); at != std::string::npos)
      name.replace(at, std::string("眼睛").size(), "眼");
    if (auto data = BlusherRender->GetMeshData())
      for (size_t i = 0; i < data->blendShapes.size(); ++i)
        if (data->blendShapes[i].name == name) _changeBlusherIndex = int(i);
  }
}

void CharacterBase::SetMouth(CharacterMouthType mouth) {
  DestroyPart(_createdMouth);
  _data->Mouth = mouth;
  _createdMouth = CreatePart<CharacterMouth>(ChefLookContent::Mouth(Sex, mouth), "mouth");
  if (_createdMouth) _createdMouth->SetTarget(MouthRender.Get());
  // A girl's cheeks go with her mouth: "嘴巴03" wears "腮红03". A boy keeps his template's.
  if (Sex == CharacterSex::女 && BlusherRender) {
    // Converted by number, so the mouth and blusher enums must keep their values in step.
    auto blusher = static_cast<CharacterBlusherType>(static_cast<int>(mouth));
    if (auto texture = ChefLookContent::Blusher(Sex, blusher)) SetMainTexture(*BlusherRender, 0, texture);
  }
  SetSkinColor(_data->SkinColor);
}

// A hat learns the hair type only when it is built, so after a change of hair under a hat, SetHat
// must be called again to match them.
void CharacterBase::SetHair(CharacterHairType hair) {
  DestroyPart(_createdHair);
  _data->Hair = hair;
  _createdHair = CreatePart<CharacterHair>(ChefLookContent::Hair(Sex, hair), "hair");
}

void CharacterBase::BuildHat(CharacterHatType hat, LittleGameLevel rank) {
  BuildHat(ChefLookContent::Hat(Sex, hat), rank);
}

// Leaves the record alone, so WearDress can show a hat the player has not chosen. The rank's
// number is the index into the hat pictures; when there is no entry, the hat keeps its template's
// picture and is still fitted to the hair.
void CharacterBase::BuildHat(const std::shared_ptr<clay::Object>& source, LittleGameLevel rank) {
  DestroyPart(_createdHat);
  _createdHat = CreatePart<CharacterHat>(source, "hat");
  if (!_createdHat) return;
  auto textures = ChefLookContent::HatTexture();
  if (textures && size_t(rank) < textures->HatTexture.size())
    _createdHat->SetHatTexture(textures->HatTexture[size_t(rank)]);
  else
    clay::LogError("The hat pictures have no entry for rank {}; the content needs one for each of the ten",
                   boost::describe::enum_to_string(rank, "?"));
  _createdHat->SetHatData(Sex, _data->Hair);
}

void CharacterBase::SetHat(CharacterHatType hat) {
  DestroyPart(_createdHat);
  _data->Hat = hat;
  BuildHat(hat, _characterLevel);
}

// Applies one row of the rank tables below and hands back its change label. No cloth means the
// present outfit stays on. The rank colours this hat only: _characterLevel is not updated, so a
// later SetHat uses the rank from Init again.
std::string CharacterBase::ApplyRankRow(CharacterHatType hat, std::optional<CharacterClothType> cloth,
                                        const char* change, LittleGameLevel rank) {
  DestroyPart(_createdHat);
  _data->Hat = hat;
  if (cloth) SetCloth(*cloth);
  BuildHat(_data->Hat, rank);
  return change;
}

// The level is the rank just reached. Odd ranks from 三阶 up bring a new outfit with the first hat;
// even ranks only change to the second hat. Reaching 三阶 gives 衣服02 and "换装"; 四阶 then falls to the
// default, keeps 衣服02 and returns "换帽".
std::string CharacterBase::OnChangeCharacterHatAndClothUpLevel(LittleGameLevel level) {
  using L = LittleGameLevel;
  using C = CharacterClothType;
  switch (level) {
    case L::一阶:
      return ApplyRankRow(CharacterHatType::帽子01, std::nullopt, "", level);
    case L::三阶:
      return ApplyRankRow(CharacterHatType::帽子01, C::衣服02, "换装", level);
    case L::五阶:
      return ApplyRankRow(CharacterHatType::帽子01, C::衣服03, "换装", level);
    case L::七阶:
      return ApplyRankRow(CharacterHatType::帽子01, C::衣服04, "换装", level);
    case L::九阶:
      return ApplyRankRow(CharacterHatType::帽子01, C::衣服05, "换装", level);
    default:
      return ApplyRankRow(CharacterHatType::帽子02, std::nullopt, "换帽", level);
  }
}

// The level is the rank fallen to, and the steps mirror the way up. Falling from 五阶 to 四阶 takes
// 衣服03 back to 衣服02 with the second hat; falling on to 三阶 keeps 衣服02 and only returns to the first
// hat.
std::string CharacterBase::OnChangeCharacterHatAndClothDownLevel(LittleGameLevel level) {
  using L = LittleGameLevel;
  using C = CharacterClothType;
  switch (level) {
    case L::二阶:
      return ApplyRankRow(CharacterHatType::帽子02, C::衣服01, "换装", level);
    case L::四阶:
      return ApplyRankRow(CharacterHatType::帽子02, C::衣服02, "换装", level);
    case L::六阶:
      return ApplyRankRow(CharacterHatType::帽子02, C::衣服03, "换装", level);
    case L::八阶:
      return ApplyRankRow(CharacterHatType::帽子02, C::衣服04, "换装", level);
    case L::十阶:
      return ApplyRankRow(CharacterHatType::帽子02, std::nullopt, "换帽", level);
    default:
      return ApplyRankRow(CharacterHatType::帽子01, std::nullopt, "换帽", level);
  }
}

void CharacterBase::SetCloth(CharacterClothType clothType) {
  // Recorded before the template is looked up, so the choice stays in the record even when
  // WearCloth fails.
  _data->Cloth = clothType;
  WearCloth(ChefLookContent::Cloth(Sex, clothType), boost::describe::enum_to_string(clothType, "?"));
}

// Shows an outfit without recording it, so the next CreatItems from the record brings the recorded
// look back. A null hat or cloth leaves that half as it is.
void CharacterBase::WearDress(const std::shared_ptr<clay::Object>& hat,
                              const std::shared_ptr<clay::Object>& cloth) {
  if (cloth) WearCloth(cloth, cloth->Name());
  if (hat && !_isInCreatCharacterScene) BuildHat(hat, _characterLevel);
}

// Reads the CharacterCloth from the template itself and returns false, with the present outfit
// untouched, when something needed is missing.
bool CharacterBase::WearCloth(const std::shared_ptr<clay::Object>& source, const std::string& what) {
  auto* cloth = source ? source->GetComponent<CharacterCloth>() : nullptr;
  if (!cloth) {
    clay::LogError("The chef '{}' cannot wear '{}': its template or its CharacterCloth is missing",
                   GetObject().Name(), what);
    return false;
  }
  if (!NewBody) return false;
  Tovaro::Orn::TransformUtil::ChangeCloth(NewBody.Get(), {cloth->ClothRoot.Get()});
  // The list must hold only the materials of the outfit now worn, since SetSkinColor paints
  // whatever is in it.
  _clothMaterials.clear();
  if (auto* body = NewBody->GetObject().GetComponent<clay::SkinnedMeshRenderer>()) {
    auto data = body->GetMeshData();
    // Copies are made for slots that have both a sub-mesh and a material: 3 sub-meshes and 5
    // materials give 3 copies. Without mesh data the material count alone decides.
    int count = data ? int(data->subMeshes.size()) : body->MaterialCount();
    for (int i = 0; i < count && i < body->MaterialCount(); ++i) {
      // Our own copies, so a skin colour never reaches the outfit's shared material.
      auto copy = std::make_shared<clay::render::Material>(*body->SharedMaterial(i));
      body->SetSharedMaterial(copy, i);
      _clothMaterials.push_back(copy);
    }
  }
  SetSkinColor(_data->SkinColor);
  return true;
}

void CharacterBase::SetSkinColor(CharacterSkinColor skinColor) {
  _data->SkinColor = skinColor;
  auto skin = ChefLookContent::SkinColor(Sex, skinColor);
  // With no entry for this colour the textures stay as they were, though the record already holds
  // the new choice.
  if (!skin) return;
  if (HeadRender) SetMainTexture(*HeadRender, 0, skin->HeadTexture);
  if (OriginalBody) SetMainTexture(*OriginalBody, 0, skin->SkinTexture);
  if (_createdEye && _createdEye->EyeRenderer) {
    auto& eyes = *_createdEye->EyeRenderer;
    // The eyes' skin material is found by name, while the head, body and mouth have it in slot 0.
    SetMainTexture(eyes, FindMaterial(eyes, "-头部"), skin->HeadTexture);
  }
  if (_createdMouth && _createdMouth->MouthRenderer)
    SetMainTexture(*_createdMouth->MouthRenderer, 0, skin->HeadTexture);
  // An outfit has fabric as well as bare skin; only materials with "-身体" in their name take the
  // skin picture.
  for (auto& m : _clothMaterials)
    if (Contains(m->Name(), "-身体")) m->SetTexture("_MainTex", skin->SkinTexture);
}

void CharacterBase::LateUpdate() {
  // Written again each frame, so a value given to this shape earlier in the frame does not last.
  // SetEye chooses the index, and -1 means there is nothing to hold.
  if (_changeBlusherIndex >= 0 && BlusherRender) BlusherRender->SetBlendShapeWeight(_changeBlusherIndex, 100);
}

}  // namespace Pantrovia::Character
