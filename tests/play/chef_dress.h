#pragma once
// What the plays check of a restaurant's cook's dress: every chef in sight wears the restaurant's own in
// place of the rank's, as its profile names it.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/mesh_data.h"
#include "engine/assets/resources.h"
#include "engine/graphics/renderers.h"
#include "engine/scene/object.h"
#include "game/foundation/character/character_control.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/foundation/rules/restaurant_profile.h"

/// Every chef in sight wears the dress of `restaurant`: the profile's hat on its head, the profile's
/// outfit merged into its body.
inline void ExpectChefsInDressOf(Pantrovia::RestaurantType restaurant) {
  const std::string& dress = Pantrovia::RestaurantProfile::Of(restaurant).ChefDress;
  auto chefs = clay::Object::FindObjectsOfType<Pantrovia::Character::CharacterControl>();
  ASSERT_FALSE(chefs.empty()) << "a chef in sight";
  for (auto* chef : chefs) {
    auto hat = Pantrovia::ResourcesLoader::LoadChefDress(dress, chef->Sex, "帽子");
    auto cloth = Pantrovia::ResourcesLoader::LoadChefDress(dress, chef->Sex, "衣服");
    ASSERT_TRUE(hat && cloth) << "the restaurant's dress '" << dress << "' for the chef";
    auto* worn = chef->CreatedHat()
                     ? chef->CreatedHat()->GetObject().GetComponent<clay::SkinnedMeshRenderer>()
                     : nullptr;
    auto* own = hat->GetComponent<clay::SkinnedMeshRenderer>();
    ASSERT_TRUE(worn && own);
    EXPECT_EQ(worn->mesh, own->mesh) << "the chef's hat is the restaurant's";
    auto outfits = cloth->GetComponentsInChildren<clay::SkinnedMeshRenderer>(true);
    ASSERT_FALSE(outfits.empty());
    auto outfit = clay::Resources::Load<clay::MeshData>(outfits[0]->mesh);
    auto* body =
        chef->NewBody ? chef->NewBody->GetObject().GetComponent<clay::SkinnedMeshRenderer>() : nullptr;
    ASSERT_TRUE(outfit && body && body->GetMeshData());
    EXPECT_EQ(body->GetMeshData()->positions.size(), outfit->positions.size())
        << "the chef wears the restaurant's outfit";
  }
}
