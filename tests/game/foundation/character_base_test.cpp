/*
 * Builds chefs from a look record and checks the parts, pictures, bones and blend weights that
 * result. Init creates the parts from the record, and each setter then replaces one part and
 * writes the choice back into that same shared record. Cheeks and facial movement are applied once
 * per frame, so tests of those run a frame before they look. The expected names and indices come
 * from the content that ChefTest writes, so the two have to change together.
 */
#include <gtest/gtest.h>

#include "chef_fixture.h"
#include "engine/assets/preferences.h"
#include "game/foundation/storage/player_storage_data.h"

using namespace Pantrovia::Character;
using namespace Pantrovia::Configs::Character;
using Pantrovia::Data::Character::CharacterData;
using Pantrovia::LittleGame::LittleGameLevel;

namespace {

// Hat 02 and outfit 03 are fixed here, and the rank table further down relies on them as its
// starting point. Skin 02 is the default because its pictures, head2 and skin2, can be told apart
// from those of skin 01.
std::shared_ptr<CharacterData> Look(CharacterSex sex, CharacterHairType hair, CharacterEyeType eye,
                                    CharacterMouthType mouth,
                                    CharacterSkinColor skin = CharacterSkinColor::肤色02) {
  auto d = std::make_shared<CharacterData>(sex);
  d->Hair = hair;
  d->Eye = eye;
  d->Mouth = mouth;
  d->SkinColor = skin;
  d->Hat = CharacterHatType::帽子02;
  d->Cloth = CharacterClothType::衣服03;
  return d;
}

}  // namespace

TEST_F(ChefTest, BuildsEveryPartFromTheRecordAndPaintsTheSkinEverywhere) {
  auto* chef = MakeChef(Sex::女);
  auto look = Look(Sex::女, CharacterHairType::发型03, CharacterEyeType::眼睛03, CharacterMouthType::嘴巴03);
  chef->Init(look, false);

  EXPECT_EQ(chef->Data(), look) << "the chef keeps the caller's record";
  ASSERT_TRUE(chef->CreatedEye() && chef->CreatedMouth() && chef->CreatedHair() && chef->CreatedHat());
  for (auto* part : {&chef->CreatedEye()->GetObject(), &chef->CreatedHat()->GetObject()})
    EXPECT_EQ(part->Parent(), &chef->HeadParent->GetObject());
  EXPECT_EQ(chef->CreatedEye()->EyeType, CharacterEyeType::眼睛03);
  // The chef's own eyes and mouth are switched off rather than removed, because the created parts
  // go on copying their blend weights from them.
  for (auto* hidden : {chef->EyeRender.Get(), chef->MouthRender.Get(), chef->OriginalBody.Get()})
    EXPECT_FALSE(hidden->GetObject().ActiveSelf()) << hidden->GetObject().Name();

  // Skin colour 2 on the head, the eyelids, the mouth, the bare body and the outfit's hands.
  EXPECT_EQ(TextureName(*chef->HeadRender, 0), "p/head2");
  // The skin goes where the head material sits, and that slot differs by part: the eye mesh lists
  // its brows first and the head material second, while the mouth mesh has it first.
  EXPECT_EQ(TextureName(*chef->CreatedEye()->EyeRenderer, 1), "p/head2");
  EXPECT_EQ(TextureName(*chef->CreatedMouth()->MouthRenderer, 0), "p/head2");
  EXPECT_EQ(TextureName(*chef->OriginalBody, 0), "p/skin2");
  auto* clothes = chef->NewBody->GetObject().GetComponent<clay::SkinnedMeshRenderer>();
  ASSERT_TRUE(clothes);
  EXPECT_EQ(TextureName(*clothes, 1), "p/skin2") << "the outfit's body part takes the skin";
  EXPECT_EQ(TextureName(*clothes, 0), "") << "the coat itself does not";
  // The head's brows take the eyes' picture; a girl's cheeks follow her mouth's number.
  EXPECT_EQ(TextureName(*chef->HeadRender, 1), "p/brow03");
  EXPECT_EQ(TextureName(*chef->BlusherRender, 0), "角色/女/腮红/腮红03");
  // The cheek mesh has the shapes 眼01, 眼03, 眼03 at 0, 1 and 2, so eyes 03 match twice and give 2.
  // Eyes 05 match none, which gives -1 below.
  EXPECT_EQ(chef->ChangeBlusherIndex(), 2) << "the last blend shape named 眼03 wins";

  // The tall hat with the rank's picture, seated for the girl's third hairdo.
  EXPECT_EQ(TextureName(*chef->CreatedHat()->HatSkinMeshrender, 0), "p/rank1");
  auto& hat = chef->CreatedHat()->GetTransform();
  EXPECT_NEAR(hat.LocalPosition().x, 0.138f, 1e-5);
  EXPECT_NEAR(hat.LocalPosition().z, 0.1f, 1e-5);
  EXPECT_NEAR(hat.LocalEulerAngles().z, 14, 1e-3);

  // Changing one aspect writes into the caller's record and keeps the skin right.
  chef->SetEye(CharacterEyeType::眼睛05);
  EXPECT_EQ(look->Eye, CharacterEyeType::眼睛05);
  EXPECT_EQ(chef->ChangeBlusherIndex(), -1) << "no cheeks are shaped for these eyes";
  EXPECT_EQ(TextureName(*chef->CreatedEye()->EyeRenderer, 1), "p/head2");
  // The frame gives the per-frame update a chance to raise shape 2 again, which it must not do
  // once the eyes have changed.
  Frames(1);
  EXPECT_EQ(chef->BlusherRender->GetBlendShapeWeight(2), 0) << "the cheeks of the old eyes are back at rest";
}

