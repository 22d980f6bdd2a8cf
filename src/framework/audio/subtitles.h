#pragma once
// A text line for each sound that starts while the switch "am_display_subtitles" is on: the sound's file
// name is looked up (ignoring case) in the built-in text "audiomaster-subtitles" (a key, a tab and the
// text on each line) and shown on the subtitle canvas as the key, a colon and the text.
#include <boost/describe.hpp>

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/text.h"

namespace Tovaro::Orn {

class ShowSubtitles : public clay::Component {
 public:
  clay::Ref<clay::Text> subtitlesText;
  void Show(const std::string& s);
};
BOOST_DESCRIBE_STRUCT(ShowSubtitles, (clay::Component), (subtitlesText))

class Subtitles : public clay::Component {
 public:
  static constexpr const char* kTable = "audiomaster-subtitles";
  static constexpr const char* kCanvas = "SubtitlesCanvas";
  static constexpr const char* kHelperName = "_Helper";

  /// The cached instance, else one in the loaded scenes, else a new one on "_Helper".
  static Subtitles* Instance();
  void ShowAudioSubtitles(const std::string& key);

  /// Reads the table text; lines without a tab are skipped.
  void LoadTable(const std::string& text);
  const std::map<std::string, std::string>& Table() const { return _keyValuePairs; }

  void Awake() override;
  void OnDestroy() override;

 private:
  std::map<std::string, std::string> _keyValuePairs;
  clay::Ref<ShowSubtitles> _showSubtitles;
  bool _isHasInitial = false;
};
BOOST_DESCRIBE_STRUCT(Subtitles, (clay::Component), ())

}  // namespace Tovaro::Orn
