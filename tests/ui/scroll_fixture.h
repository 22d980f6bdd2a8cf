#pragma once
// A scroll list on an overlay canvas 1366 x 768 (one canvas unit a pixel): numbered cards of 100 from a
// data source built in code, and the list's controllers as a test asks for them.
#include <memory>
#include <vector>

#include "engine/reflect/registry.h"
#include "engine/ui/ui_fixture.h"
#include "ui/scroll/scroll_panel.h"
#include "ui/scroll/scroll_panel_controllers.h"

using Tovaro::Orn::Lib::ScrollPanel;

/// `length` entries; remembers what each pooled item was last asked to show.
struct NumberCards : Tovaro::Orn::Lib::ScrollDataSourceBase {
  explicit NumberCards(int length) : length(length) {
    card = clay::Object::CreateTemplate("Card");
    card->AddComponent<clay::RectTransform>()->SetSizeDelta({90, 90});
    card->AddComponent<clay::Image>();
    itemSize = 100;
  }
  int DataLength() const override { return length; }
  std::shared_ptr<const clay::Object> ItemTemplate() const override { return card; }
  void SetData(clay::Object&, int) override { ++filled; }
  int length;
  int filled = 0;
  std::shared_ptr<clay::Object> card;
};

class ScrollTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    Tovaro::Orn::Lib::RegisterScrollTypes(clay::TypeRegistry::Module("app-main"));
  }
  struct Config {
    ScrollPanel::ScrollMode mode = ScrollPanel::ScrollMode::Horizontal;
    ScrollPanel::ScrollPivot pivot = ScrollPanel::ScrollPivot::TopOrLeft;
    float viewport = 350;
    int length = 10;
    bool endless = false;
    ScrollPanel::DataArrangeMode arrange = ScrollPanel::DataArrangeMode::Ascend;
  };
  /// The list, started, with the given controllers on its object.
  template <typename... Controllers>
  ScrollPanel* MakePanel(const Config& c) {
    bool across = c.mode == ScrollPanel::ScrollMode::Horizontal;
    auto* rect =
        Picture("Panel", canvasObject, across ? glm::vec2(c.viewport, 100) : glm::vec2(100, c.viewport));
    clay::Object& o = rect->GetObject();
    o.SetActive(false);
    auto* box = Box("Container", &o, {0, 0});
    auto* panel = o.AddComponent<ScrollPanel>();
    panel->container = clay::Ref<clay::RectTransform>(box);
    panel->scrollMode = c.mode;
    panel->scrollPivotMode = c.pivot;
    panel->isInfiniteScroll = c.endless;
    panel->dataArrangeMode = c.arrange;
    source = std::make_shared<NumberCards>(c.length);
    panel->SetDataSource(source);
    (o.AddComponent<Controllers>(), ...);
    o.SetActive(true);
    Frames(1);
    return panel;
  }
  /// The data index each pooled item shows, -1 for a hidden one.
  static std::vector<int> Shown(const ScrollPanel& panel) {
    std::vector<int> out;
    for (const auto& item : panel.Items())
      out.push_back(item->GetObject().ActiveSelf() ? item->DataIndex() : -1);
    return out;
  }
  static void MoveContainer(ScrollPanel& panel, float value) {
    bool across = panel.ScrollModeValue() == ScrollPanel::ScrollMode::Horizontal;
    panel.Container()->SetAnchoredPosition(across ? glm::vec2(value, 0) : glm::vec2(0, value));
    Frames(1);
  }
  std::shared_ptr<NumberCards> source;
};
