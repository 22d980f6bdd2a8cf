#pragma once
// Names the templates a scene's code instantiates by name as it plays (a guest's, chosen when the guest
// comes): a load held behind a loading screen reads them ahead with the scene's own, through the text
// fields of its components, and the component keeps them while it lives, with what their components load
// as they awake (a guest's animator controller and its clips), so a guest who comes long after the scene
// came in is not read from its files in the frame it arrives.
#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace clay {

class Object;

class ReadAhead : public Component {
 public:
  std::vector<std::string> assets;  // template paths, as Resources::Load takes them

  void Awake() override;

 private:
  std::vector<std::shared_ptr<Object>> _kept;
  std::vector<std::shared_ptr<void>> _keptAssets;
};
BOOST_DESCRIBE_STRUCT(ReadAhead, (Component), (assets))

}  // namespace clay