TEST_F(ChefTest, CheeksRiseForTheEyesEveryFrameAndPartsFollowTheFace) {
  auto* chef = MakeChef(Sex::女);
  chef->Init(Look(Sex::女, CharacterHairType::发型01, CharacterEyeType::眼睛01, CharacterMouthType::嘴巴01),
             false);
  // Cleared by hand so that the 100 after the frame can only come from the per-frame update and
  // not from Init.
  chef->BlusherRender->SetBlendShapeWeight(0, 0);
  chef->EyeRender->SetBlendShapeWeight(0, 70);  // a blink on its way
  chef->MouthRender->SetBlendShapeWeight(1, 40);
  Frames(1);
  EXPECT_EQ(chef->BlusherRender->GetBlendShapeWeight(0), 100);
  EXPECT_EQ(chef->CreatedEye()->EyeRenderer->GetBlendShapeWeight(0), 70);
  EXPECT_EQ(chef->CreatedMouth()->MouthRenderer->GetBlendShapeWeight(1), 40);
  // The part's template holds no bones of its own, so these three come from the chef. Their order
  // is root, body, head, which makes index 2 the head.
  auto& mouthBones = chef->CreatedMouth()->MouthRenderer->bones;
  ASSERT_EQ(mouthBones.size(), 3u);
  EXPECT_EQ(mouthBones[2].Get(), &chef->HeadParent.Get()->GetObject().GetTransform())
      << "the mouth moves with the head";
}

TEST_F(ChefTest, BoyKeepsHisCheeksAndTheCreationSceneBuildsNoHat) {
  auto* boy = MakeChef(Sex::男);
  auto look = Look(Sex::男, CharacterHairType::发型01, CharacterEyeType::眼睛01, CharacterMouthType::嘴巴01);
  // With true as the second argument Init makes no hat, even though the record names one.
  boy->Init(look, true);
  EXPECT_FALSE(boy->CreatedHat());
  EXPECT_EQ(look->Hat, CharacterHatType::帽子02) << "the saved hat stays for later";
  boy->SetMouth(CharacterMouthType::嘴巴04);
  // The name stays empty because the cheek mesh has a material without a picture, and a boy's
  // mouth does not assign one as a girl's does.
  EXPECT_EQ(TextureName(*boy->BlusherRender, 0), "");
  boy->SetHat(CharacterHatType::帽子01);
  ASSERT_TRUE(boy->CreatedHat());
  EXPECT_NEAR(boy->CreatedHat()->GetTransform().LocalPosition().z, -0.028f, 1e-6);

  // The hat is seated when it is made; a new hairdo leaves it where it is.
  boy->SetHair(CharacterHairType::发型09);
  EXPECT_NEAR(boy->CreatedHat()->GetTransform().LocalPosition().z, -0.028f, 1e-6);
}

