#include "framework/core/json/kq_json_serializer.h"

#include <fmt/format.h>

#include <cmath>

#include "framework/core/json/json_text.h"

namespace Tovaro::Orn {
namespace {

/// The writer's number rule: a "." always, before the exponent when there is one.
std::string WithPoint(std::string text) {
  if (text.find('.', 1) != std::string::npos) return text;
  auto e = text.find('E');
  if (e == std::string::npos) return text + ".0";
  return text.insert(e, ".0");
}

}  // namespace

std::string KQJsonSerializer::FormatFloat(float v) {
  // Not-a-number and the infinities have no JSON form; null keeps the text readable.
  if (!std::isfinite(v)) return "null";
  return WithPoint(json_detail::FormatRoundTrip(v));
}

std::string KQJsonSerializer::FormatDouble(double v) {
  if (!std::isfinite(v)) return "null";
  return WithPoint(json_detail::FormatRoundTrip(v));
}

std::string KQJsonSerializer::Serialize(const KQJsonObject* value) {
  std::string out;
  KQJsonSerializer(out).SerializeValue(value);
  return out;
}

void KQJsonSerializer::SerializeValue(const KQJsonObject* value) {
  if (!value) {
    _builder += "null";
    return;
  }
  std::visit(
      [&](auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>)
          _builder += "null";
        else if constexpr (std::is_same_v<V, bool>)
          _builder += v ? "true" : "false";
        else if constexpr (std::is_same_v<V, int64_t>)
          _builder += std::to_string(v);
        else if constexpr (std::is_same_v<V, float>)
          _builder += FormatFloat(v);
        else if constexpr (std::is_same_v<V, double>)
          _builder += FormatDouble(v);
        else if constexpr (std::is_same_v<V, std::string>)
          SerializeString(v);
        else if constexpr (std::is_same_v<V, std::shared_ptr<KQJsonDict>>)
          SerializeObject(*v);
        else
          SerializeArray(*v);
      },
      value->GetRaw());
}

void KQJsonSerializer::SerializeString(std::string_view text) {
  _builder += '"';
  auto unit = [&](char32_t u) { _builder += fmt::format("\\u{:04x}", uint32_t(u)); };
  for (size_t i = 0; i < text.size();) {
    size_t length;
    char32_t c = json_detail::DecodeUtf8(text, i, &length);
    i += length;
    switch (c) {
      case '\b':
        _builder += "\\b";
        break;
      case '\t':
        _builder += "\\t";
        break;
      case '\n':
        _builder += "\\n";
        break;
      case '\f':
        _builder += "\\f";
        break;
      case '\r':
        _builder += "\\r";
        break;
      case '"':
        _builder += "\\\"";
        break;
      case '\\':
        _builder += "\\\\";
        break;
      default:
        if (c >= 32 && c <= 126) {
          _builder += char(c);
        } else if (c >= 0x10000) {
          unit(0xD800 + ((c - 0x10000) >> 10));
          unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
          unit(c);
        }
    }
  }
  _builder += '"';
}

void KQJsonSerializer::SerializeArray(const KQJsonList& list) {
  _builder += '[';
  for (size_t i = 0; i < list.size(); ++i) {
    if (i) _builder += ',';
    SerializeValue(list[i].get());
  }
  _builder += ']';
}

void KQJsonSerializer::SerializeObject(const KQJsonDict& dict) {
  _builder += '{';
  bool first = true;
  for (auto& [key, value] : dict) {
    if (!first) _builder += ',';
    first = false;
    SerializeString(key);
    _builder += ':';
    SerializeValue(value.get());
  }
  _builder += '}';
}

}  // namespace Tovaro::Orn
