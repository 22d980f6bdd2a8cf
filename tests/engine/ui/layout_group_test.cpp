/*
 * Checks where row, column and grid layout groups put their children, and how text is measured,
 * aligned and wrapped. The layout tests build boxes under the fixture's canvas, set the group's
 * fields, and read positions back only after Canvas::ForceUpdateCanvases has run the layout.
 * ExpectPlaced does the comparing through PlacedOf, which turns the engine's upward y into a
 * distance down from the parent's top. The text test needs no layout pass and reads the label's
 * own measurements and mesh.
 */
#include "engine/ui/layout_group.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"

using namespace clay;

namespace {

// A child's left edge and top edge measured from its parent's left and top, and its size.
struct Placed {
  float left, top, width, height;
};

// A rect is measured from its own pivot and the local position is where that pivot stands in the
// parent, so their sum gives the child's edges in the parent's space. Y points up, so top is the
// parent's upper edge minus the child's: a 50 high child centred in a 100 high parent gives 50 -
// 25 = 25.
Placed PlacedOf(RectTransform& child) {
  Rect parent = child.ParentRect();
  Rect r = child.GetRect();
  glm::vec2 p(child.LocalPosition());
  return {p.x + r.x - parent.x, parent.y + parent.height - (p.y + r.y + r.height), r.width, r.height};
}

void ExpectPlaced(RectTransform& child, Placed want, const std::string& what) {
  Placed got = PlacedOf(child);
  // The tolerance lets the tables write thirds to three decimals, such as 226.667.
  EXPECT_NEAR(got.left, want.left, 1e-3f) << what << " left";
  EXPECT_NEAR(got.top, want.top, 1e-3f) << what << " top";
  EXPECT_NEAR(got.width, want.width, 1e-3f) << what << " width";
  EXPECT_NEAR(got.height, want.height, 1e-3f) << what << " height";
}

}  // namespace

using LayoutGroupTest = UITest;

// Less padding and two gaps the row has 460 to share, 153.333 a slot. A slot that expands without
// sizing its child only aligns it inside, so LowerRight puts A at 10 + 53.333 = 63.333. Centred,
// the children and gaps take 320 of 480, and half the rest goes on the left: 10 + 80 = 90.
TEST_F(LayoutGroupTest, RowsPlaceAndSizeTheirChildren) {
  struct Case {
    const char* name;
    bool controlWidth, expandWidth, controlHeight, expandHeight;
    TextAnchor alignment;
    bool reverse;
    bool middleFlexible;  // the middle child gives a preferred width of 80 and takes the surplus
    Placed a, b, c;
  };
  // A 500 x 100 row, padding 10 all round, spacing 10; children 100 x 50 unless the row sizes them.
  const Case cases[] = {
      {"moves only",
       false,
       false,
       false,
       false,
       TextAnchor::UpperLeft,
       false,
       false,
       {10, 10, 100, 50},
       {120, 10, 100, 50},
       {230, 10, 100, 50}},
      {"centred",
       false,
       false,
       false,
       false,
       TextAnchor::MiddleCenter,
       false,
       false,
       {90, 25, 100, 50},
       {200, 25, 100, 50},
       {310, 25, 100, 50}},
      {"expanding slots",
       false,
       true,
       false,
       false,
       TextAnchor::LowerRight,
       false,
       false,
       {63.333f, 40, 100, 50},
       {226.667f, 40, 100, 50},
       {390, 40, 100, 50}},
      {"sized to share",
       true,
       true,
       true,
       true,
       TextAnchor::UpperLeft,
       false,
       false,
       {10, 10, 153.333f, 80},
       {173.333f, 10, 153.333f, 80},
       {336.667f, 10, 153.333f, 80}},
      {"flexible middle",
       true,
       false,
       true,
       false,
       TextAnchor::UpperLeft,
       false,
       true,
       {10, 10, 0, 0},
       {20, 10, 460, 0},
       {490, 10, 0, 0}},
      {"reversed",
       false,
       false,
       false,
       false,
       TextAnchor::UpperLeft,
       true,
       false,
       {230, 10, 100, 50},
       {120, 10, 100, 50},
       {10, 10, 100, 50}},
  };
  for (const Case& c : cases) {
    auto* row = Box("Row", canvasObject, {500, 100});
    auto* group = row->GetObject().AddComponent<HorizontalLayoutGroup>();
    group->padding = {10, 10, 10, 10};
    group->spacing = 10;
    group->childControlWidth = c.controlWidth;
    group->childForceExpandWidth = c.expandWidth;
    group->childControlHeight = c.controlHeight;
    group->childForceExpandHeight = c.expandHeight;
    group->childAlignment = c.alignment;
    group->reverseArrangement = c.reverse;
    auto* a = Box("A", &row->GetObject(), {100, 50});
    auto* b = Box("B", &row->GetObject(), {100, 50});
    auto* d = Box("C", &row->GetObject(), {100, 50});
    // A and C have no LayoutElement, so a row that controls width gives them 0, and B grows from
    // 80 to everything but the two gaps: 480 - 20 = 460. Heights fall to 0 as well, since nothing
    // prefers a height and expansion is off.
    if (c.middleFlexible) {
      auto* e = b->GetObject().AddComponent<LayoutElement>();
      e->preferredWidth = 80;
      e->flexibleWidth = 1;
    }
    Canvas::ForceUpdateCanvases();
    ExpectPlaced(*a, c.a, std::string(c.name) + " A");
    ExpectPlaced(*b, c.b, std::string(c.name) + " B");
    ExpectPlaced(*d, c.c, std::string(c.name) + " C");
    Object::Destroy(&row->GetObject());
    Frames(1);
  }
}

