/*
 * Gives the restaurant tests a clean engine, their own content folder and a small scene, then lets
 * them advance time by hand. SetUp works in a fixed order: global state is reset and types are
 * registered, the content is written, and only then is the scene built from components that refer
 * to it by path. Time passes only through Frames and Seconds, so a test decides exactly when
 * tweens and delays end.
 */
#pragma once
// A dining room built in code: a save of the test's own, a main camera and a UI camera, the coin bar
// with its end point, the payment manager, and on disk the templates a payment uses (a plus label and
// coin groups of 1 to 9 coins with one flying-coin effect), as the bake writes them.
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "../../engine/scene/scene_fixture.h"
#include "../foundation/save_fixture.h"
#include "engine/anim/animator.h"
#include "engine/assets/resources.h"
#include "engine/assets/template_io.h"
#include "engine/base/clock.h"
#include "engine/base/fault.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_types.h"
#include "game/foundation/data/foundation_data_types.h"
#include "game/foundation/rules/restaurant_profile.h"
#include "game/restaurant/customer/customer_floor.h"
#include "game/restaurant/economy/coin_control.h"
#include "game/restaurant/economy/economy_manager.h"
#include "game/restaurant/economy/order_customer_pay_control.h"
#include "game/restaurant/economy/order_pay_money_manager.h"
#include "game/restaurant/folk_types.h"

/// The test coin group template of `count` coins (1, 3, 6 or 9).
inline std::string CoinGroup(int count) { return "金币/金币组" + std::to_string(count); }

