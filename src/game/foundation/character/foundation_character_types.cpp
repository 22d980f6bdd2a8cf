/*
 * Passes the enums and components of the chef to a module under fixed text names. The caller hands
 * in one ModuleInfo, and it goes unchanged through the enum calls, RegisterCharacterLookAssets and
 * the component calls. The names are plain literals that the compiler does not compare with the
 * C++ types, so renaming a class leaves its registered name as it was.
 */
#include "game/foundation/character/foundation_character_types.h"

#include "engine/reflect/registry.h"
#include "engine/scene/component_registry.h"
#include "game/cook/finished_dish_base.h"
#include "game/foundation/character/character_control.h"
#include "game/foundation/character/character_look_assets.h"
#include "game/foundation/character/take_picture.h"
#include "game/progression/ai_shadow.h"

namespace Pantrovia::Character {

void RegisterCharacterTypes(clay::ModuleInfo& m) {
  using namespace Configs::Character;
  // The using directive shortens only the C++ side; the registered text still spells out the full
  // namespace.
  clay::RegisterEnum<CharacterSex>(m, "Pantrovia.Configs.Character.CharacterSex");
  clay::RegisterEnum<CharacterHairType>(m, "Pantrovia.Configs.Character.CharacterHairType");
  clay::RegisterEnum<CharacterEyeType>(m, "Pantrovia.Configs.Character.CharacterEyeType");
  clay::RegisterEnum<CharacterBlusherType>(m, "Pantrovia.Configs.Character.CharacterBlusherType");
  clay::RegisterEnum<CharacterMouthType>(m, "Pantrovia.Configs.Character.CharacterMouthType");
  clay::RegisterEnum<CharacterClothType>(m, "Pantrovia.Configs.Character.CharacterClothType");
  clay::RegisterEnum<CharacterHatType>(m, "Pantrovia.Configs.Character.CharacterHatType");
  clay::RegisterEnum<CharacterSkinColor>(m, "Pantrovia.Configs.Character.CharacterSkinColor");
  // This enum is declared outside Configs::Character, so it is qualified here, and its header
  // comes in through character_look_assets.h.
  clay::RegisterEnum<LittleGame::LittleGameLevel>(m, "Pantrovia.LittleGame.LittleGameLevel");
  RegisterCharacterLookAssets(m);

  clay::RegisterComponent<CharacterEye>(m, "Pantrovia.Character.CharacterEye");
  clay::RegisterComponent<CharacterMouth>(m, "Pantrovia.Character.CharacterMouth");
  clay::RegisterComponent<CharacterHair>(m, "Pantrovia.Character.CharacterHair");
  clay::RegisterComponent<CharacterHat>(m, "Pantrovia.Character.CharacterHat");
  clay::RegisterComponent<CharacterCloth>(m, "Pantrovia.Character.CharacterCloth");
  clay::RegisterComponent<CharacterBase>(m, "Pantrovia.Character.CharacterBase");
  clay::RegisterComponent<CharacterAnimator>(m, "Pantrovia.Character.CharacterAnimator");
  clay::RegisterComponent<CharacterControl>(m, "Pantrovia.Character.CharacterControl");
  clay::RegisterComponent<CharacterPosControl>(m, "Pantrovia.Character.CharacterPosControl");
  // The rig's class sits directly in Pantrovia, so its name has no Character segment, unlike the
  // parts above.
  clay::RegisterComponent<TakePictureTool>(m, "Pantrovia.TakePictureTool");
  clay::RegisterComponent<AIShadow>(m, "Pantrovia.AIShadow");
  clay::RegisterComponent<Cook::FinishedDishBase>(m, "Pantrovia.Cook.FinishedDishBase");
}

}  // namespace Pantrovia::Character
