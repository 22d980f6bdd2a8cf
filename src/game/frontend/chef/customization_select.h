#pragma once
// The chef selection of the welcome scene: the boy and the girl side by side, greeting the player in a
// loop; a tap picks one, turns it to the front, zooms onto it and opens the editing screen. In the
// chef-change mode the current chef is picked at once and the other is hidden. While the child waits, a
// hand points at one chef and then the other, so the choice is plain without the voice.
#include <boost/describe.hpp>

#include <functional>
#include <vector>

#include "engine/flow/owned_callback.h"
#include "engine/flow/routine.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "game/frontend/chef/customization_character.h"
#include "game/frontend/common/world_anchor.h"

namespace Pantrovia::Customization {

class CustomizationCharacterUISelectCharacterItem : public clay::Component,
                                                    public clay::IPointerClickHandler {
 public:
  clay::Ref<clay::Object> SelectedObject;
  clay::Ref<CustomizationCharacter> Character;
  /// Where the camera zooms to.
  clay::Ref<clay::Transform> LookAtPoint;
  /// The tap area.
  clay::Ref<clay::Object> ClickTriggerObject;

  void OnPointerClick(clay::PointerEventData& e) override;
  /// Highlighted, turning to the front over `duration` seconds.
  void SelectedState(float duration);
  void UnselectedState();
  void Show();
  void Hide();
  void EnableClick();
  void DisableClick();
  void SetSelectCallback(clay::OwnedCallback<CustomizationCharacterUISelectCharacterItem*> callback) {
    _selectCallback = std::move(callback);
  }

 private:
  clay::OwnedCallback<CustomizationCharacterUISelectCharacterItem*> _selectCallback;

 public:
  BOOST_DESCRIBE_CLASS(CustomizationCharacterUISelectCharacterItem, (clay::Component),
                       (SelectedObject, Character, LookAtPoint, ClickTriggerObject), (), ())
};

class CustomizationCharacterUISelectCharacter : public clay::Component {
 public:
  using Item = CustomizationCharacterUISelectCharacterItem;

  clay::Ref<clay::Button> ConfirmButton;
  clay::Ref<clay::Button> ReturnButton;
  /// The two chefs.
  std::vector<clay::Ref<Item>> Items;
  bool isForceInit = false;
  /// A hand pinned to the world that, while nobody taps, points at each chef in turn (may be none).
  clay::Ref<WorldAnchor> Hint;

  void OnEnable() override;
  void OnDisable() override;

  /// Both chefs shown and tappable; in the chef-change mode, the player's chef alone.
  void Init();
  void SelectCharacter(Item* item);
  /// Zooms onto the picked chef, hides the other, then opens the editing screen.
  void ConfirmButtonOnClick();
  /// The chef-change mode: the chef of `sex` is picked without a tap and the editor opens at once.
  void SelectCharacterInMaochoice(Configs::Character::CharacterSex sex);
  void SetConfirmCallback(clay::OwnedCallback<CustomizationCharacter*> callback) {
    _confirmCallback = std::move(callback);
  }

  Item* SelectedItem() const { return _selectedItem.Get(); }

 private:
  clay::Routine SoundLoop();
  void StopSoundLoop();
  clay::Routine HintLoop();
  void StartHint();
  void StopHint();

  clay::Ref<Item> _selectedItem;
  clay::OwnedCallback<CustomizationCharacter*> _confirmCallback;
  clay::ListenerId _confirmListener = 0;

 public:
  BOOST_DESCRIBE_CLASS(CustomizationCharacterUISelectCharacter, (clay::Component),
                       (ConfirmButton, ReturnButton, Items, isForceInit, Hint), (), ())
};

}  // namespace Pantrovia::Customization
