#pragma once
// Layout groups place and size their children: in a row, in a column, or on a grid. A disabled group
// leaves its children where they are. Children may carry a LayoutElement to opt out or to give sizes;
// otherwise a child's preferred size is its nested group's, or its picture's when the group controls size.
// The canvas lays out every frame after LateUpdate, parents before children.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <vector>

#include "engine/scene/component.h"

namespace clay {

class Object;
class RectTransform;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
BOOST_DESCRIBE_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                    LowerLeft, LowerCenter, LowerRight)

/// Sizes a child gives its layout group; a negative value means "not given".
class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  /// Shares of the space left over once every child has its preferred size.
  float flexibleWidth = -1, flexibleHeight = -1;
};

BOOST_DESCRIBE_STRUCT(LayoutElement, (Component),
                      (ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth,
                       flexibleHeight))

enum class FitMode { Unconstrained, MinSize, PreferredSize };
BOOST_DESCRIBE_ENUM(FitMode, Unconstrained, MinSize, PreferredSize)

/// Sizes its own rectangle to what its layout group (or picture, or text) asks for: a scroll view's list
/// grows with its rows. It runs before the group lays the children out.
class ContentSizeFitter : public Component {
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void Fit();
};

BOOST_DESCRIBE_STRUCT(ContentSizeFitter, (Component), (horizontalFit, verticalFit))

class LayoutGroup : public Component {
 public:
  /// Left, right, top, bottom.
  glm::vec4 padding{0};
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  /// Places the children now.
  virtual void ApplyLayout() = 0;
  /// The size the group needs along an axis (0 x, 1 y) for its children at their preferred sizes.
  virtual float PreferredSize(int axis) const = 0;

  /// Applies every enabled fitter and group below `root` (itself included), parents first.
  static void LayoutTree(Object& root);

  struct Sizes {
    float min = 0, preferred = 0, flexible = 0;
  };
  /// A child's sizes along an axis; `controlled` reads what the child asks for, otherwise its current size.
  static Sizes SizesOf(RectTransform& child, int axis, bool controlled);

 protected:
  /// Active children that take part, in sibling order.
  std::vector<RectTransform*> Children() const;
  RectTransform& Self() const;
  /// Where a block of `required` size starts along an axis, from the left or top edge, after alignment.
  float StartOffset(int axis, float required) const;
  float Alignment(int axis) const;
  float PaddingAlong(int axis) const { return axis == 0 ? padding.x + padding.y : padding.z + padding.w; }
  /// Sets a child's position (from the left or top edge) and size along one axis; a negative size keeps it.
  static void Place(RectTransform& child, int axis, float position, float size);
};

BOOST_DESCRIBE_STRUCT(LayoutGroup, (Component), (padding, childAlignment))

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  /// Give children the leftover space (when the group controls their size) or spread their slots.
  bool childForceExpandWidth = true, childForceExpandHeight = true;
  /// Set the children's sizes; off, the group only moves them.
  bool childControlWidth = false, childControlHeight = false;
  bool reverseArrangement = false;

 protected:
  void Arrange(int mainAxis);
  float Preferred(int axis, int mainAxis) const;
  bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
  bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
};

BOOST_DESCRIBE_STRUCT(HorizontalOrVerticalLayoutGroup, (LayoutGroup),
                      (spacing, childForceExpandWidth, childForceExpandHeight, childControlWidth,
                       childControlHeight, reverseArrangement))

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void ApplyLayout() override { Arrange(0); }
  float PreferredSize(int axis) const override { return Preferred(axis, 0); }
};
BOOST_DESCRIBE_STRUCT(HorizontalLayoutGroup, (HorizontalOrVerticalLayoutGroup), ())

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void ApplyLayout() override { Arrange(1); }
  float PreferredSize(int axis) const override { return Preferred(axis, 1); }
};
BOOST_DESCRIBE_STRUCT(VerticalLayoutGroup, (HorizontalOrVerticalLayoutGroup), ())

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
BOOST_DESCRIBE_ENUM(GridCorner, UpperLeft, UpperRight, LowerLeft, LowerRight)
enum class GridAxis { Horizontal, Vertical };
BOOST_DESCRIBE_ENUM(GridAxis, Horizontal, Vertical)
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
BOOST_DESCRIBE_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount)

class GridLayoutGroup : public LayoutGroup {
 public:
  glm::vec2 cellSize{100, 100};
  glm::vec2 spacing{0};
  GridCorner startCorner = GridCorner::UpperLeft;
  /// Fill rows first (horizontal) or columns first.
  GridAxis startAxis = GridAxis::Horizontal;
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

  void ApplyLayout() override;
  float PreferredSize(int axis) const override;

 private:
  glm::ivec2 CellCounts(int children) const;
};

BOOST_DESCRIBE_STRUCT(GridLayoutGroup, (LayoutGroup),
                      (cellSize, spacing, startCorner, startAxis, constraint, constraintCount))

}  // namespace clay
