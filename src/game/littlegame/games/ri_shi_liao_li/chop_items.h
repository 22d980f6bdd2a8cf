#pragma once
// The board's pieces: a food (ChopFoodItem) and the piece of it the knife cuts (ChopPieceItem), the
// pools of pieces and cut effects, and the target lines (ChopLineControl).
//
// A piece holds one part, its current cut part, carrying the kitchen's mesh cut (ShatterTool). A cut
// splits that part by a plane through the last chop point: the part on the left ("0") stays the current
// part and the slice on the right ("1") is cut off, so the knife always takes the rightmost slice first.
// Which hull the part splits as is its template's: the pork cutlet's keeps its topology.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/littlegame/games/ri_shi_liao_li/ri_shi_liao_li_data.h"

namespace Pantrovia {
class ObjectPosition;
}

namespace Pantrovia::LittleGame::RiShiLiaoLi {

class ChopPieceItem : public clay::Component {
 public:
  FoodType Type = FoodType::寿司;

  /// Cuts the part into `count` slices to be: the `count` chop points, evenly across its top from its
  /// left edge, at its middle's depth.
  std::vector<glm::vec3> SetPieceCount(int count);
  /// One cut at the last chop point (which it then drops); `extraForce` pushes the slice (world).
  void Chop(glm::vec3 extraForce);
  /// A holder for each part, left to right, each at its part's middle: what a plate lays out.
  std::vector<clay::Transform*> GetPieceList();
  const std::vector<glm::vec3>& ChopPoints() const { return _chopPoints; }
  clay::Transform* CurrentCutPart() const { return _currentCutPart.Get(); }
  /// The parts cut off so far, right to left.
  const std::vector<clay::Ref<clay::Transform>>& CutOff() const { return _cutOff; }

 private:
  clay::Ref<clay::Transform> _currentCutPart;
  std::vector<glm::vec3> _chopPoints;
  std::vector<clay::Ref<clay::Transform>> _cutOff;

 public:
  BOOST_DESCRIBE_CLASS(ChopPieceItem, (clay::Component), (Type), (), ())
};

class ChopFoodGenerator;

class ChopFoodItem : public clay::Component {
 public:
  FoodType Type = FoodType::寿司;
  /// The push of a cut-off slice along the board's depth; its sign flips at every cut.
  float ExtraForce = 0.8f;

  /// Takes a piece of this food from `generator`, lays it on the food and makes its chop points.
  void SetPieceCount(int count, ChopFoodGenerator& generator);
  const std::vector<glm::vec3>& GetChopPoints() const { return _chopPoints; }
  /// Slides in from `-direction` to where the food stands, in 0.3 s.
  void MoveIn(glm::vec3 direction, std::function<void()> callback);
  void Chop();
  std::vector<clay::Transform*> GetPieceList();
  ChopPieceItem* Piece() const { return _piece.Get(); }
  int CutsMade() const { return _cutsMade; }

 private:
  clay::Ref<ChopPieceItem> _piece;
  std::vector<glm::vec3> _chopPoints;
  int _cutsMade = 0;

 public:
  BOOST_DESCRIBE_CLASS(ChopFoodItem, (clay::Component), (Type, ExtraForce), (), ())
};

/// The pieces' templates, one for each food. A piece is cut into new parts, so it is never pooled: each
/// food takes a new copy, and its parts go with the plate that carries them off (or with the next food,
/// when the hand carried them off).
class ChopFoodGenerator : public clay::Component {
 public:
  std::vector<clay::Ref<clay::Object>> ChopPieceItemList;

  /// A new piece of that food; null when it has no template.
  ChopPieceItem* GetChopPieceItem(FoodType type);

 public:
  BOOST_DESCRIBE_CLASS(ChopFoodGenerator, (clay::Component), (ChopPieceItemList), (), ())
};

/// The cut effects, their templates named after the foods.
class ChopEffetPool : public clay::Component {
 public:
  std::vector<clay::Ref<clay::Object>> OriEffectList;

  /// The effect of that food at `line` for half a second; a food without one is logged and shows none.
  void ShowEffect(clay::Transform& line, FoodType type);
  void RecycleEffect(clay::Transform& effect);

 private:
  std::vector<clay::Ref<clay::Transform>> _pool;

 public:
  BOOST_DESCRIBE_CLASS(ChopEffetPool, (clay::Component), (OriEffectList), (), ())
};

/// The dashed lines that show where to cut, one at each chop point but the first, revealed from the
/// right in batches as the hand slides back.
class ChopLineControl : public clay::Component {
 public:
  clay::Ref<clay::Object> LineObj;
  clay::Ref<clay::Transform> LineParent;

  void Awake() override;
  /// Lays hidden lines at `poses` from `start` on and gives the lines the pose of the camera that sees
  /// the food: "正交" (the orthogonal one) or "初始" (the main one).
  void SetLine(bool isOrthogonal, const std::vector<glm::vec3>& poses, int start);
  /// Shows the lines from the last one shown down to `showIndex`.
  void ShowLine(int showIndex);
  /// Takes the rightmost line away; null when none is left.
  clay::Transform* ReduceOneLine();
  clay::Transform* GetLine();
  void RecycleLine(clay::Transform& line);

 private:
  clay::Ref<ObjectPosition> _positions;
  std::vector<clay::Ref<clay::Transform>> _pool, _showing;
  int _currentShowLineIndex = -1;

 public:
  BOOST_DESCRIBE_CLASS(ChopLineControl, (clay::Component), (LineObj, LineParent), (), ())
};

}  // namespace Pantrovia::LittleGame::RiShiLiaoLi
