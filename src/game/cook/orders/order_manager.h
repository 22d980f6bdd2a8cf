#pragma once
// A dish's step line: a row of step items, one a step, ending with the finished dish. It keeps its own
// copy of the dish's step tree, lets only the steps whose sub-steps are done be cooked, collects the step
// scores and reports the dish's score as their mean.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/flow/routine.h"
#include "engine/scene/component.h"
#include "game/cook/dish/dish_data.h"
#include "game/cook/orders/assistants.h"
#include "game/cook/orders/cook_step_item.h"
#include "game/foundation/data/content_kinds.h"
#include "game/foundation/data/restaurant_type.h"

namespace Pantrovia::Cook {

class OrderManager : public clay::Component {
 public:
  /// Parent of the step items; its own parent is the line that moves.
  clay::Ref<clay::Transform> StepListParent;
  clay::Ref<clay::Transform> PlusMarkParent;
  /// Templates (asset paths) of a step item, a plus mark and the equals mark.
  std::string CookStepItemOriTemplate;
  std::string PlusMarkTemplate;
  std::string EqualMarkTemplate;
  /// How far the line moves when it opens.
  glm::vec3 StepListOffset{20, 149, 0};
  int StepCount = 0;
  /// The dish has a drink-machine step and the kitchen has a drink machine.
  bool IsCantainDrink = false;

  /// Mask that follows the slip as it flies onto the line, and where the landed slip is parented.
  clay::Ref<clay::Transform> StepMask;
  clay::Ref<clay::Transform> StepFormula;
  /// A step of this line shows a fire hint; the line does not shake meanwhile.
  bool IsStepShowFireHint = false;
  // The assistant's part of the line.
  clay::Ref<clay::Transform> Background;
  clay::Ref<clay::Object> CookByAssistantPanel;
  clay::Ref<ChooseAssistantControl> _chooseAssistantControl;
  clay::Ref<AssistantCookControl> _assistantCookControl;

  void OnDestroy() override;

  void Init(std::shared_ptr<DishData> dish, std::function<void(float)> doneDish,
            std::function<void(clay::Object*)> doneByAssistant,
            std::function<void(CookStepItem*)> selectStep);
  /// Opens the line for cooking at once.
  void ShowStepsToCook();
  /// A step was finished with `score`: the next steps open, and after the last the dish is reported.
  void DoneStep(CookStepItem* item, float score);
  std::vector<CookStepItem*> GetCookableSteps() const;
  void ShakeItems(bool isForceShake);
  void StopShakeItems();
  void SuspendShake() { StopShakeItems(); }
  void GoOnShake() { ShakeItems(false); }
  bool IsShaking() const { return _isShaking; }
  void SetStepFireHintInfo(bool isStepFireHint);
  /// The looping shake of one item, when it is shakable.
  void ShakeItem(int index);
  void ShakeItem(CookStepItem* item);
  void SetStepItemClickable(bool isClickable, CookStepItem* item);
  void SetStepItemClickable(bool isClickable, int index);
  /// Every item, the finished dish's included.
  void SetStepItemClickable(bool canClick);
  /// Every item that is not ready to cook stops (or starts again) taking taps.
  void BlockUsedStepItem();
  void StopBlockUsedStepItem();
  void BlockUsedStepItemExcept(int index);
  glm::vec3 GetStepItemPosition(int index) const;
  clay::Transform* FirstStepItem() const;
  clay::Transform* LastStepItem() const;
  /// The finished-dish item shows the face of the dish's score.
  void ShowDoneDishMark();
  /// Moves the line back out of the way of the finished dish; HideFinishedDishPanel shrinks it away.
  void ShowFinishedDishPanel();
  void HideFinishedDishPanel();

  // ---- the assistant ----
  /// Offers the choice between cooking oneself and the assistant of the restaurant's stars.
  void ShowWithChooseAssistants(int level, std::function<void(bool)> callback);
  void OnChooseCookByAssistant();
  void OnChooseCookBySelf();
  void OnClickAssistantDish();
  AssistantType CurrentAssistantType() const { return _assistantType; }
  bool IsCookByAssistant() const { return _isCookByAssistant; }
  /// The assistant that cooks for a restaurant kind at a star level, as its profile offers them
  /// (`previous` for a kind that offers none).
  static AssistantType AssistantFor(Pantrovia::RestaurantType type, int level, AssistantType previous);
  /// The mean score of the done steps.
  float FinalScore() const { return StepCount > 0 ? _totalScore / float(StepCount) : 0; }
  /// Where the finished dish flies to: the finished-dish item plus (10, -32, 0).
  glm::vec3 FinishedDishPoint() const;
  const std::vector<clay::Ref<CookStepItem>>& Items() const { return _cookStepItemList; }
  const std::shared_ptr<DishData>& Dish() const { return _dish; }

 private:
  void SetStepList();
  /// The items' first states: the ready steps first, then the blocked ones, then the finished dish.
  void InitStepState();
  /// True when the dish is complete.
  bool RefreshSteps();
  bool IsReady(const CookStep* step) const;
  clay::Routine ShakeLoop();

  std::shared_ptr<DishData> _dish;
  std::shared_ptr<CookStepTree> _dishStepTree;
  std::vector<std::shared_ptr<const CookStep>> _cookStepList;
  std::vector<clay::Ref<CookStepItem>> _cookStepItemList;
  std::vector<std::shared_ptr<CookStepTree>> _readyToCookList;
  float _totalScore = 0;
  bool _isShaking = false;
  std::function<void(float)> _doneDishCallback;
  std::function<void(clay::Object*)> _doneByAssistantCallback;
  std::function<void(bool)> _chooseCookWayCallback;
  AssistantType _assistantType = AssistantType::铁板助手;
  bool _isCookByAssistant = false;
  std::function<void(CookStepItem*)> _selectStepCallback;

 public:
  BOOST_DESCRIBE_CLASS(OrderManager, (clay::Component),
                       (StepListParent, PlusMarkParent, CookStepItemOriTemplate, PlusMarkTemplate,
                        EqualMarkTemplate, StepListOffset, StepCount, IsCantainDrink, StepMask, StepFormula,
                        IsStepShowFireHint, Background, CookByAssistantPanel, _chooseAssistantControl,
                        _assistantCookControl),
                       (), ())
};

}  // namespace Pantrovia::Cook
