#pragma once
// The restaurant's cooker drawer as the kitchen drives it: the appliance shop's drawer implements this
// and registers with the kitchen (CookManager::SetCookerDrawer). A kitchen without one (the cook
// challenge, a dish tried on its own) opens no chooser.
#include "game/cook/cook_type.h"

namespace Pantrovia::Cook {

class ICookerDrawer {
 public:
  virtual ~ICookerDrawer() = default;
  /// The drawer takes taps and drags now.
  virtual bool IsWork() const = 0;
  virtual void SetWorkable(bool isWork) = 0;
  /// Opens on the tab of `kind`: `isOpen` also slides the cards out.
  virtual void OpenButtonContainer(Pantrovia::CookerType kind, bool isForceOpen, bool isEnable,
                                   bool isOpen) = 0;
  /// Opens in the choose-a-cooker tutorial's form.
  virtual void OpenCookerContainerInGuid(Pantrovia::CookerType kind) = 0;
  /// Shows the tab bar during the tutorial.
  virtual void ShowContainerInGuid() = 0;
  /// Closes at once; calls the kitchen's OnCloseCookerChooser and EndChooseCooker.
  virtual void ForceQuit() = 0;
  /// Slides the drawer away and back.
  virtual void HideCooker() = 0;
  virtual void ShowCooker() = 0;
};

/// The cooker kind that serves a cook type (cut and drink serve none and map to the pot).
inline Pantrovia::CookerType CookerKindFor(Pantrovia::CookType type) {
  switch (type) {
    case Pantrovia::CookType::铁板:
      return Pantrovia::CookerType::铁板锅;
    case Pantrovia::CookType::油炸:
      return Pantrovia::CookerType::油炸沙漏;
    case Pantrovia::CookType::烤箱:
      return Pantrovia::CookerType::烤箱;
    default:
      return Pantrovia::CookerType::锅;
  }
}

/// The cook type a cooker kind serves.
inline Pantrovia::CookType CookTypeFor(Pantrovia::CookerType kind) {
  switch (kind) {
    case Pantrovia::CookerType::铁板锅:
      return Pantrovia::CookType::铁板;
    case Pantrovia::CookerType::油炸沙漏:
      return Pantrovia::CookType::油炸;
    case Pantrovia::CookerType::烤箱:
      return Pantrovia::CookType::烤箱;
    default:
      return Pantrovia::CookType::煮;
  }
}

}  // namespace Pantrovia::Cook
