#pragma once
// The dressing of a restaurant interior: the floor and wallpaper the decoration choices show, the objects
// shown or hidden while decorating, ordering and cleaning, the blur mask in front of the room, the
// entrance door (held open at closing and while customers flee a kitchen fire) and the Japanese door
// curtain, the pass bell, the cashier desk and the star medal on display. It has no flow of its own; the
// day, the service floor, the settlement and the decoration editor call it.
#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/flow/tween.h"
#include "engine/graphics/renderers.h"
#include "engine/scene/object.h"
#include "framework/core/singleton/singleton.h"
#include "game/foundation/data/restaurant_type.h"

namespace Pantrovia {

class DecorateSceneManager : public Singleton<DecorateSceneManager> {
 public:
  Pantrovia::RestaurantType RestaurantType = Pantrovia::RestaurantType::西式;
  clay::Ref<clay::Object> WallDragEffect, WallSuccessEffect, FloorDragEffect, FloorSuccessEffect,
      CompleteDecorateEffect;
  clay::Ref<clay::MeshRenderer> FloorMeshrender;
  std::vector<clay::Ref<clay::MeshRenderer>> WallMeshrender;
  clay::Ref<clay::Object> DecorateDecorationObj;
  std::vector<clay::Ref<clay::Object>> DecorateDecorationDesk;
  std::vector<clay::Ref<clay::Object>> TempGameobjsInDecorate;
  std::vector<clay::Ref<clay::Object>> TempGameobjsInOrder;
  clay::Ref<clay::Object> ObjInCooker;
  clay::Ref<clay::Object> BlurryMask;
  std::vector<clay::Ref<clay::Object>> FloorTanObjs;
  std::vector<std::string> FloorTexture2Ds;
  std::vector<std::string> WallTexture2Ds;
  clay::Ref<clay::MeshRenderer> CutFloorMeshrender;
  /// Japanese: the floor's and the carpet's picture per floor choice, and the four wallpaper sets (A, B,
  /// C and the window's) per wall choice.
  std::vector<std::string> FloorTexture2D, FloorCarpetTexture2D;
  std::vector<std::string> WallATexture2D, WallBTexture2D, WallCTexture2D, WallWindowTexture2D;
  clay::Ref<clay::Animator> DoorAnima;
  clay::Ref<clay::Animator> DoorAnimaCurtain;
  clay::Ref<clay::Animator> RingAnima;
  clay::Ref<clay::Animator> CountDeskAnima;
  clay::Ref<clay::Transform> MedalPoint;
  clay::Ref<clay::Object> MedalEffect, MedalMoveEndEffect;

  // ---- run time ----
  bool IsCustomerInDoor = false;
  bool IsFoeceOpen = false;
  int32_t RunCsutomerCount = 0;
  int32_t CurrentCustomerCount = 0;

  void Awake() override;
  void Start() override;

  // ---- phase objects ----
  void OnDecorateSceneHideObj() { SetAll(TempGameobjsInDecorate, false); }
  void OnDecorateSceneShowObj() { SetAll(TempGameobjsInDecorate, true); }
  void OnOrderSceneHideObj() { SetAll(TempGameobjsInOrder, false); }
  void OnOrderSceneShowObj() { SetAll(TempGameobjsInOrder, true); }
  void ShowCookerInDesk() { SetOne(ObjInCooker, true); }
  void HideCookerInDesk() { SetOne(ObjInCooker, false); }
  void OnShowInDecorateDecoration() { SetOne(DecorateDecorationObj, true); }
  void OnHideInDecorateDecoration() { SetOne(DecorateDecorationObj, false); }
  void ShowDecorateDecorationDesk() { SetAll(DecorateDecorationDesk, true); }
  void HideDecorateDecorationDesk() { SetAll(DecorateDecorationDesk, false); }
  void ShowCutFloorMeshrender();
  void HideCutFloorMeshrender();

  // ---- blur mask ----
  void ShowBlurryMask() { SetOne(BlurryMask, true); }
  void HideBlurryMask() { SetOne(BlurryMask, false); }
  void SetBlurrymaskInSendCustomer();
  void ResetBluurMaskAfterSendCustomer();

