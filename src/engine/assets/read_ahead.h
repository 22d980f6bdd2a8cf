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

/// Reads what `tmpl`'s components load by name as they awake (a guest's animator controller, its clips,
/// its meshes), and what those name in turn; the caller keeps what it returns for as long as instances of
/// the template may still come. For templates that code finds at run time (a package's), which a
/// ReadAhead's list cannot name.
std::vector<std::shared_ptr<void>> ReadAheadNamedBy(const Object& tmpl);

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