TEST_F(ChefTest, RankChangesSwapHatOrOutfitByTheTables) {
  struct Row {
    bool up;
    LittleGameLevel rank;
    CharacterHatType hat;
    CharacterClothType cloth;  // 衣服03 is the outfit before the change
    const char* says;
  };
  using L = LittleGameLevel;
  using H = CharacterHatType;
  using C = CharacterClothType;
  // The returned text does not list every change. Going up to 三阶 says only 换装, although the hat
  // also moves from 02 to 01, and going up to 一阶 says nothing while the hat changes.
  const Row rows[] = {
      {true, L::一阶, H::帽子01, C::衣服03, ""},      {true, L::二阶, H::帽子02, C::衣服03, "换帽"},
      {true, L::三阶, H::帽子01, C::衣服02, "换装"},  {true, L::九阶, H::帽子01, C::衣服05, "换装"},
      {true, L::十阶, H::帽子02, C::衣服03, "换帽"},  {false, L::二阶, H::帽子02, C::衣服01, "换装"},
      {false, L::八阶, H::帽子02, C::衣服04, "换装"}, {false, L::十阶, H::帽子02, C::衣服03, "换帽"},
      {false, L::五阶, H::帽子01, C::衣服03, "换帽"},
  };
  for (const Row& row : rows) {
    // Every row gets a new chef and record, since a rank change writes into the record and would
    // shift the starting point of the next row.
    auto* chef = MakeChef(Sex::女);
    auto look =
        Look(Sex::女, CharacterHairType::发型01, CharacterEyeType::眼睛01, CharacterMouthType::嘴巴01);
    chef->Init(look, false);
    std::string said = row.up ? chef->OnChangeCharacterHatAndClothUpLevel(row.rank)
                              : chef->OnChangeCharacterHatAndClothDownLevel(row.rank);
    std::string what = (row.up ? "up to " : "down to ") + std::to_string(int(row.rank));
    EXPECT_EQ(said, row.says) << what;
    EXPECT_EQ(look->Hat, row.hat) << what;
    EXPECT_EQ(look->Cloth, row.cloth) << what;
    ASSERT_TRUE(chef->CreatedHat()) << what;
    // The enum counts from zero and the pictures from one: 三阶 has the value 2 and shows p/rank3.
    EXPECT_EQ(TextureName(*chef->CreatedHat()->HatSkinMeshrender, 0),
              "p/rank" + std::to_string(int(row.rank) + 1))
        << what << ": the hat shows the new rank";
    clay::Object::Destroy(&chef->GetObject());
    Frames(1);
  }
}

TEST_F(ChefTest, ClothesMergeKeepsEveryBoneSlotWhenTheBodyLacksOne) {
  auto* chef = MakeChef(Sex::女);
  chef->Init(Look(Sex::女, CharacterHairType::发型01, CharacterEyeType::眼睛01, CharacterMouthType::嘴巴01),
             false);
  auto* clothes = chef->NewBody->GetObject().GetComponent<clay::SkinnedMeshRenderer>();
  ASSERT_TRUE(clothes);
  auto data = clothes->GetMeshData();
  ASSERT_TRUE(data);
  // Vertices refer to bones by slot number, so the slot of the missing tail must be kept. Dropping
  // it would move body from 2 to 1, and vertices bound to slot 1 would follow the wrong bone.
  ASSERT_EQ(clothes->bones.size(), 3u) << "root, the missing tail, body";
  clay::Object& model = chef->NewBody->GetObject();
  EXPECT_EQ(clothes->bones[0]->GetObject().Name(), "root");
  EXPECT_EQ(clothes->bones[1].Get(), &model.GetTransform()) << "the missing bone follows the body";
  EXPECT_EQ(clothes->bones[2]->GetObject().Name(), "body") << "and the bone after it is still the right one";
  EXPECT_EQ(data->subMeshes.size(), 2u);
  EXPECT_EQ(clothes->SharedMaterial(0)->Name(), "m/coat");

  // A second outfit replaces the first rather than adding to it.
  chef->SetCloth(CharacterClothType::衣服05);
  // Two again, not four: the merged mesh is built anew from the coat and hands of the new outfit.
  EXPECT_EQ(clothes->GetMeshData()->subMeshes.size(), 2u);
  EXPECT_EQ(clothes->GetMeshData()->name, "Root");
}

TEST_F(ChefTest, ANewChefWearsTheRankOfTheSavedMiniGameRecord) {
  using Pantrovia::Data::StorageData::PlayerStorageData;
  // The store lives in the test's own folder, so it is closed again at the end, before TearDown
  // deletes that folder.
  clay::Preferences::OpenMain(_root);
  // Drops any record an earlier test left in memory, so that the one changed below comes from this
  // store.
  PlayerStorageData::Reset();
  auto record = PlayerStorageData::LittleGameData();
  record->TempCharacterLevel = LittleGameLevel::三阶;
  PlayerStorageData::SetLittleGameData(record);
  PlayerStorageData::Reset();  // as in a new run: read back from the store

  auto* chef = MakeChef(Sex::男);
  chef->Init(Look(Sex::男, CharacterHairType::发型01, CharacterEyeType::眼睛01, CharacterMouthType::嘴巴01),
             false);
  ASSERT_TRUE(chef->CreatedHat());
  EXPECT_EQ(TextureName(*chef->CreatedHat()->HatSkinMeshrender, 0), "p/rank3");
  // Without this the rank 三阶 would stay in memory and show on chefs made by later tests.
  PlayerStorageData::Reset();
  clay::Preferences::CloseMain();
}
