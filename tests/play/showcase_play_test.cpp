// The showcase played through the driver as a player would: guests walk in and sit, a tap on the yellow
// button found through `targets` makes them cheer, and nothing faults or goes missing on the way.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <filesystem>

#include "driven_scene.h"
#include "driver.h"
#include "engine/anim/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

using nlohmann::json;

namespace {

constexpr const char* kGuests[] = {"Guests/Bear", "Guests/Bunny", "Guests/Pig", "Guests/Frog", "Guests/Cat"};

// Lines of the content-package download queue (its packages may hold nothing in a developer's bake).
bool FromPackageQueue(const std::string& text) {
  for (const char* part : {"Package", "Packgage", "NotFindAssetBundle", "======"})
    if (text.find(part) != std::string::npos) return true;
  return false;
}

class ShowcasePlay : public DrivenScene {
 protected:
  void SetUp() override { Start("showcase/showcase.scene", "showcase"); }
  static clay::Animator& AnimatorOf(const char* path) {
    clay::Object* o = clay::Object::Find(path);
    if (!o || !o->GetComponent<clay::Animator>())
      throw std::runtime_error(std::string("no animator at ") + path);
    return *o->GetComponent<clay::Animator>();
  }
};

TEST_F(ShowcasePlay, GuestsSitDownAndTheButtonMakesThemCheer) {
  // The showcase is no build scene: once a new player's start rests on the welcome scene, it is opened
  // by its name.
  for (int i = 0; i < 1800 && Run("step 1")["scene"] != "欢迎场景";) ++i;
  clay::SceneManager::LoadScene("Showcase");
  for (int i = 0; i < 60 && Run("step 1")["scene"] != "Showcase";) ++i;
  Run("events");  // what the start-up and the welcome scene logged is theirs
  EXPECT_EQ(Run("step 1")["scene"], "Showcase");
  // Everyone has walked in from the door and sat down within twelve seconds.
  Run("step 720");
  for (const char* g : kGuests) {
    EXPECT_TRUE(AnimatorOf(g).GetBool("Seated")) << g << " has not sat down";
    glm::vec3 at = clay::Object::Find(g)->GetTransform().Position();
    EXPECT_GT(at.x, -3) << g << " is still by the door";
  }

  // The button is a touch target in the lower right; a tap on its middle presses it.
  json targets = Run("targets")["targets"];
  json button;
  for (auto& t : targets)
    if (t["path"].get<std::string>().ends_with("Canvas/Cheer")) button = t;
  ASSERT_FALSE(button.is_null()) << "no cheer button among " << targets.dump();
  EXPECT_GT(button["x"].get<double>(), 640) << "the button sits on the right";
  EXPECT_GE(button["w"].get<double>(), 72) << "no button is under 72 canvas units";
  int x = int(button["x"].get<double>() + button["w"].get<double>() / 2);
  int y = int(button["y"].get<double>() + button["h"].get<double>() / 2);
  Run(fmt::format("down 1 {} {}", x, y));
  Run("step 2");
  Run(fmt::format("up 1 {} {}", x, y));
  Run("step 30");

  for (const char* g : kGuests) {
    auto state = AnimatorOf(g).GetCurrentStateInfo();
    EXPECT_TRUE(state.IsTag("Cheer")) << g << " plays " << state.fullPath;
    EXPECT_TRUE(state.IsName("SitCheer")) << g << " cheers from its chair";
  }
  EXPECT_TRUE(AnimatorOf("Chef").GetCurrentStateInfo().IsName("Cheer")) << "the chef cheers on her feet";
  // The arms are up: the right arm has turned well past its rest.
  float lift = clay::Object::Find("Guests/Bear/root/body/armR")->GetTransform().LocalEulerAngles().z;
  EXPECT_GT(lift, 60) << "the bear's arm at " << lift << " degrees";

  // The cheer plays once, and they are back in their chairs.
  Run("step 150");
  for (const char* g : kGuests) {
    EXPECT_FALSE(AnimatorOf(g).GetCurrentStateInfo().IsTag("Cheer")) << g;
  }

  json end = Run("events");
  EXPECT_EQ(end["faults"], 0);
  for (auto& e : end["events"]) {
    EXPECT_NE(e["kind"], "missing") << e.dump();
    EXPECT_NE(e["kind"], "fault") << e.dump();
    // The package queue, started by the welcome scene, goes on logging its own failures meanwhile.
    if (e["kind"] == "log" && !FromPackageQueue(e["text"])) {
      EXPECT_NE(e["level"], "error") << e.dump();
    }
  }
}

}  // namespace
