#pragma once
// The vertical progress bar: a column of four blocks with one marker that slides down. Preparation steps
// on the cutting board use it; it scores the colour under its marker.
#include <boost/describe.hpp>

#include "game/cook/bars/cook_progress_bar_base.h"

namespace Pantrovia::Cook {

class VerticalProgressBar : public CookProgressBarBase {
 public:
  void OnAwake() override;
  void Init(const ProgressBarDataItem& data, CookStepItemBarControl* uiBar, clay::Transform* lookAtCamera,
            glm::vec4 resetColorWeights) override;
  void SetWhiteLines() override;
  float GetScore() const override;

  BOOST_DESCRIBE_CLASS(VerticalProgressBar, (CookProgressBarBase), (), (), ())
};

}  // namespace Pantrovia::Cook
