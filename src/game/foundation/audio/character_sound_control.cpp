/*
 * Chooses a voice key by sex, restaurant, level or reaction and plays it, returning the line's
 * length in seconds or 0 when there is none. Choosing and playing are kept apart: the For helpers
 * yield a key or null, and Say turns null into silence. One-shot lines go through Say to
 * AudioPlayManager; tutorial hints go through Hint to a shared CharacterLoopIns, which repeats
 * them until StopHumanVoiceLoop is called. The longer series sit in tables indexed by enum value
 * or random number, so their order has to match the values used as index.
 */
#include "game/foundation/audio/character_sound_control.h"

#include <array>

#include "engine/assets/resources.h"
#include "engine/base/random.h"
#include "engine/scene/object.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"

namespace Pantrovia {
namespace {

namespace V = AudioKeys::Voice;

/// A line in its male and female form; null where the table has nothing.
struct Line {
  const char* male;
  const char* female;
};

// Any value other than 男 takes the female line; ForKnownSex is the variant that gives null
// instead.
const char* For(CharacterSex sex, Line line) { return sex == CharacterSex::男 ? line.male : line.female; }
/// For the rows that speak only for the two sexes the game has.
const char* ForKnownSex(CharacterSex sex, Line line) {
  return sex == CharacterSex::男 || sex == CharacterSex::女 ? For(sex, line) : nullptr;
}
// 0 covers both a missing line and a play that was refused, so callers can wait for the returned
// time without telling the two apart.
float Say(const char* key) { return key ? AudioPlayManager::PlayHumanVoiceSound(key, true) : 0.f; }
float Say(CharacterSex sex, Line line) { return Say(For(sex, line)); }

/// A restaurant's line: the Western and the Japanese one; other restaurants have none.
const char* ForRestaurant(RestaurantType type, const char* western, const char* japanese) {
  if (type == RestaurantType::西式) return western;
  if (type == RestaurantType::日式) return japanese;
  return nullptr;
}

float Hint(CharacterSex sex, Line line, bool stopRunningHint) {
  // Ending the running hint comes first, because the stop also silences the voice channel and
  // clears the repetitions under the shared name; done after the start, it would take the new hint
  // with it. Without the flag, an earlier hint keeps repeating beside this one.
  if (stopRunningHint) CharacterSoundControl::StopHumanVoiceLoop();
  const char* key = For(sex, line);
  return key ? CharacterSoundControl::LoopIns()->PlayHumanVoiveLoop(key, CharacterSoundControl::kHintPause)
             : 0.f;
}

// The star result by the level reached: with a star gained, and without.
constexpr std::array<Line, 6> kStarGained = {{{nullptr, nullptr},
                                              {V::v03011, V::v03037},
                                              {V::v03012, V::v03038},
                                              {V::v03013, V::v03039},
                                              {V::v03014, V::v03040},
                                              {V::v03015, V::v03041}}};
// Indexed by level, like the table above: value 2 gives the male line v03017 here and v03012 with
// a star gained. The null rows, the first with a star and the last without, play nothing.
constexpr std::array<Line, 6> kNoStar = {{{V::v03066, V::v03067},
                                          {V::v03016, V::v03042},
                                          {V::v03017, V::v03043},
                                          {V::v03018, V::v03044},
                                          {V::v03019, V::v03045},
                                          {nullptr, nullptr}}};

// Paying guests by reaction: one guest, then several.
struct PayLines {
  Line one;
  Line several;
};
// Rows follow the numeric value of CustomerReaction, so a reordered enum needs reordered rows. The
// third row repeats its lines because the number of guests makes no difference there.
constexpr std::array<PayLines, 3> kPay = {{
    {{V::v03059_1, V::v03071_1}, {V::v03059, V::v03071}},  // 满意
    {{V::v03060, V::v03072}, {V::v03060_1, V::v03072_1}},  // 一般
    {{V::v03062, V::v03074}, {V::v03062, V::v03074}},      // 不满意
}};

// The waiters: Western lines are the v06 series, Japanese the v07 series.
constexpr std::array<const char*, 5> kWesternStarOpen = {V::v06007, V::v06008, V::v06009, V::v06010,
                                                         V::v06011};
// The Western and Japanese tables are read with the same index, so entry n of each has to suit the
// same occasion and the two lengths have to agree.
constexpr std::array<const char*, 5> kJapaneseStarOpen = {V::v07007, V::v07008, V::v07009, V::v07010,
                                                          V::v07011};
constexpr std::array<const char*, 3> kWesternTakeOrder = {V::v06014, V::v06015, V::v06016};
constexpr std::array<const char*, 3> kJapaneseTakeOrder = {V::v07014, V::v07015, V::v07016};
constexpr std::array<const char*, 4> kWesternOrderDone = {V::v06001, V::v06002, V::v06003, V::v06004};
constexpr std::array<const char*, 4> kJapaneseOrderDone = {V::v07001, V::v07002, V::v07003, V::v07004};

clay::Ref<CharacterLoopIns> loopIns;

}  // namespace

float CharacterSoundControl::PlayStartSettlement(CharacterSex sex) {
  return Say(sex, {V::v03007, V::v03033});
}
float CharacterSoundControl::PlaySendCustomer(CharacterSex sex) { return Say(sex, {V::v03106, V::v03107}); }
float CharacterSoundControl::PlaySendCustomerEnd(CharacterSex sex) {
  return Say(sex, {V::v040012, V::v040013});
}
float CharacterSoundControl::PlaySettlementCustomer(CharacterSex sex, bool) {
  return Say(sex, {V::v03024, V::v03050});
}
float CharacterSoundControl::PlayRestauranEnd(CharacterSex sex) { return Say(sex, {V::v03020, V::v03046}); }
float CharacterSoundControl::PlayAscendStarMaterial(CharacterSex sex) {
  return Say(sex, {V::v03021, V::v03047});
}
float CharacterSoundControl::PlayDecorateGuid(CharacterSex sex) { return Say(sex, {V::v01037, V::v01038}); }
float CharacterSoundControl::PlayFoodMenulockClick(CharacterSex sex) {
  return Say(sex, {V::v03111, V::v03112});
}
float CharacterSoundControl::PlayLittlegameGuidClickVoice(CharacterSex sex) {
  return Say(sex, {V::v03103, V::v03105});
}
float CharacterSoundControl::PlayFreeFoodChoice(CharacterSex sex) { return Say(sex, {V::v03056, V::v03058}); }
float CharacterSoundControl::PlaClickLockFood(CharacterSex sex) { return Say(sex, {V::v01002, V::v01020}); }
float CharacterSoundControl::PlayStartLittlegame(CharacterSex sex) {
  return Say(sex, {V::v03079, V::v03088});
}
float CharacterSoundControl::PlayPayCoinOutNumberInBuyTools(CharacterSex sex) {
  return Say(sex, {V::v01001, V::v01019});
}
float CharacterSoundControl::PlayDragToolInCD(CharacterSex sex) { return Say(sex, {V::v03093, V::v03094}); }
float CharacterSoundControl::PlayClickCoinFoodItemInCD(CharacterSex sex) {
  return Say(sex, {V::v03102, V::v03104});
}
// A sex outside the two known values plays nothing here, where For alone would fall back to the
// female line.
float CharacterSoundControl::PlayStarEndAndShowMedal(CharacterSex sex) {
  return Say(ForKnownSex(sex, {V::v03065, V::v03068}));
}
float CharacterSoundControl::PlayStarEndAndChangeScene(CharacterSex sex) {
  return Say(ForKnownSex(sex, {V::v05004, V::v05008}));
}

// The limit is exclusive: a score of 24 still gets v03005 or v03031, and 25 is the first to get
// v03006 or v03032.
float CharacterSoundControl::PlayComleteDecorate(CharacterSex sex, int decorateScore) {
  return decorateScore > 24 ? Say(sex, {V::v03006, V::v03032}) : Say(sex, {V::v03005, V::v03031});
}
float CharacterSoundControl::PlaySettelmentReaction(CharacterSex sex, bool isForceEnd) {
  return isForceEnd ? Say(sex, {V::v03009, V::v03035}) : Say(sex, {V::v03008, V::v03034});
}
float CharacterSoundControl::PlaySettlementEnd(CharacterSex sex, bool isForceEnd) {
  return isForceEnd ? Say(sex, {V::v03010_1, V::v03036_1}) : Say(sex, {V::v03010, V::v03036});
}
float CharacterSoundControl::PlaySettlementDecorate(CharacterSex sex, bool isAdd) {
  return isAdd ? Say(sex, {V::v03022, V::v03048}) : Say(sex, {V::v03023, V::v03049});
}
float CharacterSoundControl::PlaySettlementClean(CharacterSex sex, bool isAdd) {
  return isAdd ? Say(sex, {V::v03025, V::v03051}) : Say(sex, {V::v03026, V::v03052});
}
float CharacterSoundControl::PlayBuyCookerGuid(CharacterSex sex, CookerLevel cookerLevel) {
  return cookerLevel == CookerLevel::A ? Say(sex, {V::v01004_1, V::v01022_1})
                                       : Say(sex, {V::v01004, V::v01022});
}
float CharacterSoundControl::PlayRestVoice(CharacterSex sex, bool isCanAD) {
  return isCanAD ? Say(sex, {V::v01007, V::v01025}) : Say(sex, {V::v01006, V::v01024});
}
float CharacterSoundControl::PlayMatOutNumber(CharacterSex sex, bool isOutADCount) {
  return isOutADCount ? Say(sex, {V::v03115, V::v03116}) : Say(sex, {V::v03117, V::v03118});
}

float CharacterSoundControl::PlayStartEnd_OneProgress(CharacterSex sex, SettlementProgressType type) {
  switch (type) {
    case SettlementProgressType::装饰:
      return Say(sex, {V::v03076, V::v03085});
    case SettlementProgressType::服务客人:
      return Say(sex, {V::v03077, V::v03086});
    case SettlementProgressType::清洁:
      return Say(sex, {V::v03075, V::v03084});
    default:
      return 0;
  }
}

float CharacterSoundControl::PlayStarMaterialGuid(CharacterSex sex, MaterialGuidStep step) {
  switch (step) {
    case MaterialGuidStep::开始建设材料引导:
      return Say(sex, {V::v03021_1, V::v03047_1});
    case MaterialGuidStep::日式第一次材料消耗引导:
    case MaterialGuidStep::日式餐厅解锁引导:
      return Say(sex, {V::v03021_2, V::v03047_2});
    case MaterialGuidStep::日式第一次材料消耗完成:
      return Say(sex, {V::v03021_3, V::v03047_3});
    case MaterialGuidStep::足够解锁日式餐厅:
      return Say(sex, {V::v03021_4, V::v03047_4});
    default:
      return 0;
  }
}

// For picks the sex for both restaurants first, then ForRestaurant keeps one: 日式 with 女 gives
// v03030_1.
float CharacterSoundControl::PlayOpenRestraurant(RestaurantType restaurantType, CharacterSex sex) {
  return Say(ForRestaurant(restaurantType, For(sex, {V::v03003_1, V::v03029_1}),
                           For(sex, {V::v03004_1, V::v03030_1})));
}

float CharacterSoundControl::PlayUnlockNewRestaurant(RestaurantType restaurantType, CharacterSex sex) {
  return Say(ForRestaurant(restaurantType, nullptr, For(sex, {V::v02003, V::v02006})));
}

float CharacterSoundControl::PlayStartEnd(CharacterSex sex, RestaurantLevel level, bool isAddStar) {
  // The cast turns a negative level into a huge index, so the single upper check rejects both
  // ends.
  auto i = size_t(level);
  if (i >= kStarGained.size()) return 0;
  return Say(sex, (isAddStar ? kStarGained : kNoStar)[i]);
}

float CharacterSoundControl::PlayPayMoneyReactionVoice(CharacterSex sex, CustomerReaction customerReaction,
                                                       int customerCount) {
  auto i = size_t(customerReaction);
  if (i >= kPay.size()) return 0;
  // Only a count of exactly 1 takes the single form; 0 would use the other. Reaction value 1 with
  // 3 guests gives v03060_1 for 男.
  return Say(sex, customerCount == 1 ? kPay[i].one : kPay[i].several);
}

float CharacterSoundControl::PlayWaiterAscendStarOpenRestaurant(RestaurantType restaurantType,
                                                                RestaurantLevel level, bool isStar) {
  // Without a star the level is never looked at, so it may hold any value.
  if (!isStar) return Say(ForRestaurant(restaurantType, V::v06013, V::v07013));
  int stars = int(level);
  // Stars run from 1 to 5 while the tables start at 0: level 3 reads index 2, v06009 or v07009.
  // Level 0 has no line and is turned away before the subtraction.
  if (stars < 1 || stars > 5) return 0;
  return Say(ForRestaurant(restaurantType, kWesternStarOpen.at(size_t(stars - 1)),
                           kJapaneseStarOpen.at(size_t(stars - 1))));
}

float CharacterSoundControl::PlayWaiterStarOrder(RestaurantType restaurantType) {
  // The draw has to land on 1 to 3 for the three lines; at() throws for an index past the table. A
  // line added to both tables needs the upper bound raised as well.
  auto i = size_t(clay::Random::Range(1, 4) - 1);
  return Say(ForRestaurant(restaurantType, kWesternTakeOrder.at(i), kJapaneseTakeOrder.at(i)));
}

float CharacterSoundControl::PlayWaiterCompleteOrder(RestaurantType restaurantType) {
  auto i = size_t(clay::Random::Range(1, 5) - 1);
  return Say(ForRestaurant(restaurantType, kWesternOrderDone.at(i), kJapaneseOrderDone.at(i)));
}

float CharacterSoundControl::PlayWaiterPushOrder(RestaurantType restaurantType, bool isOverTime) {
  return isOverTime ? Say(ForRestaurant(restaurantType, V::v06005_1, V::v07005_1))
                    : Say(ForRestaurant(restaurantType, V::v06005, V::v07005));
}

// Stops by key, so another voice playing on the channel is left alone, and a restaurant with no
// line does nothing.
void CharacterSoundControl::StopWaiterPushOrder(RestaurantType restaurantType) {
  if (const char* key = ForRestaurant(restaurantType, V::v06005, V::v07005))
    AudioPlayManager::StopHuamnVoice(key);
}

float CharacterSoundControl::PlayWaiterSorry(RestaurantType restaurantType) {
  return Say(ForRestaurant(restaurantType, V::v06006, V::v07006));
}

// Any step other than 1 and 2 takes the third hint. No step ends an earlier one, so a caller that
// wants a single hint running has to call StopHumanVoiceLoop between them.
float CharacterSoundControl::PlayFoodMenuGuid(CharacterSex sex, int step) {
  if (step == 1) return Hint(sex, {V::v01041, V::v01062}, false);
  if (step == 2) return Hint(sex, {V::v01042, V::v01063}, false);
  return Hint(sex, {V::v01043, V::v01064}, false);
}
float CharacterSoundControl::PlayClickDeskGuid(CharacterSex sex) {
  return Hint(sex, {V::v01045, V::v01066}, false);
}
float CharacterSoundControl::PlayClickCookerGuid(CharacterSex sex) {
  return Hint(sex, {V::v01046, V::v01067}, false);
}
// From here on the hints replace the running one, so the newest instruction repeats alone.
float CharacterSoundControl::PlayPointGreenGuide1(CharacterSex sex) {
  return Hint(sex, {V::v01047, V::v01068}, true);
}
float CharacterSoundControl::PlayPointGreenGuide2(CharacterSex sex) {
  return Hint(sex, {V::v01049, V::v01070}, true);
}
float CharacterSoundControl::PlayFlipnGuide(CharacterSex sex) {
  return Hint(sex, {V::v01057, V::v01078}, true);
}
float CharacterSoundControl::PlayStirGuide1(CharacterSex sex) {
  return Hint(sex, {V::v01051, V::v01072}, true);
}
float CharacterSoundControl::PlayStirGuide2(CharacterSex sex) {
  return Hint(sex, {V::v01052, V::v01073}, true);
}
float CharacterSoundControl::PlaySelectNewStepGuide(CharacterSex sex) {
  return Hint(sex, {V::v01055, V::v01076}, true);
}
float CharacterSoundControl::PlayGetFireGuide(CharacterSex sex) {
  return Hint(sex, {V::v01060, V::v01081}, true);
}
float CharacterSoundControl::PlayGetFireGuide2(CharacterSex sex) {
  return Hint(sex, {V::v03100, V::v03101}, true);
}
float CharacterSoundControl::PlayClickOtherStepGuide(CharacterSex sex) {
  return Hint(sex, {V::v01061, V::v01082}, true);
}

// Ending the repetitions leaves the line now sounding untouched, hence the second call. That call
// stops the voices on the whole channel, not just hints.
void CharacterSoundControl::StopHumanVoiceLoop() {
  LoopIns()->StopHumanVoiveLoop();
  AudioPlayManager::StopHuamnVoice();
}

void CharacterSoundControl::PlayRestaurantBGM(RestaurantType restaurantType) {
  // A restaurant without a track keeps the music it has. The last argument lets the old track go
  // out while the new one starts at once, its fade-in being 0.
  if (const char* key = ForRestaurant(restaurantType, AudioKeys::BGM::CTXSBGM01, AudioKeys::BGM::BGM15))
    AudioPlayManager::PlayBackGround(key, 0, 0.2f, true);
}

CharacterLoopIns* CharacterSoundControl::LoopIns() {
  // One repeater serves all hints, since stopping works per component: repetitions on a second one
  // would not be reached by StopHumanVoiceLoop.
  if (auto* alive = loopIns.Get()) return alive;
  clay::Object* obj = nullptr;
  if (auto tmpl = clay::Resources::Load<clay::Object>(kLoopVoiceTemplate))
    obj = clay::Object::Instantiate(*tmpl);
  // Without its template (reported missing) the repeater still works on a plain object.
  if (!obj) obj = clay::Object::Create("循环人声控制");
  // The template may already carry the component; taking that one avoids a second on the same
  // object.
  loopIns = obj->GetOrAddComponent<CharacterLoopIns>();
  return loopIns.Get();
}

}  // namespace Pantrovia
