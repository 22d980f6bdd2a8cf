#pragma once
// The two handlers the controller chooses besides the game's own: the native exit dialog on domestic
// channels, and a developer warning where an international build supplies no handler of its own.
#include <boost/describe.hpp>

#include "engine/scene/object.h"
#include "product/escape/nilo_escape_module_base.h"

namespace Tovaro::Product {

/// Android, domestic channel: a press opens the phone's exit dialog.
class NiloEscapeAndroid : public NiloEscapeModuleBase {
 public:
  static constexpr const char* kTargetKey = "hubora_selfad_target_and";
  static constexpr const char* kPanelPreferenceKey = "back_panel_and_elect_app_data";

  /// The first frame publishes the container app for the exit dialog in place of the base's Init and
  /// clean-up timer.
  void Start() override;

 protected:
  void OnEscapeClick() override;
};

/// International channel without a game handler: a press shows a warning for three seconds.
class NiloEscapeEmpty : public NiloEscapeModuleBase {
 public:
  static constexpr const char* kWarningName = "[NiloEscapeWarning]";
  static constexpr float kWarningSeconds = 3.0f;
  static constexpr const char* kWarningText =
      "当前谷歌返回功能未实现!\n请参照GoogleChannelBackExample编写对应返回功能!";

  clay::Ref<clay::Object> warningObj;

 protected:
  void OnEscapeClick() override;
};

/// What the exit dialog reads to offer the container app.
struct EscapePanelAppData {
  std::string appKey;
  std::string params;
};
BOOST_DESCRIBE_STRUCT(EscapePanelAppData, (), (appKey, params))

BOOST_DESCRIBE_STRUCT(NiloEscapeAndroid, (NiloEscapeModuleBase), ())
BOOST_DESCRIBE_STRUCT(NiloEscapeEmpty, (NiloEscapeModuleBase), ())

}  // namespace Tovaro::Product
