#pragma once
// The chef editor's editing screen: a menu of four parts (eyes, hair, mouth, skin colour) and a grid of
// every value of the chosen part. A tap on a cell changes the chef at once; the confirm button keeps
// the look, the return button goes back to the selection.
#include <boost/describe.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/flow/owned_callback.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "game/frontend/chef/customization_character.h"

namespace Pantrovia::Customization {

/// The parts the editor changes, in menu order.
enum class CustomizationPart : int32_t {
  眼睛 = 0,
  头发 = 1,
  嘴巴 = 2,
  肤色 = 3
};  // eyes, hair, mouth, skin colour
BOOST_DESCRIBE_ENUM(CustomizationPart, 眼睛, 头发, 嘴巴, 肤色)

/// The member names of a part's values, in member order ("眼睛01" ...).
std::vector<std::string> PartValueNames(CustomizationPart part);
/// The look's current value of a part, by member name.
std::string CurrentValueName(const Data::Character::CharacterData& look, CustomizationPart part);

class CustomizationCharacterUIEditCharacterContentItem : public clay::Component,
                                                         public clay::IPointerClickHandler {
 public:
  clay::Ref<clay::Image> Icon;
  clay::Ref<clay::Object> SelectedObject;
  bool isSeletc = false;
  std::string ItemName;

  /// Shows the value's picture for that sex.
  void Init(Configs::Character::CharacterSex sex, CustomizationPart part, const std::string& name);
  void SelectedStatus();
  void UnselectedStatus();
  void OnPointerClick(clay::PointerEventData& e) override;
  void SetClickCallback(clay::OwnedCallback<CustomizationCharacterUIEditCharacterContentItem*> callback) {
    _clickCallback = std::move(callback);
  }

 private:
  clay::OwnedCallback<CustomizationCharacterUIEditCharacterContentItem*> _clickCallback;

 public:
  BOOST_DESCRIBE_CLASS(CustomizationCharacterUIEditCharacterContentItem, (clay::Component),
                       (Icon, SelectedObject, isSeletc, ItemName), (), ())
};

class CustomizationCharacterUIEditCharacterContent : public clay::Component {
 public:
  using Cell = CustomizationCharacterUIEditCharacterContentItem;

  clay::Ref<clay::Transform> ItemParent;
  /// The first cell; the others are made from it.
  clay::Ref<Cell> ItemTemplate;
  clay::Ref<clay::ScrollRect> ContentScrollRect;

  /// Fills the grid with the part's values, the look's current one first; the same part and sex again
  /// leave it as it is.
  void Init(const Data::Character::CharacterData& look, CustomizationPart part);
  void CreateItems(int count);
  void InitItems();
  void SelectItem(Cell* cell);
  void SetSelectedCallback(clay::OwnedCallback<CustomizationPart, const std::string&> callback) {
    _selectedCallback = std::move(callback);
  }

  const std::vector<clay::Ref<Cell>>& CreatedItems() const { return _createdItems; }
  CustomizationPart Part() const { return _part; }

 private:
  void ShowCurrent(const std::string& current);
  /// Makes the panel as tall as its cells need, at most its height as made.
  void FitToCells();

  std::vector<clay::Ref<Cell>> _createdItems;
  std::optional<std::vector<std::string>> _items;
  CustomizationPart _part = CustomizationPart::眼睛;
  Configs::Character::CharacterSex _sex = Configs::Character::CharacterSex::男;
  clay::OwnedCallback<CustomizationPart, const std::string&> _selectedCallback;
  bool _isFirst = true;
  float _fullHeight = 0, _top = 0;

 public:
  BOOST_DESCRIBE_CLASS(CustomizationCharacterUIEditCharacterContent, (clay::Component),
                       (ItemParent, ItemTemplate, ContentScrollRect), (), ())
};

class CustomizationCharacterUIEditCharacterMenuButton : public clay::Component,
                                                        public clay::IPointerDownHandler,
                                                        public clay::IPointerUpHandler {
 public:
  CustomizationPart Part = CustomizationPart::眼睛;
  clay::Ref<clay::Object> SelectedBackground;
  clay::Ref<clay::Object> UnselectedBackground;
  clay::Ref<clay::Image> IconImage;

  /// Pops up after `delay` seconds with a turn about the horizontal axis.
  void Show(float delay);
  void SelectedStatus();
  void UnselectedStatus();
  void OnPointerDown(clay::PointerEventData& e) override;
  void OnPointerUp(clay::PointerEventData& e) override;
  void SetClickCallback(clay::OwnedCallback<CustomizationCharacterUIEditCharacterMenuButton*> callback) {
    _clickCallback = std::move(callback);
  }

 private:
  void Colorize(float value);
  clay::OwnedCallback<CustomizationCharacterUIEditCharacterMenuButton*> _clickCallback;

 public:
  BOOST_DESCRIBE_CLASS(CustomizationCharacterUIEditCharacterMenuButton, (clay::Component),
                       (Part, SelectedBackground, UnselectedBackground, IconImage), (), ())
};

class CustomizationCharacterUIEditCharacterMenu : public clay::Component {
 public:
  using MenuButton = CustomizationCharacterUIEditCharacterMenuButton;

  /// In display order; the first is selected when the menu opens.
  std::vector<clay::Ref<MenuButton>> Buttons;

  void Start() override;
  void Show();
  void SelectItem(MenuButton* button);
  void SetSelectedCallback(clay::OwnedCallback<CustomizationPart> callback) {
    _selectedCallback = std::move(callback);
  }

 private:
  clay::OwnedCallback<CustomizationPart> _selectedCallback;

 public:
  BOOST_DESCRIBE_CLASS(CustomizationCharacterUIEditCharacterMenu, (clay::Component), (Buttons), (), ())
};

class CustomizationCharacterUIEditCharacter : public clay::Component {
 public:
  clay::Ref<clay::Button> ReturnButton;
  clay::Ref<clay::Button> ConfirmButton;
  /// Dimming layers faded in as the screen opens.
  std::vector<clay::Ref<clay::Image>> Backgrounds;
  clay::Ref<CustomizationCharacterUIEditCharacterMenu> Menu;
  clay::Ref<CustomizationCharacterUIEditCharacterContent> Content;

  void OnEnable() override;
  void OnDisable() override;

  void Init(CustomizationCharacter* character);
  void SelectedMenu(CustomizationPart part);
  void SelectContent(CustomizationPart part, const std::string& name);
  void ReturnButtonOnClick();
  void ConfirmButtonOnClick();
  void SetConfirmCallback(clay::OwnedCallback<> callback) { _confirmCallback = std::move(callback); }
  void SetReturnCallback(clay::OwnedCallback<> callback) { _returnCallback = std::move(callback); }

  CustomizationCharacter* CurrentCharacter() const { return _currentCharacter.Get(); }

 private:
  clay::Ref<CustomizationCharacter> _currentCharacter;
  clay::OwnedCallback<> _confirmCallback, _returnCallback;
  clay::ListenerId _returnListener = 0, _confirmListener = 0;

 public:
  BOOST_DESCRIBE_CLASS(CustomizationCharacterUIEditCharacter, (clay::Component),
                       (ReturnButton, ConfirmButton, Backgrounds, Menu, Content), (), ())
};

}  // namespace Pantrovia::Customization
