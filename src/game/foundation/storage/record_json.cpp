/*
 * Carries records between their boxed form and JSON text, as the part of RecordJson that does not
 * depend on the record's type.
 */
#include "game/foundation/storage/record_json.h"

#include <stdexcept>

#include "engine/assets/template_io.h"

namespace Pantrovia::Data::StorageData::record_json_detail {
namespace {

// Rebuilds the value depth first, so an enumerator nested in a list of records becomes a number
// too: [{kind: enumerator 2}] turns into [{kind: 2}].
clay::Box Numbered(const clay::Box& value) {
  switch (value.kind()) {
    case clay::Box::Kind::Enum:
      return clay::Box(value.AsEnum().value);
    case clay::Box::Kind::List: {
      clay::BoxList items;
      items.reserve(value.AsList().size());
      for (auto& e : value.AsList()) items.push_back(Numbered(e));
      return clay::Box(std::move(items));
    }
    case clay::Box::Kind::Dict: {
      clay::BoxDict members;
      members.reserve(value.AsDict().size());
      for (auto& [k, v] : value.AsDict()) members.emplace_back(k, Numbered(v));
      return clay::Box(std::move(members));
    }
    default:
      return value;
  }
}

}  // namespace

std::string Write(const clay::Box& fields) { return Numbered(fields).ToJson(); }

clay::Box ParseObject(std::string_view text) {
  clay::Box value = clay::ParseJsonToBox(text);
  // A bare number, a list or null is valid JSON but has no named members to fill a record from.
  if (value.kind() != clay::Box::Kind::Dict)
    throw std::runtime_error("the text is JSON but not an object of fields");
  return value;
}

}  // namespace Pantrovia::Data::StorageData::record_json_detail
