#pragma once
// The chef's and the waiters' voice lines, picked by situation, the chef's sex, the restaurant, a star
// level or the guests' reaction, and played once on the voice channel. Each returns the line's length in
// seconds (0 when nothing was picked or nothing plays), so callers can wait for it to end. Tutorial hints
// repeat through CharacterLoopIns until stopped.
#include "game/foundation/audio/character_loop_ins.h"
#include "game/foundation/character/character_sex.h"
#include "game/foundation/data/cooker_level.h"
#include "game/foundation/data/restaurant_type.h"
#include "game/foundation/data/settlement_progress_type.h"
#include "game/frontend/material_guid_step.h"
#include "game/restaurant/customer_reaction.h"

namespace Pantrovia {

using Configs::Character::CharacterSex;

struct CharacterSoundControl {
  /// Seconds between the end of a hint and its next repetition.
  static constexpr float kHintPause = 3;
  /// Where the looping voice controller's template lies among the built-in resources.
  static constexpr const char* kLoopVoiceTemplate = "引导/循环人声控制";

  // By sex alone.
  static float PlayStartSettlement(CharacterSex sex);
  static float PlaySendCustomer(CharacterSex sex);
  static float PlaySendCustomerEnd(CharacterSex sex);
  static float PlaySettlementCustomer(CharacterSex sex, bool isAdd);
  static float PlayRestauranEnd(CharacterSex sex);
  static float PlayAscendStarMaterial(CharacterSex sex);
  static float PlayDecorateGuid(CharacterSex sex);
  static float PlayFoodMenulockClick(CharacterSex sex);
  static float PlayLittlegameGuidClickVoice(CharacterSex sex);
  static float PlayFreeFoodChoice(CharacterSex sex);
  static float PlaClickLockFood(CharacterSex sex);
  static float PlayStartLittlegame(CharacterSex sex);
  static float PlayPayCoinOutNumberInBuyTools(CharacterSex sex);
  static float PlayDragToolInCD(CharacterSex sex);
  static float PlayClickCoinFoodItemInCD(CharacterSex sex);
  static float PlayStarEndAndShowMedal(CharacterSex sex);
  static float PlayStarEndAndChangeScene(CharacterSex sex);

  // By sex and one condition.
  static float PlayComleteDecorate(CharacterSex sex, int decorateScore);
  static float PlaySettelmentReaction(CharacterSex sex, bool isForceEnd);
  static float PlaySettlementEnd(CharacterSex sex, bool isForceEnd);
  static float PlaySettlementDecorate(CharacterSex sex, bool isAdd);
  static float PlaySettlementClean(CharacterSex sex, bool isAdd);
  static float PlayBuyCookerGuid(CharacterSex sex, CookerLevel cookerLevel);
  static float PlayRestVoice(CharacterSex sex, bool isCanAD);
  static float PlayMatOutNumber(CharacterSex sex, bool isOutADCount = false);
  static float PlayStartEnd_OneProgress(CharacterSex sex, SettlementProgressType type);
  static float PlayStarMaterialGuid(CharacterSex sex, MaterialGuidStep step);

  // By restaurant and sex, the star result and paying guests.
  static float PlayOpenRestraurant(RestaurantType restaurantType, CharacterSex sex);
  static float PlayUnlockNewRestaurant(RestaurantType restaurantType, CharacterSex sex);
  static float PlayStartEnd(CharacterSex sex, RestaurantLevel level, bool isAddStar);
  static float PlayPayMoneyReactionVoice(CharacterSex sex, CustomerReaction customerReaction,
                                         int customerCount);

  // The waiter.
  static float PlayWaiterAscendStarOpenRestaurant(RestaurantType restaurantType, RestaurantLevel level,
                                                  bool isStar);
  /// One of three lines at random.
  static float PlayWaiterStarOrder(RestaurantType restaurantType);
  /// One of four lines at random.
  static float PlayWaiterCompleteOrder(RestaurantType restaurantType);
  static float PlayWaiterPushOrder(RestaurantType restaurantType, bool isOverTime = false);
  /// Stops the plain push line (not the overtime one).
  static void StopWaiterPushOrder(RestaurantType restaurantType);
  static float PlayWaiterSorry(RestaurantType restaurantType);

  // Repeated tutorial hints.
  static float PlayFoodMenuGuid(CharacterSex sex, int step);
  static float PlayClickDeskGuid(CharacterSex sex);
  static float PlayClickCookerGuid(CharacterSex sex);
  static float PlayPointGreenGuide1(CharacterSex sex);
  static float PlayPointGreenGuide2(CharacterSex sex);
  static float PlayFlipnGuide(CharacterSex sex);
  static float PlayStirGuide1(CharacterSex sex);
  static float PlayStirGuide2(CharacterSex sex);
  static float PlaySelectNewStepGuide(CharacterSex sex);
  static float PlayGetFireGuide(CharacterSex sex);
  static float PlayGetFireGuide2(CharacterSex sex);
  static float PlayClickOtherStepGuide(CharacterSex sex);
  /// Ends the repetition and fades every voice out.
  static void StopHumanVoiceLoop();

  /// The restaurant's music, looping, while the music before fades out.
  static void PlayRestaurantBGM(RestaurantType restaurantType);

  /// The repeater of the active scene, made from its template when there is none.
  static CharacterLoopIns* LoopIns();
};

}  // namespace Pantrovia
