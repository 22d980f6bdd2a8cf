#pragma once
// Plating: a plate carries faint outlines of foods, a row of options lies on the table before it, and the
// child drags each matching food onto its outline. A full plate is fetched by a hand, which brings the
// next empty one. The display counts the plates against the game's plate sequence, one block of the bar
// a plate. Difficulty comes from the round set of the chef's rank; the options left on the table carry
// over from plate to plate.
#include <boost/describe.hpp>

#include <vector>

#include "engine/anim/animator.h"
#include "engine/graphics/camera.h"
#include "game/littlegame/games/bai_pan/bai_pan_data.h"
#include "game/littlegame/little_game_base.h"

namespace Pantrovia::LittleGame::BaiPan {

class FoodItemControl;

class BaiPanMagager : public LittleGameBase {
 public:
  /// A race is exactly this many plates: one block of the bar each.
  static constexpr int kPlatesARace = 10;
  static constexpr int kRoundSets = 4;
  /// The carrier goes this far along the table and back, in these times, the fetch after a wait.
  static constexpr float kCarrierShift = 1.5f, kFetchSeconds = 0.2f, kFetchDelay = 0.25f, kPutSeconds = 0.25f;
  /// Two players' tables are topped up to at most this many options.
  static constexpr int kTwoPlayerOptions = 10;
  /// The tutorial's one plate.
  static constexpr int kGuideTargets = 2, kGuideOptions = 3;

  std::vector<DifficaltyData> DifficaltySetting;
  std::vector<LevelDifficaltyRoundData> DifficaltyRoundSetting;
  LevelDifficaltyRoundData ArcadeModeDifficaltyRoundSetting;
  clay::Ref<clay::Animator> HandAnim;
  /// The carrier the hand moves in and out.
  clay::Ref<clay::Transform> Plate;
  /// Its children are the plate's outline slots.
  clay::Ref<clay::Transform> PlatePointParent;
  clay::Ref<FoodItemControl> FoodItemContronInstance;
  clay::Ref<clay::Camera> MainCamera;
  clay::Ref<clay::Transform> plate, stayArea, background;
  float CompleteDelay = 0.5f;

  std::optional<std::string> CheckContent() const override;
  void InitPlayerOneCamera() override;
  int GetArcadeRound() override;
  void InitPlayerTwoCamera() override;
  void LittleGameGuide() override;
  void LittleGameNormal() override;
  void CompleteCallback(bool isSuccess) override;

  void InitDifficalty();
  void StarGuid();
  void CompleteGuid();
  void StartPlating();
  void SetRound(const DifficaltyData& data);
  void OnDoneOnePlate();

  /// The round set a rank plays: ranks 1 to 3 the first, 4 to 6 the second, 7 and 8 the third, 9 and 10
  /// the fourth; any other value keeps `current`.
  static int RoundSetOf(int rank, int current);
  /// The arcade round of `plates` finished plates over groups of `counts`.
  static int ArcadeRoundOf(int plates, const std::vector<DifficaltyRoundData>& groups);

  int Score() const { return _currentRoundIndex; }
  const std::vector<Difficalty>& PlateSequence() const { return _currentLevelDifficlaytyDataList; }
  const std::vector<clay::Ref<clay::Transform>>& PlatePoints() const { return _platePoints; }

 protected:
  float PrepareGame() override;
  float ResultDelay() const override { return CompleteDelay; }

 private:
  void PlaceHalf();
  void MoveCarrier(float by, float seconds, float delay, std::function<void()> then);

  std::vector<Difficalty> _currentLevelDifficlaytyDataList;
  std::vector<clay::Ref<clay::Transform>> _platePoints;
  int _difficaltyRoundIndex = 0;
  int _currentRoundIndex = 0;
  /// The carrier is away (after the tutorial's plate was fetched).
  bool _plateAway = false;

 public:
  BOOST_DESCRIBE_CLASS(BaiPanMagager, (LittleGameBase),
                       (DifficaltySetting, DifficaltyRoundSetting, ArcadeModeDifficaltyRoundSetting, HandAnim,
                        Plate, PlatePointParent, FoodItemContronInstance, MainCamera, plate, stayArea,
                        background, CompleteDelay),
                       (), ())
};

}  // namespace Pantrovia::LittleGame::BaiPan
