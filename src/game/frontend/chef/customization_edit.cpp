/*
 * Runs the chef editor's editing screen, from part menu to value grid to chef. The screen's Init
 * wires the callbacks and shows the menu, which selects its first button at once. The chosen part
 * goes through SelectedMenu to the grid, which lists that part's values as cells, and a clicked
 * cell sends its name to SelectContent, which sets the value on the current chef. Values travel as
 * enumerator names, so one spelling picks the icon, marks the current cell and finds the value to
 * set.
 */
#include "game/frontend/chef/customization_edit.h"

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <boost/mp11.hpp>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/flow/tween.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/audio/audio_keys.h"
#include "game/foundation/audio/audio_play_manager.h"
#include "game/foundation/loading/resources_loader.h"
#include "game/frontend/chef/customization_camera.h"

namespace Pantrovia::Customization {

using namespace Configs::Character;

namespace {

// Lists the described enumerators by name in their described order, which becomes the order in
// which cells are filled.
template <typename E>
std::vector<std::string> Names() {
  std::vector<std::string> out;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
      [&](auto d) { out.emplace_back(d.name); });
  return out;
}

// A value without a described enumerator gives the fallback passed as second argument.
template <typename E>
std::string NameOf(E value) {
  return boost::describe::enum_to_string(value, "");
}

constexpr float kMenuPop = 0.3f;
// Seconds between one button's start and the next: the third waits 0.2 s and, with a pop of 0.3 s,
// is done at 0.5 s.
constexpr float kMenuStagger = 0.1f;
// Opacity the black backgrounds fade to, from fully clear.
constexpr float kDim = 0.215f;

}  // namespace

// These names must stay convertible by enum_from_string, since SelectContent turns a clicked one
// back into its value. A new part needs a case here, in CurrentValueName, in the cell's Init and
// in SelectContent.
std::vector<std::string> PartValueNames(CustomizationPart part) {
  switch (part) {
    case CustomizationPart::眼睛:
      return Names<CharacterEyeType>();
    case CustomizationPart::头发:
      return Names<CharacterHairType>();
    case CustomizationPart::嘴巴:
      return Names<CharacterMouthType>();
    case CustomizationPart::肤色:
      return Names<CharacterSkinColor>();
  }
  return {};
}

std::string CurrentValueName(const Data::Character::CharacterData& look, CustomizationPart part) {
  switch (part) {
    case CustomizationPart::眼睛:
      return NameOf(look.Eye);
    case CustomizationPart::头发:
      return NameOf(look.Hair);
    case CustomizationPart::嘴巴:
      return NameOf(look.Mouth);
    case CustomizationPart::肤色:
      return NameOf(look.SkinColor);
  }
  return {};
}

// ---- a cell ----

void CustomizationCharacterUIEditCharacterContentItem::Init(CharacterSex sex, CustomizationPart part,
                                                            const std::string& name) {
  // Stored before the icon test, so a cell without an icon can still be matched and clicked.
  ItemName = name;
  if (!Icon) return;
  switch (part) {
    case CustomizationPart::眼睛:
      Icon->sprite = ResourcesLoader::LoadEyeUI(sex, name);
      break;
    case CustomizationPart::头发:
      Icon->sprite = ResourcesLoader::LoadHairUI(sex, name);
      break;
    case CustomizationPart::嘴巴:
      Icon->sprite = ResourcesLoader::LoadMouthUI(sex, name);
      break;
    case CustomizationPart::肤色:
      // Skin swatches are the same for both sexes, unlike the other icons.
      Icon->sprite = ResourcesLoader::LoadSkinColorUI(name);
      break;
  }
  // Icons differ in size, so the image follows its sprite; without a sprite it keeps the size it
  // had.
  if (Icon->sprite) Icon->SetNativeSize();
}

void CustomizationCharacterUIEditCharacterContentItem::SelectedStatus() {
  isSeletc = true;
  if (SelectedObject) SelectedObject->SetActive(true);
}

void CustomizationCharacterUIEditCharacterContentItem::UnselectedStatus() {
  isSeletc = false;
  if (SelectedObject) SelectedObject->SetActive(false);
}

void CustomizationCharacterUIEditCharacterContentItem::OnPointerClick(clay::PointerEventData&) {
  // A click on the chosen cell does nothing, so the chef doesn't repeat its reaction to an
  // unchanged value.
  if (isSeletc) return;
  if (_clickCallback) _clickCallback(this);
}

// ---- the grid ----

