#pragma once
// Wires the chef selection to the editing screen: a picked chef opens the editor, the editor's return
// goes back to the selection, and its confirmation keeps the look as the player's chef and leaves the
// welcome scene once the chef has finished its end reaction.
#include <boost/describe.hpp>

#include "engine/scene/component.h"
#include "game/frontend/chef/customization_edit.h"
#include "game/frontend/chef/customization_select.h"

namespace Pantrovia::Customization {

class CustomizationCharacterUI : public clay::Component {
 public:
  clay::Ref<CustomizationCharacterUISelectCharacter> SelectCharacter;
  clay::Ref<CustomizationCharacterUIEditCharacter> EditCharacter;

  void Start() override;

  void StartSelectCharacter();
  void StartEditeCharacter(CustomizationCharacter* character);
  void EditConfirm();

  CustomizationCharacter* CurrentCharacter() const { return _currentCharacter.Get(); }

 private:
  clay::Ref<CustomizationCharacter> _currentCharacter;

 public:
  BOOST_DESCRIBE_CLASS(CustomizationCharacterUI, (clay::Component), (SelectCharacter, EditCharacter), (), ())
};

}  // namespace Pantrovia::Customization
