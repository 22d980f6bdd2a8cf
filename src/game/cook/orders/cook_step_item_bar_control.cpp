/*
 * Draws a step's progress as a row of coloured segments, with one history of segments for each
 * pointer. Init paints the template segment and files its history, UpdateBar stretches the newest
 * segment, and RecountScore adds another when the colour changes. SwitchBar swaps the visible
 * history, and ResetBar goes back to a single segment. _currentColorBars is also an entry of
 * _colorBarsList, so segments added to it stay in that pointer's history.
 */
#include "game/cook/orders/cook_step_item_bar_control.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace Pantrovia::Cook {

void CookStepItemBarControl::Awake() { Hide(); }

void CookStepItemBarControl::Paint(clay::RectTransform& segment, BarBlockColor color) const {
  auto* image = segment.GetObject().GetComponent<clay::Image>();
  if (!image) return;
  if (size_t(color) < ColorSpriteList.size()) image->sprite = ColorSpriteList[size_t(color)];
}

clay::RectTransform* CookStepItemBarControl::NewSegment(BarBlockColor color) {
  clay::Object& original = CurrentBar->GetObject();
  // The copy starts at the width of the segment it replaces. If the colour changes at width 38 and
  // the copy grows to 57, the stretch from 38 to 57 shows the new colour.
  clay::Object* copy = clay::Object::Instantiate(original, original.Parent());
  auto* rect = copy->GetComponent<clay::RectTransform>();
  Paint(*rect, color);
  // Behind the older, shorter segments: only its part beyond them shows.
  copy->SetAsFirstSibling();
  CurrentBar = rect;
  return rect;
}

void CookStepItemBarControl::Init(float, BarBlockColor startColor) {
  _currentColor = startColor;
  if (!CurrentBar) return;
  Paint(*CurrentBar, startColor);
  if (!GetObject().ActiveInHierarchy()) GetObject().SetActive(true);
  _barParent = CurrentBar->GetObject().Parent() ? &CurrentBar->GetObject().Parent()->GetTransform() : nullptr;
  _currentColorBars->push_back(&CurrentBar->GetObject());
  // Removing the list before adding it keeps it from being filed twice when Init runs again
  // without a reset.
  std::erase(_colorBarsList, _currentColorBars);
  _colorBarsList.push_back(_currentColorBars);
}

void CookStepItemBarControl::UpdateBar(float percent) {
  if (!CurrentBar) return;
  // With the default range 0.5 gives 47.5, and 1.2 is capped to 95. There is no lower cap, so
  // percent has to be 0 or more.
  float width = BarRange.x + std::min(percent, 1.f) * (BarRange.y - BarRange.x);
  CurrentBar->SetSizeDelta({width, CurrentBar->SizeDelta().y});
}

void CookStepItemBarControl::RecountScore(BarBlockColor color) {
  if (color == _currentColor || !CurrentBar) return;
  _currentColor = color;
  clay::RectTransform* segment = NewSegment(color);
  _currentColorBars->push_back(&segment->GetObject());
}

void CookStepItemBarControl::SwitchBar(float, int index, BarBlockColor color) {
  if (!CurrentBar) return;
  for (auto& s : *_currentColorBars)
    if (s) s->SetActive(false);
  // Histories are added one at a time, so a new index has to be the next free one: with one
  // stored, 1 adds the second, while 2 would make at() below throw.
  if (index >= int(_colorBarsList.size())) {
    _currentColor = color;
    clay::RectTransform* segment = NewSegment(color);
    auto list = std::make_shared<std::vector<clay::Ref<clay::Object>>>();
    list->push_back(&segment->GetObject());
    _colorBarsList.push_back(list);
  }
  _currentColorBars = _colorBarsList.at(size_t(std::max(index, 0)));
  for (auto& s : *_currentColorBars)
    if (s) s->SetActive(true);
  // The newest segment is last in its history, and it is the one UpdateBar has to grow.
  if (!_currentColorBars->empty() && _currentColorBars->back())
    CurrentBar = _currentColorBars->back()->GetComponent<clay::RectTransform>();
  RecountScore(color);
}

void CookStepItemBarControl::Show() {
  if (_barShowStateCallback) _barShowStateCallback(true);
  GetObject().SetActive(true);
}

void CookStepItemBarControl::Hide() {
  if (_barShowStateCallback) _barShowStateCallback(false);
  GetObject().SetActive(false);
}

void CookStepItemBarControl::ResetBar() {
  // _barParent is set by Init, so a reset before the first run destroys nothing. The surviving
  // segment serves as the next template.
  if (_barParent && CurrentBar) {
    clay::Object& parent = _barParent->GetObject();
    for (size_t i = 0; i < parent.ChildCount(); ++i)
      if (&parent.Child(i) != &CurrentBar->GetObject()) clay::Object::Destroy(&parent.Child(i));
    CurrentBar->GetObject().SetActive(true);
  }
  if (CurrentBar) CurrentBar->SetSizeDelta({0, CurrentBar->SizeDelta().y});
  _currentColorBars = std::make_shared<std::vector<clay::Ref<clay::Object>>>();
  _colorBarsList.clear();
  Hide();
}

}  // namespace Pantrovia::Cook