void CustomizationCharacterUIEditCharacterContent::Init(const Data::Character::CharacterData& look,
                                                        CustomizationPart part) {
  // The same part and sex again leaves the grid as it stands, selection and scroll included.
  // Pressing the active menu button therefore causes no animation.
  if (_items && part == _part && look.Sex == _sex) return;
  _part = part;
  _sex = look.Sex;
  _items = PartValueNames(part);
  CreateItems(int(_items->size()));
  // Read now and captured by value below, because the refill may run after this call has returned
  // and the look must not be reached through its reference by then.
  std::string current = CurrentValueName(look, part);
  clay::LogInfo("当前选择{}", current);

  clay::Transform& t = GetTransform();
  // Refills the cells while the panel has no width, so the player doesn't see them change, then
  // opens it. Meanwhile the scroll runs from 0, where ShowCurrent puts it, to 1.
  auto widen = [this, current](float duration) {
    ShowCurrent(current);
    if (ContentScrollRect) {
      clay::Ref<clay::ScrollRect> scroll = ContentScrollRect;
      clay::Tween::To<float>(
          this, [scroll] { return scroll ? scroll->NormalizedPosition().y : 0.f; },
          [scroll](float y) {
            if (scroll) scroll->SetNormalizedPosition({scroll->NormalizedPosition().x, y});
          },
          1, 0.2f);
    }
    clay::Tween::ScaleAxis(GetTransform(), 0, 1, duration);
  };
  // The first time there is nothing to close, so the panel opens from zero width in 0.3 s. Later
  // it closes in 0.15 s and opens in 0.15 s, which takes as long in total.
  if (_isFirst) {
    _isFirst = false;
    t.SetLocalScale({0, 1, 1});
    widen(0.3f);
  } else {
    clay::Tween::ScaleAxis(t, 0, 0, 0.15f).SetOwner(this).OnComplete([widen] { widen(0.15f); });
  }
}

void CustomizationCharacterUIEditCharacterContent::ShowCurrent(const std::string& current) {
  // Cells get their names and visibility first, as both the fitting and the search below depend on
  // them.
  InitItems();
  FitToCells();
  for (auto& cell : _createdItems) {
    if (!cell) continue;
    // A hidden spare cell keeps its name from an earlier part, so it must also be active to count
    // as the current one.
    if (cell->ItemName == current && cell->GetObject().ActiveSelf()) {
      cell->SelectedStatus();
      // Changes the place among siblings but not in _createdItems, so name i still belongs to cell
      // i at the next refill.
      cell->GetObject().SetAsFirstSibling();
    } else {
      cell->UnselectedStatus();
    }
  }
  if (ContentScrollRect)
    ContentScrollRect->SetNormalizedPosition({ContentScrollRect->NormalizedPosition().x, 0});
}

void CustomizationCharacterUIEditCharacterContent::FitToCells() {
  auto* panel = dynamic_cast<clay::RectTransform*>(&GetTransform());
  auto* grid = ItemParent ? ItemParent->GetObject().GetComponent<clay::GridLayoutGroup>() : nullptr;
  if (!panel || !grid) return;
  // The panel as made is the tallest it grows; a part with fewer values (five skins) gets a shorter
  // card round its cells rather than a tall one left half empty, and scrolls only past that height.
  // Its top stays put, so the first row does not move from part to part and the confirm button below
  // stays clear of it.
  if (_fullHeight <= 0) {
    _fullHeight = panel->SizeDelta().y;
    // The top edge follows from the pivot: at y = 0 with pivot 0.5 and height 600 it lies at 300.
    _top = panel->AnchoredPosition().y + (1 - panel->Pivot().y) * _fullHeight;
  }
  float margin = 0;
  // A scroll view stretched over the panel and 40 units shorter has a SizeDelta y of -40, which
  // makes a margin of 40.
  if (auto* view = ContentScrollRect ? dynamic_cast<clay::RectTransform*>(&ContentScrollRect->GetTransform())
                                     : nullptr)
    margin = -view->SizeDelta().y;
  glm::vec2 size = panel->SizeDelta();
  size.y = std::min(_fullHeight, grid->PreferredSize(1) + margin);
  panel->SetSizeDelta(size);
  // Solves the top-edge formula for y. With the top at 300, pivot 0.5 and a new height of 400, y
  // becomes 100, and 100 + 200 is 300 again.
  panel->SetAnchoredPosition({panel->AnchoredPosition().x, _top - (1 - panel->Pivot().y) * size.y});
}