TEST_F(LayoutGroupTest, SwitchedOffOrIgnoredChildrenKeepTheirPlace) {
  auto* column = Box("Column", canvasObject, {200, 400});
  auto* group = column->GetObject().AddComponent<VerticalLayoutGroup>();
  group->childForceExpandHeight = false;
  group->spacing = 5;
  auto* first = Box("First", &column->GetObject(), {50, 40});
  auto* loose = Box("Loose", &column->GetObject(), {50, 40}, {70, 0});
  // Ignored children are neither placed nor measured though they stay active, so Second follows
  // First directly at 40 + 5 = 45.
  loose->GetObject().AddComponent<LayoutElement>()->ignoreLayout = true;
  auto* second = Box("Second", &column->GetObject(), {50, 40});
  Box("Gone", &column->GetObject(), {50, 40})->GetObject().SetActive(false);
  Canvas::ForceUpdateCanvases();
  ExpectPlaced(*first, {0, 0, 50, 40}, "first");
  ExpectPlaced(*second, {0, 45, 50, 40}, "second, after the ignored one");
  EXPECT_EQ(loose->AnchoredPosition(), glm::vec2(70, 0));
  // Axis 1 is the height: 40 + 5 + 40, with neither the ignored nor the inactive child counted.
  EXPECT_FLOAT_EQ(group->PreferredSize(1), 85) << "two children and one gap";

  group->SetEnabled(false);
  // Far from the slot at 45, so a layout pass that still ran would show.
  second->SetAnchoredPosition({0, -300});
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(second->AnchoredPosition(), glm::vec2(0, -300)) << "a switched-off group leaves children be";
}

TEST_F(LayoutGroupTest, ListsGrowWithTheirRows) {
  auto* list = Box("List", canvasObject, {300, 10});
  // With the pivot on the top edge, a change of height moves only the bottom edge.
  list->SetPivot({0.5f, 1});
  auto* column = list->GetObject().AddComponent<VerticalLayoutGroup>();
  column->padding = {0, 0, 10, 10};
  column->spacing = 4;
  column->childControlHeight = true;
  column->childForceExpandHeight = false;
  auto* fitter = list->GetObject().AddComponent<ContentSizeFitter>();
  // The fitter takes the height from the group's preferred size, replacing the 10 the list starts
  // with.
  fitter->verticalFit = FitMode::PreferredSize;
  std::vector<RectTransform*> rows;
  for (int i = 0; i < 5; ++i) {
    rows.push_back(Box("Row", &list->GetObject(), {300, 10}));
    rows.back()->GetObject().AddComponent<LayoutElement>()->preferredHeight = 50;
  }
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(list->Size().y, 10 + 5 * 50 + 4 * 4 + 10);
  // Each row steps down by 50 + 4, so the fifth starts at 10 + 216 = 226.
  ExpectPlaced(*rows[4], {0, 10 + 4 * 54, 300, 50}, "last row");
  rows[1]->GetObject().SetActive(false);
  Canvas::ForceUpdateCanvases();
  // One row and one gap go, taking the height from 286 to 232.
  EXPECT_FLOAT_EQ(list->Size().y, 10 + 4 * 50 + 3 * 4 + 10) << "a hidden row gives its space back";
}

