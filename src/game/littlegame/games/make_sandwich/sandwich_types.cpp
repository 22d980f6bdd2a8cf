/*
 * Registers the sandwich game's two enums, four data structs and nine components with the module
 * it is given, in one pass and each under a full dotted name.
 */
#include "game/littlegame/games/make_sandwich/sandwich_types.h"

#include "engine/scene/component_registry.h"
#include "game/littlegame/games/make_sandwich/sandwich_controls.h"
#include "game/littlegame/games/make_sandwich/sandwich_items.h"
#include "game/littlegame/games/make_sandwich/sandwich_manager.h"

namespace Pantrovia::LittleGame::MakeSandwich {

void RegisterSandwichTypes(clay::ModuleInfo& m) {
  // The prefix is plain text, not derived from the C++ namespace: SandwichItem becomes
  // "Pantrovia.LittleGame.MakeSandwich.SandwichItem". Renaming a class or namespace in code
  // therefore leaves the registered name as it was until the string is changed too.
  const std::string ns = "Pantrovia.LittleGame.MakeSandwich.";
  clay::RegisterEnum<IngredientType>(m, ns + "IngredientType");
  clay::RegisterEnum<DifficaltyLevel>(m, ns + "DifficaltyLevel");
  // The manager's described lists hold the first three of these structs by value.
  clay::Register<Difficalty>(m, ns + "Difficalty");
  clay::Register<DifficaltyRoundPair>(m, ns + "DifficaltyRoundPair");
  clay::Register<DifficaltyRoundPairCount>(m, ns + "DifficaltyRoundPairCount");
  clay::Register<IngredientItemList>(m, ns + "IngredientItemList");
  clay::RegisterComponent<SandwichManager>(m, ns + "SandwichManager");
  clay::RegisterComponent<MakeSandwichControl>(m, ns + "MakeSandwichControl");
  clay::RegisterComponent<ShowSandwichItemControl>(m, ns + "ShowSandwichItemControl");
  clay::RegisterComponent<IngredientOptionsControl>(m, ns + "IngredientOptionsControl");
  clay::RegisterComponent<OptionGridCollider>(m, ns + "OptionGridCollider");
  clay::RegisterComponent<SandwichItem>(m, ns + "SandwichItem");
  clay::RegisterComponent<IngredientItem>(m, ns + "IngredientItem");
  clay::RegisterComponent<IngredientPool>(m, ns + "IngredientPool");
  clay::RegisterComponent<IngredientAppearEffectPool>(m, ns + "IngredientAppearEffectPool");
}

}  // namespace Pantrovia::LittleGame::MakeSandwich