// Grows the pool to count and never shrinks it; InitItems hides the surplus. The template itself
// is the first cell, so a count of 5 makes four copies, with names ending in 2 to 5.
void CustomizationCharacterUIEditCharacterContent::CreateItems(int count) {
  auto wire = [this](Cell* cell) {
    cell->SetClickCallback({this, &CustomizationCharacterUIEditCharacterContent::SelectItem});
  };
  if (_createdItems.empty() && ItemTemplate) {
    _createdItems.push_back(ItemTemplate);
    wire(ItemTemplate.Get());
  }
  // Nothing to copy, so the pool stays as it is and the grid shows no new cells.
  if (!ItemTemplate) return;
  clay::Object* parent = ItemParent ? &ItemParent->GetObject() : ItemTemplate->GetObject().Parent();
  while (int(_createdItems.size()) < count) {
    clay::Object* made = clay::Object::Instantiate(ItemTemplate->GetObject(), parent);
    // A name of its own, so that each cell can be found by its path.
    made->SetName(ItemTemplate->GetObject().Name() + std::to_string(_createdItems.size() + 1));
    Cell* cell = made->GetComponent<Cell>();
    wire(cell);
    _createdItems.push_back(cell);
  }
}

void CustomizationCharacterUIEditCharacterContent::InitItems() {
  const auto& names = *_items;
  for (size_t i = 0; i < _createdItems.size(); ++i) {
    Cell* cell = _createdItems[i].Get();
    if (!cell) continue;
    // Cells beyond the number of names are switched off, not destroyed, and serve again for a part
    // with more values.
    if (i < names.size()) {
      cell->Init(_sex, _part, names[i]);
      cell->GetObject().SetActive(true);
    } else {
      cell->GetObject().SetActive(false);
    }
  }
}

// Moves the mark without reordering, so the cells stay where they are under the player's finger.
// The others are cleared first, then the callback carries the choice to the chef.
void CustomizationCharacterUIEditCharacterContent::SelectItem(Cell* cell) {
  for (auto& other : _createdItems)
    if (other && other.Get() != cell) other->UnselectedStatus();
  cell->SelectedStatus();
  if (_selectedCallback) _selectedCallback(_part, cell->ItemName);
}

// ---- a menu button ----

void CustomizationCharacterUIEditCharacterMenuButton::Show(float delay) {
  clay::Transform& t = GetTransform();
  // Shrunk to nothing before it is activated, so a button waiting out its delay isn't seen at full
  // size.
  t.SetLocalScale(glm::vec3(0));
  GetObject().SetActive(true);
  // OutBack overshoots the full size a little before settling on it.
  clay::Tween::Scale(t, 1, kMenuPop).SetEase(clay::Ease::OutBack).SetDelay(delay);
  // A full turn ends at the angle it began with, so the mode must allow the whole 360 degrees; the
  // shortest way would be no turn at all.
  clay::Tween::LocalRotate(t, {360, 0, 0}, kMenuPop, clay::RotateMode::FastBeyond360).SetDelay(delay);
}

void CustomizationCharacterUIEditCharacterMenuButton::Colorize(float value) {
  if (IconImage && IconImage->material) IconImage->material->SetFloat("Colorize", value);
}

void CustomizationCharacterUIEditCharacterMenuButton::SelectedStatus() {
  Colorize(1);
  if (SelectedBackground) SelectedBackground->SetActive(true);
  if (UnselectedBackground) UnselectedBackground->SetActive(false);
}

void CustomizationCharacterUIEditCharacterMenuButton::UnselectedStatus() {
  Colorize(0);
  if (SelectedBackground) SelectedBackground->SetActive(false);
  if (UnselectedBackground) UnselectedBackground->SetActive(true);
}

// Selects on press, not on release; OnPointerUp merely undoes the enlargement.
void CustomizationCharacterUIEditCharacterMenuButton::OnPointerDown(clay::PointerEventData&) {
  clay::Tween::Scale(GetTransform(), 1.2f, 0.1f);
  if (_clickCallback) _clickCallback(this);
}

void CustomizationCharacterUIEditCharacterMenuButton::OnPointerUp(clay::PointerEventData&) {
  clay::Tween::Scale(GetTransform(), 1, 0.1f);
}

// ---- the menu ----

void CustomizationCharacterUIEditCharacterMenu::Start() {
  for (auto& button : Buttons)
    if (button) button->SetClickCallback({this, &CustomizationCharacterUIEditCharacterMenu::SelectItem});
}

