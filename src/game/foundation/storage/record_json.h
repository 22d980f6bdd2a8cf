#pragma once
// The JSON text a saved record is stored as: one object per record with one member per described public
// field, in declaration order and named exactly as the field; enumerations as their numbers, texts as
// strings, lists as arrays, nested records as objects. Reading starts from the record's parameterless
// constructor: members in the text overwrite, absent ones keep the constructor's values, unknown ones are
// ignored.
#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/box.h"
#include "engine/reflect/box_convert.h"

namespace Pantrovia::Data::StorageData {

namespace record_json_detail {
/// The record's text from its boxed fields, enumerators written as their numbers.
std::string Write(const clay::Box& fields);
/// The parsed object; throws std::runtime_error naming what is wrong when the text is not one.
clay::Box ParseObject(std::string_view text);
}  // namespace record_json_detail

struct RecordJson {
  template <typename T>
  static std::string Write(const T& record) {
    return record_json_detail::Write(clay::ToBox(record));
  }

  /// A new record read from `text`. Throws std::runtime_error naming the fault when the text is not JSON
  /// or a member does not fit its field.
  template <typename T>
  static std::shared_ptr<T> Read(std::string_view text) {
    clay::Box fields = record_json_detail::ParseObject(text);
    auto record = std::make_shared<T>();
    clay::FromBox(fields, *record);
    return record;
  }
};

}  // namespace Pantrovia::Data::StorageData
