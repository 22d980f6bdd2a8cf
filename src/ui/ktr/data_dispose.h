#pragma once
// Writing any plain record to a file and reading it back, in binary or XML form:
//
//   BinDataDispose<Layout>().Write(path, layout);     // an MS-NRBF object graph
//   auto back = XMLDataDispose<Layout>().Read(path);  // one element per public field
//
// A record is a described struct. In binary form it is an instance of its class (its registered full
// name, in the library "Pantrovia") whose fields are its described members: plain values and text as
// themselves, enumerations as Int32, glm vectors and quaternions as instances of "Vector2" ... "Quaternion"
// (library "Pantrovia.Engine"), nested records as their classes and lists as arrays. Nothing is caught: a
// file that cannot be created or opened raises std::ios_base::failure, data of another record or of no
// record at all clay::CodecError (binary) or Tovaro::Orn::KQJsonError (XML).
#include <fmt/format.h>
#include <boost/core/demangle.hpp>
#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/codec/nrbf.h"
#include "engine/reflect/type_info.h"
#include "framework/core/json/kq_json.h"

namespace Tovaro::KTRTools {

template <typename T>
class IDataDispose {
 public:
  virtual ~IDataDispose() = default;
  /// Creates the file (an existing one is overwritten), writes `t` and closes it.
  virtual void Write(const std::string& path, const T& t) = 0;
  /// Opens the existing file, reads one T and closes it.
  virtual T Read(const std::string& path) = 0;
};

namespace dispose_detail {

inline constexpr const char* kLibrary = "Pantrovia";
inline constexpr const char* kEngineLibrary = "Pantrovia.Engine";

void WriteFile(const std::string& path, const clay::Bytes& bytes);
clay::Bytes ReadFile(const std::string& path);
[[noreturn]] void Mismatch(std::string_view where, std::string_view declared, const clay::NrbfValue& held);
/// The tree under the XML text's root element, which must be named `rootName`.
Orn::KQJsonPtr ReadXmlTree(const std::string& text, std::string_view rootName);
std::string WriteXmlText(const Orn::KQJsonObject& tree, std::string_view rootName);

template <typename T>
std::string ClassName() {
  const auto& t = clay::TypeOf<T>();
  return t.registered ? t.fullName : boost::core::demangle(typeid(T).name());
}
template <typename T>
std::string RootName() {
  const auto& t = clay::TypeOf<T>();
  return t.registered && !t.shortName.empty() ? t.shortName : std::string("Record");
}

template <typename T>
struct IsVector : std::false_type {};
template <typename E>
struct IsVector<std::vector<E>> : std::true_type {};

template <typename T>
constexpr bool kIsRecord = boost::describe::has_describe_members<T>::value && !std::is_enum_v<T>;

/// How a field of C++ type M is declared: a plain type, String or Object, or a class.
template <typename M>
clay::NrbfType TypeOf() {
  using clay::NrbfType;
  if constexpr (std::is_same_v<M, bool>)
    return NrbfType::Boolean;
  else if constexpr (std::is_enum_v<M> || std::is_same_v<M, int32_t>)
    return NrbfType::Int32;
  else if constexpr (std::is_same_v<M, int64_t>)
    return NrbfType::Int64;
  else if constexpr (std::is_same_v<M, uint8_t>)
    return NrbfType::Byte;
  else if constexpr (std::is_same_v<M, float>)
    return NrbfType::Single;
  else if constexpr (std::is_same_v<M, double>)
    return NrbfType::Double;
  else if constexpr (std::is_same_v<M, std::string>)
    return NrbfType::String;
  else
    return NrbfType::Object;
}

template <typename M>
std::string ClassOf() {
  if constexpr (std::is_same_v<M, glm::quat>)
    return "Quaternion";
  else if constexpr (std::is_same_v<M, glm::vec2>)
    return "Vector2";
  else if constexpr (std::is_same_v<M, glm::vec3>)
    return "Vector3";
  else if constexpr (std::is_same_v<M, glm::vec4>)
    return "Vector4";
  else if constexpr (kIsRecord<M>)
    return ClassName<M>();
  else
    return {};
}

template <typename M>
clay::NrbfValue ToValue(const M& v);

template <int N>
clay::NrbfValue Components(std::string className, const float* c) {
  static constexpr const char* kNames[] = {"x", "y", "z", "w"};
  auto o = std::make_shared<clay::NrbfObject>();
  o->className = std::move(className);
  o->library = kEngineLibrary;
  for (int i = 0; i < N; ++i) o->fields.push_back({kNames[i], clay::NrbfType::Single, {}, c[i]});
  return o;
}

template <typename T>
clay::NrbfObjectPtr ToObject(const T& record) {
  auto o = std::make_shared<clay::NrbfObject>();
  o->className = ClassName<T>();
  o->library = kLibrary;
  using Members =
      boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
  boost::mp11::mp_for_each<Members>([&](auto m) {
    using M = std::remove_cvref_t<decltype(record.*m.pointer)>;
    o->fields.push_back({m.name, TypeOf<M>(), ClassOf<M>(), ToValue(record.*m.pointer)});
  });
  return o;
}

template <typename M>
clay::NrbfValue ToValue(const M& v) {
  if constexpr (std::is_enum_v<M>)
    return int32_t(v);
  else if constexpr (std::is_same_v<M, glm::quat>) {
    const float c[] = {v.x, v.y, v.z, v.w};
    return Components<4>("Quaternion", c);
  } else if constexpr (std::is_same_v<M, glm::vec2> || std::is_same_v<M, glm::vec3> ||
                       std::is_same_v<M, glm::vec4>)
    return Components<M::length()>(ClassOf<M>(), &v.x);
  else if constexpr (kIsRecord<M>)
    return ToObject(v);
  else if constexpr (IsVector<M>::value) {
    using E = typename M::value_type;
    auto a = std::make_shared<clay::NrbfArray>();
    a->element = TypeOf<E>();
    for (auto& e : v) a->items.push_back(ToValue(e));
    return a;
  } else
    return clay::NrbfValue(v);
}

template <typename M>
void FromValue(const clay::NrbfValue& v, M& out, std::string_view where);

template <int N>
void FromComponents(const clay::NrbfValue& v, std::string_view className, float* c, std::string_view where) {
  static constexpr const char* kNames[] = {"x", "y", "z", "w"};
  auto* o = v.If<clay::NrbfObjectPtr>();
  if (!o || (*o)->className != className) Mismatch(where, className, v);
  for (int i = 0; i < N; ++i)
    if (auto* e = (*o)->Find(kNames[i])) FromValue(*e, c[i], fmt::format("{}.{}", where, kNames[i]));
}

template <typename T>
void FromObject(const clay::NrbfValue& v, T& out, std::string_view where) {
  auto* o = v.If<clay::NrbfObjectPtr>();
  if (!o || (*o)->className != ClassName<T>()) Mismatch(where, ClassName<T>(), v);
  using Members =
      boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
  boost::mp11::mp_for_each<Members>([&](auto m) {
    if (auto* e = (*o)->Find(m.name)) FromValue(*e, out.*m.pointer, fmt::format("{}.{}", where, m.name));
  });
}

template <typename M>
void FromValue(const clay::NrbfValue& v, M& out, std::string_view where) {
  if constexpr (std::is_enum_v<M>) {
    auto* x = v.If<int32_t>();
    if (!x) Mismatch(where, "Int32", v);
    out = M(*x);
  } else if constexpr (std::is_same_v<M, glm::quat>) {
    float c[] = {out.x, out.y, out.z, out.w};
    FromComponents<4>(v, "Quaternion", c, where);
    out = glm::quat(c[3], c[0], c[1], c[2]);
  } else if constexpr (std::is_same_v<M, glm::vec2> || std::is_same_v<M, glm::vec3> ||
                       std::is_same_v<M, glm::vec4>) {
    FromComponents<M::length()>(v, ClassOf<M>(), &out.x, where);
  } else if constexpr (kIsRecord<M>) {
    FromObject(v, out, where);
  } else if constexpr (IsVector<M>::value) {
    auto* a = v.If<clay::NrbfArrayPtr>();
    if (!a) Mismatch(where, "an array", v);
    out.clear();
    for (size_t i = 0; i < (*a)->items.size(); ++i)
      FromValue((*a)->items[i], out.emplace_back(), fmt::format("{}[{}]", where, i));
  } else if constexpr (std::is_same_v<M, std::string>) {
    if (v.IsNull())
      out.clear();
    else if (auto* s = v.If<std::string>())
      out = *s;
    else
      Mismatch(where, "String", v);
  } else {
    auto* x = v.If<M>();
    if (!x) Mismatch(where, clay::NrbfTypeName(TypeOf<M>()), v);
    out = *x;
  }
}

}  // namespace dispose_detail

template <typename T>
class BinDataDispose final : public IDataDispose<T> {
 public:
  static_assert(dispose_detail::kIsRecord<T>, "the binary form writes described records");
  void Write(const std::string& path, const T& t) override {
    dispose_detail::WriteFile(path, clay::NrbfWrite(dispose_detail::ToObject(t)));
  }
  T Read(const std::string& path) override {
    clay::NrbfValue graph = clay::NrbfRead(dispose_detail::ReadFile(path), {.records = true});
    T out{};
    dispose_detail::FromObject(graph, out, dispose_detail::ClassName<T>());
    return out;
  }
};

template <typename T>
class XMLDataDispose final : public IDataDispose<T> {
 public:
  void Write(const std::string& path, const T& t) override {
    std::string text =
        dispose_detail::WriteXmlText(*Orn::KQJsonObject::From(t), dispose_detail::RootName<T>());
    dispose_detail::WriteFile(path, clay::Bytes(text.begin(), text.end()));
  }
  T Read(const std::string& path) override {
    clay::Bytes bytes = dispose_detail::ReadFile(path);
    auto tree =
        dispose_detail::ReadXmlTree(std::string(bytes.begin(), bytes.end()), dispose_detail::RootName<T>());
    return Orn::KQJsonTraits<T>::Bind(*tree);
  }
};

}  // namespace Tovaro::KTRTools