void CustomizationCharacterUIEditCharacterMenu::Show() {
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS18001);
  for (size_t i = 0; i < Buttons.size(); ++i) {
    if (!Buttons[i]) continue;
    Buttons[i]->GetObject().SetActive(false);
    Buttons[i]->Show(float(i) * kMenuStagger);
  }
  // Opens the first part without a press. The selected callback has to be set before Show, or the
  // grid would not hear of this choice.
  if (!Buttons.empty() && Buttons.front()) SelectItem(Buttons.front().Get());
}

void CustomizationCharacterUIEditCharacterMenu::SelectItem(MenuButton* button) {
  AudioPlayManager::PlayEffectSound(AudioKeys::Effect::CTXS18002);
  for (auto& b : Buttons)
    if (b && b.Get() != button) b->UnselectedStatus();
  button->SelectedStatus();
  if (_selectedCallback) _selectedCallback(button->Part);
}

// ---- the editing screen ----

void CustomizationCharacterUIEditCharacter::OnEnable() {
  // The returned ids are kept so that OnDisable can remove exactly these listeners; without that,
  // every reopening would add another and one click would run the handler several times.
  if (ReturnButton)
    _returnListener = ReturnButton->onClick.Add(
        clay::Owned(this, &CustomizationCharacterUIEditCharacter::ReturnButtonOnClick));
  if (ConfirmButton)
    _confirmListener = ConfirmButton->onClick.Add(
        clay::Owned(this, &CustomizationCharacterUIEditCharacter::ConfirmButtonOnClick));
}

void CustomizationCharacterUIEditCharacter::OnDisable() {
  if (ReturnButton && _returnListener) ReturnButton->onClick.Remove(_returnListener);
  if (ConfirmButton && _confirmListener) ConfirmButton->onClick.Remove(_confirmListener);
  // Zero stands for no listener, so a second OnDisable removes nothing.
  _returnListener = _confirmListener = 0;
}

// Order matters: the chef and both callbacks must be in place before Menu->Show, which selects the
// first button and so reaches SelectedMenu and the grid within this call.
void CustomizationCharacterUIEditCharacter::Init(CustomizationCharacter* character) {
  _currentCharacter = character;
  if (Menu) Menu->SetSelectedCallback({this, &CustomizationCharacterUIEditCharacter::SelectedMenu});
  if (Content) Content->SetSelectedCallback({this, &CustomizationCharacterUIEditCharacter::SelectContent});
  for (auto& image : Backgrounds) {
    if (!image) continue;
    image->color = {0, 0, 0, 0};
    clay::Tween::Fade(*image, kDim, 0.2f);
  }
  GetObject().SetActive(true);
  if (Menu) Menu->Show();
}

void CustomizationCharacterUIEditCharacter::SelectedMenu(CustomizationPart part) {
  // Passes the chef's present data, so the grid marks the value worn now, including changes made
  // since the screen opened.
  if (Content && _currentCharacter) Content->Init(*_currentCharacter->Data(), part);
}

// Turns the cell's name back into the part's enum and calls the chef's setter, which also plays
// the reaction. A name that matches no enumerator leaves the chef unchanged.
void CustomizationCharacterUIEditCharacter::SelectContent(CustomizationPart part, const std::string& name) {
  if (!_currentCharacter) return;
  CustomizationCharacter& c = *_currentCharacter;
  switch (part) {
    case CustomizationPart::眼睛:
      if (CharacterEyeType v; boost::describe::enum_from_string(name.c_str(), v)) c.SetEye(v);
      break;
    case CustomizationPart::头发:
      if (CharacterHairType v; boost::describe::enum_from_string(name.c_str(), v)) c.SetHair(v);
      break;
    case CustomizationPart::嘴巴:
      if (CharacterMouthType v; boost::describe::enum_from_string(name.c_str(), v)) c.SetMouth(v);
      break;
    case CustomizationPart::肤色:
      // Passing true asks for the reaction, which the skin setter leaves out otherwise.
      if (CharacterSkinColor v; boost::describe::enum_from_string(name.c_str(), v)) c.SetSkinColor(v, true);
      break;
  }
}

void CustomizationCharacterUIEditCharacter::ReturnButtonOnClick() {
  // The screen goes away before the camera glides back; the return callback follows when the glide
  // ends, or at once when there is no camera rig.
  GetObject().SetActive(false);
  auto back = clay::Owned(this, [this] { _returnCallback(); });
  if (auto* camera = CustomizationCharacterCameraManager::Instance())
    camera->ReturnNormal(back);
  else
    back();
}

void CustomizationCharacterUIEditCharacter::ConfirmButtonOnClick() {
  // The screen stays open and the camera stays put; what follows a confirmation is up to the
  // callback.
  if (_confirmCallback) _confirmCallback();
}

}  // namespace Pantrovia::Customization