  // ---- floor and wall ----
  /// "…1" to "…4" pick 0 to 3 by the first digit tested in that order; anything else 4.
  static int OnJudgeWesternFloorIndex(const std::string& name);
  void OnSetFloorSuccess(const std::string& name);
  void SetWesternFloor(const std::string& name);
  void OnSetWallPutSuccess(const std::string& name, bool isReset);
  void SetWesternWall(const std::string& name, bool isReset);
  /// Every wall's papered slot takes the shown picture as the old one, choice `index`'s as the new one
  /// and the sweep `length`; choice `index`'s picture is then the shown one.
  void OnSetWesternWallMeshrender(int index, float length);
  void SetJapaneseFloor(const std::string& name);
  void SetJapaneseWall(const std::string& name, bool isReset);
  /// The same for the Japanese walls' four sets, each on its own slots.
  void OnSetWesternWallMeshrenderJapanese(int index, float length);
  const std::string& CurrentWallTexture() const { return OldTexture2D; }
  /// Japanese: the A, B, C and window pictures shown now; empty before the first wall.
  const std::array<std::string, 4>& CurrentJapaneseWallTextures() const { return _oldWallTexture2D; }

  // ---- decoration editor effects ----
  void ShowDragWallEffect();
  void ShowDragFloorEffect();
  void ShowPutWallSuccessEffect(bool isSuccess);
  void ShowPutFloorSuccessEffect(bool isSuccess);
  void ShowConpleteDecorateEffect();
  void HideConpleteDecorateEffect();
  void HideAllDecorateEffect();

  // ---- door, curtain, bell and cashier ----
  void OpenDoor(bool isAnima = false, std::function<void()> action = {});
  void CloseDoor(bool isAnima = false, std::function<void()> action = {});
  bool IsDoorOpen() const { return _isDoorOpen; }
  void CustomerForceRunCount();
  void OpenDoorCurtain();
  /// Rings the pass bell and runs `action` 0.8 s later, whatever the time scale.
  void SetRingRing(std::function<void()> action);
  void StartSettltmentDesk();

  // ---- medal ----
  void ShowMedal(RestaurantLevel level);
  clay::Object* OnChangeMedal(RestaurantLevel level);
  void ResetMedal();
  void ShowMedalEffect();
  void HideMedalEffect();
  clay::Object* CurrentMedal() const { return _currentMedal.Get(); }

 private:
  /// The patterned materials of the clay-look room, by name: their picture is the chosen pattern.
  /// Gives every material of the floor and the walls that the restaurant's profile names for a look its
  /// picture; false when the room has none of them.
  bool SetLookTexture(const std::vector<std::string>& materials, const std::string& texture);
  /// Gives every slot of `renderer` that uses `material` the texture; false when none does.
  static bool SetPatternTexture(clay::MeshRenderer& renderer, const std::string& material,
                                const std::string& texture);
  static void SetAll(const std::vector<clay::Ref<clay::Object>>& list, bool active);
  static void SetOne(const clay::Ref<clay::Object>& o, bool active);
  clay::Object* MakeMedal(RestaurantLevel level);
  /// The Japanese wallpaper sets: their pictures per choice and, per wall renderer, the slots each
  /// papers.
  struct JapaneseWallSet {
    const std::vector<std::string>* pictures;
    std::vector<int> slots[2];
  };
  std::array<JapaneseWallSet, 4> JapaneseWallSets() const;
  void SetJapaneseWallLength(float length);

  bool _isDoorOpen = false;
  glm::vec3 _oriBlurryMaskPos{0}, _oriBlurryMaskScale{1};
  bool _isBlurryMaskKept = false;
  std::string OldTexture2D;
  std::array<std::string, 4> _oldWallTexture2D;
  bool _isJapanInit = false;
  clay::Tween wallTween;
  clay::Ref<clay::Object> _currentFloorObj;
  clay::Ref<clay::Object> _oldMedal, _currentMedal;
  int _currentLevelIndex = 0;
  bool _isDragWall = false, _isDragFloor = false;
  clay::Tween _t;

 public:
  BOOST_DESCRIBE_CLASS(DecorateSceneManager, (Singleton<DecorateSceneManager>),
                       (RestaurantType, WallDragEffect, WallSuccessEffect, FloorDragEffect,
                        FloorSuccessEffect, CompleteDecorateEffect, FloorMeshrender, WallMeshrender,
                        DecorateDecorationObj, DecorateDecorationDesk, TempGameobjsInDecorate,
                        TempGameobjsInOrder, ObjInCooker, BlurryMask, FloorTanObjs, FloorTexture2Ds,
                        WallTexture2Ds, CutFloorMeshrender, FloorTexture2D, FloorCarpetTexture2D,
                        WallATexture2D, WallBTexture2D, WallCTexture2D, WallWindowTexture2D, DoorAnima,
                        DoorAnimaCurtain, RingAnima, CountDeskAnima, MedalPoint, MedalEffect,
                        MedalMoveEndEffect, IsCustomerInDoor, IsFoeceOpen, RunCsutomerCount,
                        CurrentCustomerCount),
                       (), ())
};

}  // namespace Pantrovia