// Three cells and two gaps fill the 170 width exactly. Seven cells in threes leave the last line
// partly filled; a lower start corner means the lowest row in use, at top 120, not the foot of the
// 230 high box.
TEST_F(LayoutGroupTest, GridsFillFromTheirStartCorner) {
  struct Case {
    GridCorner corner;
    GridAxis axis;
    GridConstraint constraint;
    int index;
    float left, top;
  };
  // Seven 50 x 50 cells, spacing 10, in a 170 x 230 grid: three columns when flexible.
  const Case cases[] = {
      {GridCorner::UpperLeft, GridAxis::Horizontal, GridConstraint::Flexible, 4, 60, 60},
      {GridCorner::UpperLeft, GridAxis::Horizontal, GridConstraint::Flexible, 6, 0, 120},
      {GridCorner::UpperRight, GridAxis::Horizontal, GridConstraint::FixedColumnCount, 0, 120, 0},
      {GridCorner::UpperLeft, GridAxis::Vertical, GridConstraint::FixedRowCount, 4, 60, 60},
      {GridCorner::LowerLeft, GridAxis::Vertical, GridConstraint::FixedRowCount, 0, 0, 120},
  };
  for (const Case& c : cases) {
    auto* gridBox = Box("Grid", canvasObject, {170, 230});
    auto* grid = gridBox->GetObject().AddComponent<GridLayoutGroup>();
    grid->cellSize = {50, 50};
    grid->spacing = {10, 10};
    grid->startCorner = c.corner;
    grid->startAxis = c.axis;
    grid->constraint = c.constraint;
    grid->constraintCount = 3;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(Box("Cell", &gridBox->GetObject(), {10, 10}));
    Canvas::ForceUpdateCanvases();
    // The cells were made 10 x 10, so this also shows that the grid resizes them to cellSize.
    ExpectPlaced(*cells[c.index], {c.left, c.top, 50, 50}, "cell " + std::to_string(c.index));
    Object::Destroy(&gridBox->GetObject());
    Frames(1);
  }
}

TEST_F(LayoutGroupTest, TextIsMeasuredAlignedAndWrapped) {
  auto* label = Box("Label", canvasObject, {200, 100})->GetObject().AddComponent<Text>();
  label->text = "1280";
  label->fontSize = 16;  // the pixel font: 12 units a character, two pixels a font pixel
  // The last character drops its trailing gap of one font pixel, two units.
  EXPECT_EQ(label->PreferredSize(), glm::vec2(4 * 12 - 2, 14));
  struct Case {
    TextAnchor alignment;
    glm::vec2 min;  // the first glyph's lower left, in the label's own space
  };
  // The label's origin is its centre. Alignment uses the 46 x 14 text size, but a glyph's quad
  // reaches 16 below the top of its line, so LowerRight ends at -52, two units under the label's
  // edge.
  const Case cases[] = {{TextAnchor::UpperLeft, {-100, 50 - 16}},
                        {TextAnchor::MiddleCenter, {-23, 7 - 16}},
                        {TextAnchor::LowerRight, {100 - 46, -50 + 14 - 16}}};
  for (const Case& c : cases) {
    label->alignment = c.alignment;
    UIMesh mesh;
    label->PopulateMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 4u * 4);
    EXPECT_NEAR(mesh.vertices[0].position.x, c.min.x, 1e-3f) << int(c.alignment);
    EXPECT_NEAR(mesh.vertices[0].position.y, c.min.y, 1e-3f) << int(c.alignment);
  }
  label->text = "cook the soup now";  // 17 characters, 204 wide: breaks at a space
  EXPECT_EQ(label->Measure().y, 16 + 14) << "two lines";
  label->outlineWidth = 2;
  UIMesh outlined;
  label->PopulateMesh(outlined);
  // Only the 14 letters make quads; the three spaces add no vertices.
  EXPECT_EQ(outlined.vertices.size(), 14u * 4 * 9) << "eight rim copies under each glyph";
}
