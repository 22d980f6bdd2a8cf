#include "framework/core/json/kq_json.h"

#include "framework/core/json/kq_json_parser.h"

namespace Tovaro::Orn {

KQJsonPtr KQJson::Deserialize(std::string_view json) {
  if (KQJsonParser::IsBlank(json)) return nullptr;
  return KQJsonParser::Parse(json);
}

clay::Box KQJson::DeserializeWithoutWrapper(std::string_view json) {
  auto tree = Deserialize(json);
  return tree ? tree->Unwrap() : clay::Box();
}

}  // namespace Tovaro::Orn
