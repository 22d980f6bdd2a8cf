/*
 * Declares a button that holds its own open state and a manager that decides which button is open.
 * A button never opens itself on a click: it reports through its callback, and the manager answers
 * with OnOpenContainer or OnCloseContainer, passing its own two sprites. The links and sprites are
 * described for reflection, while the open state, callback and tween exist only at run time.
 */
#pragma once
// The decoration editor's row of four tabs (floor, wallpaper, table sets, ornaments), each opening its
// catalogue list.
#include <boost/describe.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/flow/owned_callback.h"
#include "engine/flow/tween.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/decorate/decorate_cards.h"
#include "game/decorate/decorate_item.h"
#include "game/decorate/decorate_lists.h"
#include "game/foundation/data/decoration_types.h"

namespace Pantrovia {

class DecorateChoiceButtonControl : public clay::Component,
                                    public clay::IPointerDownHandler,
                                    public clay::IPointerUpHandler,
                                    public clay::IPointerClickHandler {
 public:
  clay::Ref<DecorateScrollUIBase> CurrentUIContainer;
  clay::Ref<clay::Image> CurrentImage;
  clay::Ref<clay::Image> CurrentIconImage;
  // Selects the catalogues, the camera view and the manager's branch for this button. Keep it
  // unique among the manager's buttons, because Tab returns the first match.
  Pantrovia::DecorateType decotateType = Pantrovia::DecorateType::地板;

  void OnOpenContainer(const std::shared_ptr<const clay::Sprite>& sprite);
  void OnCloseContainer(const std::shared_ptr<const clay::Sprite>& sprite);
  // Lasts only until the next open or close, both of which overwrite the flag.
  void SetCanClick(bool can) { _isCanClick = can; }
  // Replaces any earlier callback. While none is set, a click does nothing.
  void SetClickCallback(clay::OwnedCallback<DecorateChoiceButtonControl&> click) {
    _clickCallback = std::move(click);
  }
  bool IsOpen() const { return _isOpenContainer; }

  void OnPointerDown(clay::PointerEventData& e) override;
  void OnPointerUp(clay::PointerEventData& e) override;
  void OnPointerClick(clay::PointerEventData& e) override;

 private:
  bool _isOpenContainer = false;
  bool _isCanClick = true;
  clay::OwnedCallback<DecorateChoiceButtonControl&> _clickCallback;
  // Kept as a member so that a release or a new press can stop the growth still running.
  clay::Tween _scaleTween;

 public:
  BOOST_DESCRIBE_CLASS(DecorateChoiceButtonControl, (clay::Component),
                       (CurrentUIContainer, CurrentImage, CurrentIconImage, decotateType), (), ())
};

class DecorateChoiceButtonManager : public clay::Component {
 public:
  // Entries may be null; the loops over this list test each one before using it.
  std::vector<clay::Ref<DecorateChoiceButtonControl>> ButtonCotrols;
  std::shared_ptr<const clay::Sprite> UnSelectSprite;
  std::shared_ptr<const clay::Sprite> SelectSprite;

  // The four unlock vectors belong to the caller and come back empty, whatever they held before.
  void InitDecotateData(const std::vector<std::shared_ptr<DecorateItemScriptsObject>>& catalogues,
                        const std::string& floor, const std::string& wall, const std::string& chair,
                        std::vector<std::string>& unlockFloors, std::vector<std::string>& unlockWalls,
                        std::vector<std::string>& unlockChairs, std::vector<std::string>& unlockDecorations);
  void OnClickCallback(DecorateChoiceButtonControl& tab);
  /// Reopens the tab the editor was left on.
  void ResetStateInTopLevel();
  /// The ornament card of `type`, made available and used; null when there is none.
  DecorateDecorationScrollItem* InitDecoratetionItemData(Pantrovia::DecorationType type);
  DecorateChoiceButtonControl* Tab(Pantrovia::DecorateType type) const;
  Pantrovia::DecorateType CurrentOpenType() const { return _currentOpenDecorateType; }

 private:
  std::vector<std::shared_ptr<DecorateItemScriptsObject>> _itemScriptsObjects;
  // Starts as floor, matching the tab that InitDecotateData opens, and then follows each switch so
  // that ResetStateInTopLevel can repeat the last one.
  Pantrovia::DecorateType _currentOpenDecorateType = Pantrovia::DecorateType::地板;

 public:
  BOOST_DESCRIBE_CLASS(DecorateChoiceButtonManager, (clay::Component),
                       (ButtonCotrols, UnSelectSprite, SelectSprite), (), ())
};

}  // namespace Pantrovia