// Tests use this class directly or derive from it; a derived SetUp calls this one first, as it
// needs the registered types, the content folder and the bar.
class FolkTest : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    clay::RegisterBuiltinTypes();
    clay::RegisterSceneTypes();
    clay::RegisterUITypes();
    clay::RegisterGraphicsTypes();
    clay::RegisterTemplateLoader();
    clay::RegisterAnimationTypes();
    clay::Engine::Reset();
    clay::Clock::Reset();
    clay::Faults::Reset();
    Pantrovia::RegisterFoundationDataTypes(clay::TypeRegistry::Module("app-main"));
    Pantrovia::RegisterRestaurantFolkTypes(clay::TypeRegistry::Module("app-main"));
    Pantrovia::CustomerFloor::Reset();
    // The folder comes from SaveFixture::SetUp, and the resource root must point into it before
    // anything is loaded by path.
    _root = folder / "content";
    clay::Resources::SetBuiltinRoot(_root);
    WriteContent();

    auto* main = clay::Object::Create("Main Camera")->AddComponent<clay::Camera>();
    main->GetObject().SetTag("MainCamera");
    main->GetObject().GetTransform().SetPosition({0, 3, -6});
    clay::Object* uiCam = clay::Object::Create("UICamera");
    uiCam->GetTransform().SetPosition({0, 0, -10});
    auto* ui = uiCam->AddComponent<clay::Camera>();
    ui->orthographic = true;
    ui->orthographicSize = 384;

    clay::Object* barObject = clay::Object::Create("CoinBar");
    clay::Object* counter = clay::Object::Create("Counter", barObject);
    counter->AddComponent<clay::RectTransform>();
    coins = counter->AddComponent<Pantrovia::EconomyCoinControl>();
    clay::Object* number = clay::Object::Create("Number", counter);
    number->AddComponent<clay::RectTransform>();
    // The number's text is assigned before InitEconomyData at the end of this block, which sets up
    // the bar with a balance of 0.
    coins->PriceText = number->AddComponent<clay::Text>();
    clay::Object* end = clay::Object::Create("End", barObject);
    end->GetTransform().SetPosition({-600, 330, 0});
    bar = barObject->AddComponent<Pantrovia::EconomyManager>();
    bar->CoinEndPoint = &end->GetTransform();
    bar->UICamera = ui;
    bar->InitEconomyData(0, false);

    pay = clay::Object::Create("PayMoney")->AddComponent<Pantrovia::OrderPayMoneyManager>();
    // Must match the path under which WriteContent stores the label.
    pay->payControl = "金币/付钱标签";
    Frames(1);
  }
  void TearDown() override {
    // The scene goes first, while the content its objects came from is still there; the save
    // fixture is torn down last because the content lies inside its folder.
    clay::Engine::Reset();
    Pantrovia::CustomerFloor::Reset();
    Pantrovia::RestaurantProfile::Forget();
    clay::Resources::Reset();
    SaveFixture::TearDown();
  }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) clay::Engine::Tick(1.0 / 60);
  }
  // Rounds to the nearest whole frame of 1/60 s: 0.41 s is 24.6 frames and runs 25, while less
  // than half a frame runs none.
  static void Seconds(float s) { Frames(int(s * 60 + .5f)); }

  // Takes a path relative to the content root, extension included, and creates missing folders.
  // The stream is a temporary, so the file is closed and readable when the call returns.
  void Write(const std::string& path, const std::string& text) {
    auto file = _root / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  // Takes over the object: it is destroyed once written, so the caller must not use it afterwards.
  // The path goes without extension, as it does when loading.
  void WriteObject(const std::string& path, clay::Object* o) {
    Write(path + ".tpl", clay::WriteTemplate(*o));
    clay::Object::Destroy(o);
  }

  void WriteContent() {
    clay::Object* label = clay::Object::Create("Label");
    label->AddComponent<clay::RectTransform>();
    label->AddComponent<clay::Text>();
    label->AddComponent<Pantrovia::OrderPayMoneyControl>();
    // Switched off before writing, so the template stores the label as inactive.
    label->SetActive(false);
    WriteObject("金币/付钱标签", label);
    WriteObject("金币/飞金币", clay::Object::Create("Flying"));
    for (int n : {1, 3, 6, 9}) {
      clay::Object* group = clay::Object::Create("Coins");
      clay::Object* inner = clay::Object::Create("Group", group);
      for (int i = 0; i < n; ++i) clay::Object::Create("Coin", inner);
      auto* c = group->AddComponent<Pantrovia::CoinControl>();
      // The control sits on the outer object and refers to the inner one that holds the coins, so
      // the reference has to survive being written and loaded.
      c->CurrentCoinGroup = inner;
      c->CoinFlyEffects = {"金币/飞金币"};
      WriteObject(CoinGroup(n), group);
    }
    // The stand-up clips a customer's wait before walking out is read from.
    for (auto [name, length] : {std::pair{"客人2女", "1.9"}, {"客人9男", "1.133"}})
      Write(std::string("cast/customers/clips/stand_up/") + name + ".asset",
            std::string(R"({"type": "Clay.AnimationClip", "fields": {"name": "stand_up", "length": )") +
                length + "}}");
    // The two restaurants' profiles: the inn's guests sink into their low seats, some further than others.
    Pantrovia::RestaurantProfile::Forget();
    // Names no seat shift, which makes this the case where a seated customer stays at its height.
    Write("restaurants/western.asset",
          R"({"type": "Pantrovia.RestaurantProfile", "fields": {"Type": "西式"}})");
    // A customer's own shift replaces the general one and is not added to it: 客人7男 sinks by 0.11,
    // not by 0.07 + 0.11 = 0.18.
    Write("restaurants/japanese.asset", R"({"type": "Pantrovia.RestaurantProfile", "fields": {"Type": "日式",
      "SeatShift": [0, -0.07, 0], "CustomerSeatShifts": [{"Customer": "客人7男", "Shift": [0, -0.11, 0.06]}]}})");
    Frames(1);
  }

  // These three point into the scene and do not own anything; they are valid from SetUp until the
  // engine is reset in TearDown.
  Pantrovia::EconomyManager* bar = nullptr;
  Pantrovia::EconomyCoinControl* coins = nullptr;
  Pantrovia::OrderPayMoneyManager* pay = nullptr;

 private:
  std::filesystem::path _root;
};
