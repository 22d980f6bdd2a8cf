/*
 * Assembles the sample dining room: models and pictures become GPU meshes, textures and materials,
 * listed as draw items with a camera and a light. In BuildSampleRoom, lambdas upload a mesh, make
 * a textured material and record an item, each storing its result in the room. Items hold plain
 * pointers to meshes and materials owned by the room's vectors, so the room has to outlive any use
 * of a frame filled from it. Floor and wall shading is written into the vertices before upload,
 * using the same wall and table positions as the placement.
 */
#include "engine/render/sample_room.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sample_models.h"
#include "engine/render/texture.h"

namespace clay::render {

using namespace sample;

namespace {

// World positions of the two walls. Shading and placement both read them, but the planes' centres
// and sizes are written out separately and have to be changed along with them.
constexpr float kLeftWall = -4.3f, kBackWall = 3.0f;

struct TableSpot {
  // World x and z; the vector's y holds z.
  glm::vec2 center;
  bool greenChairs;
};
constexpr TableSpot kTables[] = {{{-1.95f, 0.75f}, true}, {{-0.95f, -3.2f}, false}, {{3.0f, -2.1f}, true}};

// A frame whose columns send a plane's x, normal (y) and z to world axes.
glm::mat4 Orient(glm::vec3 x, glm::vec3 normal, glm::vec3 z, glm::vec3 origin) {
  // x cross normal must equal z, as in both uses below, or the plane would be mirrored and its
  // triangles would wind the other way.
  return glm::mat4(glm::vec4(x, 0), glm::vec4(normal, 0), glm::vec4(z, 0), glm::vec4(origin, 1));
}

// Stands in for the occlusion the bake traces against the placed room: darker along the walls and
// under the tables and counter.
void ShadeFloor(MeshData& floor, const glm::mat4& place) {
  for (size_t i = 0; i < floor.positions.size(); ++i) {
    // Walls, tables and counter are given in world space, so each vertex is placed before it is
    // measured.
    glm::vec3 p = glm::vec3(place * glm::vec4(floor.positions[i], 1));
    float open = 1;
    // The factors multiply, so shade adds up where causes meet: 0.72 along one wall, and 0.72 *
    // 0.72 = 0.52 in the corner, stored as 132.
    open *= 0.72f + 0.28f * glm::smoothstep(0.f, 0.7f, kBackWall - p.z);
    open *= 0.72f + 0.28f * glm::smoothstep(0.f, 0.7f, p.x - kLeftWall);
    for (const auto& t : kTables)
      open *= 0.6f + 0.4f * glm::smoothstep(0.25f, 1.0f, glm::length(glm::vec2(p.x, p.z) - t.center));
    // Distance outside the counter's footprint, negative within it, which smoothstep clamps to the
    // darkest value. The numbers repeat the counter's place (1.35, 1.62) and half its body of 3.1
    // by 0.62, so they must change with it.
    float counter = std::max(std::abs(p.x - 1.35f) - 1.55f, std::abs(p.z - 1.62f) - 0.31f);
    open *= 0.6f + 0.4f * glm::smoothstep(0.f, 0.5f, counter);
    floor.surface[i].x = uint8_t(std::lround(255 * open));
  }
}

// Walls darken towards the floor and into the corner, as the traced occlusion would have them.
void ShadeWall(MeshData& wall, const glm::mat4& place) {
  for (size_t i = 0; i < wall.positions.size(); ++i) {
    glm::vec3 p = glm::vec3(place * glm::vec4(wall.positions[i], 1));
    float corner = std::min(kBackWall - p.z, p.x - kLeftWall);
    // The height factor is 0.8 up to y = 0.9 and reaches 1 at y = 2.6.
    float open = (0.8f + 0.2f * glm::smoothstep(0.9f, 2.6f, p.y)) *
                 (0.75f + 0.25f * glm::smoothstep(0.f, 0.9f, corner));
    wall.surface[i].x = uint8_t(std::lround(255 * open));
  }
}

}  // namespace

// Cameras and items are appended to what the frame holds, but the light replaces the one it had.
void SampleRoom::Fill(Frame& frame) const {
  frame.cameras.push_back(camera);
  frame.light = light;
  frame.items.insert(frame.items.end(), items.begin(), items.end());
}

std::unique_ptr<SampleRoom> BuildSampleRoom() {
  auto room = std::make_unique<SampleRoom>();
  SampleRoom& r = *room;
  auto clay = std::make_shared<Material>(shader::kClayLit, "clay");
  r.materials.push_back(clay);
  // Returns a plain pointer; the shared pointer kept in r.materials owns the material, so the
  // result stays valid while that vector grows.
  auto textured = [&](std::vector<uint8_t> pixels, int size, glm::vec4 scaleOffset, const char* name) {
    auto texture = Texture::FromPixels(pixels, size, size);
    texture->SetName(name);
    r.textures.push_back(texture);
    auto material = std::make_shared<Material>(shader::kClayLit, name);
    material->SetTexture("_MainTex", texture);
    material->SetVector("_MainTex_ST", scaleOffset);
    r.materials.push_back(material);
    return material.get();
  };
  // Records one placement. The triangle count grows with each, so a mesh placed three times counts
  // three times. `moves` marks characters, whose shadows are then not treated as static.
  auto place = [&](const Mesh* mesh, const Material* material, const glm::mat4& world, bool casts = true,
                   bool moves = false) {
    DrawItem item;
    item.staticShadow = !moves;
    item.mesh = mesh;
    item.material = material;
    item.world = world;
    item.castShadows = casts;
    r.items.push_back(item);
    r.triangles += mesh->IndexCount() / 3;
  };
  // The room keeps the mesh and the caller gets a plain pointer, which can be placed as often as
  // needed.
  auto upload = [&](MeshData data) {
    r.meshes.push_back(Mesh::Upload(data));
    return r.meshes.back().get();
  };

  // The shell: floor and papered walls, lit per vertex, so they are finely split.
  glm::mat4 floorPlace = Place({1.2f, 0, -1.2f});
  // Centred on (1.2, -1.2), the plane spans x from -4.3 to 6.7 and z from -5.4 to 3, so two of its
  // edges meet the walls exactly.
  MeshData floor = Plane({11, 8.4f}, 0.15f, PaintOf("FFFFFF", 0.15f));
  ShadeFloor(floor, floorPlace);
  // Both scales are the side length times 0.72, which keeps the tiles square on an oblong floor.
  place(upload(floor), textured(FloorTiles(256), 256, {11 * 0.72f, 8.4f * 0.72f, 0, 0}, "floor"), floorPlace,
        false);
  const Material* paper = textured(Wallpaper(256), 256, {11 * 1.5f, 3 * 1.5f, 0, 0}, "wallpaper");
  // The paper spans y = 0.8 to 3.8, beginning where the panelling's board ends.
  glm::mat4 backPlace = Orient({1, 0, 0}, {0, 0, -1}, {0, 1, 0}, {1.2f, 2.3f, kBackWall});
  MeshData back = Plane({11, 3}, 0.2f, PaintOf("FFFFFF", 0.1f));
  ShadeWall(back, backPlace);
  place(upload(back), paper, backPlace, false);
  // The repeat count is stored in the material, so a wall of another size needs its own.
  const Material* sidePaper =
      textured(Wallpaper(256), 256, {7.2f * 1.5f, 3.4f * 1.5f, 0, 0}, "wallpaper side");
  glm::mat4 sidePlace = Orient({0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {kLeftWall, 2.5f, -0.6f});
  MeshData side = Plane({7.2f, 3.4f}, 0.22f, PaintOf("FFFFFF", 0.1f));
  ShadeWall(side, sidePlace);
  place(upload(side), sidePaper, sidePlace, false);
  const Mesh* backPanels = upload(MakePanelling(12));
  // The half turn brings the panelling's relief, built towards +z, round to face the room.
  place(backPanels, clay.get(), Place({1.7f, 0, kBackWall - 0.04f}, {0, 180, 0}), false);
  const Mesh* sidePanels = upload(MakePanelling(7.2f));
  place(sidePanels, clay.get(), Place({kLeftWall + 0.04f, 0, -0.6f}, {0, -90, 0}), false);

  // Fittings on the walls.
  place(upload(MakeWindow()), clay.get(), Place({-2.3f, 1.0f, kBackWall - 0.02f}));
  place(upload(MakeDoor()), clay.get(), Place({kLeftWall + 0.05f, 0, 0.2f}, {0, -90, 0}));
  place(upload(MakeClock()), clay.get(), Place({-0.84f, 1.8f, kBackWall - 0.02f}, {}, glm::vec3(0.9f)));
  place(upload(MakeAwning()), clay.get(), Place({1.35f, 2.3f, kBackWall - 0.3f}));

  // The counter with the chef behind it.
  place(upload(MakeCounter()), clay.get(), Place({1.35f, 0, 1.62f}));
  // Food is uploaded once and shared between the counter and the tables.
  const Mesh* burger = upload(MakeBurgerPlate());
  const Mesh* drink = upload(MakeDrink());
  const Mesh* tomato = upload(MakeTomatoPlate());
  place(burger, clay.get(), Place({1.82f, 0.8f, 1.45f}, {0, 20, 0}));
  place(drink, clay.get(), Place({0.72f, 0.8f, 1.4f}));
  place(tomato, clay.get(), Place({0.2f, 0.8f, 1.5f}, {0, -30, 0}));
  Character chef{PaintOf("FFD2AE"), PaintOf("FFFAF2"), PaintOf("3F6FB8"), PaintOf("8A4A2A", 0.4f)};
  chef.hair = PaintOf("8A4A2A", 0.35f);
  chef.chefHat = true;
  // Raised by 0.42 so that he stands well above the counter top at 0.8, which hides his feet from
  // the camera.
  place(upload(MakeCharacter(chef)), clay.get(), Place({1.2f, 0.42f, 2.3f}, {0, -14, 0}, glm::vec3(1.05f)),
        true, true);

  // Tables, chairs and guests.
  const Mesh* tableBase = upload(MakeTableBase());
  const Mesh* cloth = upload(MakeTableCloth());
  // Set up without `textured` because the pattern is laid out by planar vectors, 3 in the x slot
  // for U and 3 in the z slot for V, instead of a scale and offset.
  auto* gingham = r.materials.emplace_back(std::make_shared<Material>(shader::kClayLit, "gingham")).get();
  auto ginghamTexture = Texture::FromPixels(Gingham(64), 64, 64);
  r.textures.push_back(ginghamTexture);
  gingham->SetTexture("_MainTex", ginghamTexture);
  gingham->SetVector("_PlanarU", {3, 0, 0, 0});
  gingham->SetVector("_PlanarV", {0, 0, 3, 0});
  const Mesh* greenChair = upload(MakeChair(PaintOf("7CD058", 0.2f)));
  const Mesh* blueChair = upload(MakeChair(PaintOf("48B4EC", 0.2f)));
  // Fields go in order: skin, body, legs, shoes, ears, arm angle, seated. Guests are handed out
  // two to a table, so the list must hold two for each entry of kTables; at() throws if it runs
  // short.
  std::vector<Character> guests = {
      {PaintOf("B0703C"), PaintOf("FFC83A"), PaintOf("4A9BE8"), PaintOf("3A2226"), Character::Bear, {}, true},
      {PaintOf("E8DDF8"),
       PaintOf("FF9AA8"),
       PaintOf("FFFAF2"),
       PaintOf("FF9AA8"),
       Character::Bunny,
       {},
       true},
      {PaintOf("FFB0B8"), PaintOf("6CC644"), PaintOf("F2604C"), PaintOf("3A2226"), Character::Pig, {}, true},
      {PaintOf("6CC644"), PaintOf("FFFAF2"), PaintOf("4A9BE8"), PaintOf("3A2226"), Character::None, {}, true},
      {PaintOf("FF9A3C"), PaintOf("F0483E"), PaintOf("FFFAF2"), PaintOf("3A2226"), Character::Cat, {}, true},
      {PaintOf("8FB8F0"), PaintOf("F2604C"), PaintOf("6CC644"), PaintOf("3A2226"), Character::None, {}, true},
  };
  const float seatAngles[2] = {262, 135};
  int guest = 0;
  for (const auto& t : kTables) {
    glm::vec3 c(t.center.x, 0, t.center.y);
    place(tableBase, clay.get(), Place(c));
    place(cloth, gingham, Place(c));
    for (float a : seatAngles) {
      // Chairs face the table; guests turn part of the way towards the camera.
      glm::vec3 seat = c + 0.95f * glm::vec3(std::sin(glm::radians(a)), 0, -std::cos(glm::radians(a)));
      float facing = 180 - a;
      place(t.greenChairs ? greenChair : blueChair, clay.get(), Place(seat, {0, facing, 0}));
      // remainder picks the shorter way round to yaw 0, which looks along -z. A facing of -82
      // gives 82, so the guest turns by 28.7 to -53.3.
      float towardsCamera = std::remainder(0.f - facing, 360.f);
      float turn = facing + towardsCamera * 0.35f;
      // The lift of 0.21 brings the underside of the body from 0.155 to 0.365, level with the
      // cushion.
      place(upload(MakeCharacter(guests.at(guest++))), clay.get(),
            Place(seat + glm::vec3(0, 0.21f, 0), {-4, turn, 0}), true, true);
    }
    // guest has already moved on by two, so it reads 2, 4 and 6 here: the first and third tables
    // get tomatoes, the second a burger.
    place(guest % 4 == 2 ? tomato : burger, clay.get(),
          Place(c + glm::vec3(0.12f, 0.63f, -0.1f), {0, 20, 0}));
    place(drink, clay.get(), Place(c + glm::vec3(-0.25f, 0.63f, 0.2f)));
  }
  Character waiter{PaintOf("C98A5C"), PaintOf("1F8F96"), PaintOf("39405E"), PaintOf("3A2226"),
                   Character::None};
  waiter.hair = PaintOf("3D2A2A", 0.25f);
  place(upload(MakeCharacter(waiter)), clay.get(), Place({0.35f, 0, -1.0f}, {0, -10, 0}), true, true);
  const Mesh* plant = upload(MakePlant());
  place(plant, clay.get(), Place({3.75f, 0, 2.3f}, {0, 50, 0}, glm::vec3(1.2f)));
  place(plant, clay.get(), Place({-3.85f, 0, -1.8f}, {0, 80, 0}));

  // The eye is about 15 units from its target, so the clip range of 5 to 30 leaves room on both
  // sides of the scene.
  r.camera.cameraToWorld = CameraLookAt({4.3f, 7.2f, -13.0f}, {-0.05f, 0.72f, 0});
  r.camera.fieldOfView = 22;
  r.camera.nearClip = 5;
  r.camera.farClip = 30;
  r.camera.background = {1, 0.9f, 0.8f, 1};
  r.light.direction = glm::normalize(glm::vec3(0.42f, 0.84f, -0.42f));
  r.light.shadowCenter = {0.5f, 0.5f, 0};
  r.light.shadowRadius = 6.6f;
  return room;
}

}  // namespace clay::render
