/*
 * Adapts the shared bar to a vertical layout: it turns the inherited blocks and marker to that
 * direction, lets the base take the data before it reads type and time, and scores by the marker's
 * colour.
 */
#include "game/cook/bars/vertical_progress_bar.h"

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"

namespace Pantrovia::Cook {

void VerticalProgressBar::OnAwake() {
  // Blocks and marker must agree on the direction; the marker uses its y instead of its angle
  // because of it.
  if (_colorBlockControl) _colorBlockControl->BarDirection = ProgressBarDirection::竖;
  if (RegularPoinoter) RegularPoinoter->BarDirection = ProgressBarDirection::竖;
}

void VerticalProgressBar::Init(const ProgressBarDataItem& data, CookStepItemBarControl* uiBar,
                               clay::Transform* lookAtCamera, glm::vec4 resetColorWeights) {
  CookProgressBarBase::Init(data, uiBar, lookAtCamera, resetColorWeights);
  if (BarType() == ProgressBarType::简单起锅隐藏) HideDoneButton();
  InitUIBar(TotalTime);
}

void VerticalProgressBar::SetWhiteLines() {
  // An empty entry is skipped but keeps its index, so the other lines still get their own grade
  // values.
  for (size_t i = 0; i < WhiteLineList.size() && i < 3; ++i) {
    clay::Transform* line = WhiteLineList[i].Get();
    if (!line) continue;
    if (auto* rect = line->GetObject().GetComponent<clay::RectTransform>()) {
      rect->SetAnchoredPosition({rect->AnchoredPosition().x, _layout.gradeValues[i]});
    } else {
      glm::vec3 p = line->LocalPosition();
      line->SetLocalPosition({p.x, _layout.gradeValues[i], p.z});
    }
  }
}

float VerticalProgressBar::GetScore() const {
  switch (BarType()) {
    case ProgressBarType::普通:
    case ProgressBarType::简单起锅隐藏:
    case ProgressBarType::搅拌:
      return RegularPoinoter ? GetLevelScore(RegularPoinoter->PointColor()) : 0;
    // Other bar types score 0, as does a missing marker.
    default:
      return 0;
  }
}

}  // namespace Pantrovia::Cook
