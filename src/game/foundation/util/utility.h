#pragma once
// The game's static toolbox: scene objects from templates, layers, costume merging, touch tests, curves,
// render textures, random picks, time stamps and small text helpers. It holds no state.
//
// Time stamps are signed 32-bit whole seconds since the local epoch: 1970-01-01 00:00 UTC as the local
// clock showed it. Random draws come from the engine's one source.
#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include <memory>
#include <string_view>

#include "engine/base/random.h"
#include "engine/render/png.h"
#include "framework/core/extension/enum_extension.h"
#include "framework/core/time/date_time.h"

namespace clay {
class Object;
class Transform;
class Camera;
namespace render {
class Texture;
class RenderTexture;
}  // namespace render
}  // namespace clay

namespace Pantrovia {

class Utility {
 public:
  // ---- scene objects ----

  /// A copy of the template under `parent` (at the top of the scene without one). With a parent it takes
  /// the parent's layer (with changeAllChildLayer, its active descendants too), and with setLocal it
  /// stands at `localPosition` unrotated at scale 1; otherwise it keeps the template's local placement.
  /// Null for a null template.
  static clay::Object* InstantiateGO(const clay::Object* template_, clay::Transform* parent, bool setLocal,
                                     bool changeAllChildLayer);
  static clay::Object* InstantiateGO(const clay::Object* template_, clay::Transform* parent,
                                     glm::vec3 localPosition, bool setLocal, bool changeAllChildLayer);
  /// The object and its descendants on `layer`; inactive descendants (and theirs) only with includeInactive.
  static void ChangeLayer(clay::Object* go, int layer, bool includeInactive);
  /// Merges the skinned meshes under the costume roots into one on the body. A bone the body lacks keeps
  /// its slot, bound to the body, and is logged, so later bones stay right.
  static void ChangeCloth(clay::Transform* playerBody, const std::vector<clay::Transform*>& cloth);
  /// The active scene's name after its last "/".
  static std::string GetActiveSceneName();

  // ---- touch and pointer ----

  /// Two or more touches down, on a phone.
  static bool IsTouchCountGreaterOne();
  /// The first touch is over something on the UI layers (UI or ExtraUI).
  static bool IsPointerOverUIObject();
  /// The first touch is over a UI-layer object whose name is not in `namelist`.
  static bool IsPointerOverUIObject(const std::vector<std::string>& namelist);

  // ---- curves, cameras and the screen ----

  static glm::vec3 CalculateBezierPoint(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, float t);
  static glm::vec3 CalculateBezierPoint(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t);
  /// The cubic curve measured as a polyline of `steps` pieces; 0 below one step.
  static float CalculateBezierLength(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, int steps);
  /// The point from p1 (t = 0) to p2 (t = 1) of the Catmull-Rom segment.
  static glm::vec3 CatmullRomPoint(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t);
  /// Where `toCamera` shows, at the same screen point and depth, what `fromCamera` shows at `position`.
  static glm::vec3 ConversionCameraPosition(const clay::Camera& fromCamera, const clay::Camera& toCamera,
                                            glm::vec3 position);
  /// The screen diagonal in inches, at 96 dots per inch when the system reports none.
  static float GetScreenSize();

  // ---- textures ----

  static std::shared_ptr<clay::render::RenderTexture> CreateRenderTexture(int width, int height);
  /// Fills the texture with one colour (transparent by default).
  static void CleanTexture(clay::render::Texture& texture, glm::vec4 color = glm::vec4(0));
  /// The render texture's pixels, readable.
  static clay::render::Image ConvertRenderTextureToTexture2D(
      const clay::render::RenderTexture& renderTexture);
  /// Writes path/name.png, making the folder when needed. Throws std::runtime_error naming the file.
  static void SaveTexture(const clay::render::Image& image, const std::string& path, const std::string& name);
  /// The PNG file as a texture (the image's own size wins over `size`). Throws when the file cannot be read.
  static std::shared_ptr<clay::render::Texture> ReadTexture(const std::string& path, glm::vec2 size);
  // ---- time stamps ----

  /// Whole seconds from the local epoch to `time`, cut toward zero.
  static int32_t ConvertDateTimeStamp(const Tovaro::DateTime& time);
  /// The local epoch plus `time` seconds.
  static Tovaro::DateTime ConvertTimeStampToDataTime(int64_t time);

  // ---- random picks (from the engine's source; integer draws exclude their maximum) ----

  /// One element drawn uniformly. Without `exclude` duplicates weigh more; with it the candidates are the
  /// distinct elements not excluded. Throws std::out_of_range when no candidate is left.
  template <typename T>
  static T Range(const std::vector<T>& list);
  template <typename T>
  static T Range(const std::vector<T>& list, const std::vector<T>& exclude);
  /// `count` candidates drawn without replacement, in draw order; the input itself when `count` is not
  /// below the number of candidates.
  template <typename T>
  static std::vector<T> MultiRange(const std::vector<T>& list, int count,
                                   const std::vector<T>* exclude = nullptr);
  /// `count` members of E drawn without replacement, or empty when fewer remain.
  template <typename E>
  static std::vector<E> MultiRangeEnum(int count, const std::vector<E>& exclude = {});
  template <typename E>
  static E RandomEnum(const std::vector<E>& exclude = {});
  /// Shuffles in place: for each i in turn, swaps with a j drawn from [0, i].
  template <typename T>
  static void OutOfOrder(std::vector<T>& list);

  // ---- text and identifiers ----

  /// A new identifier in lower-case hexadecimal.
  static std::string GuidTo16String();
  /// The MD5 of the text's UTF-8 bytes, 32 lower-case hexadecimal digits.
  static std::string MD5String(std::string_view data);
  static std::string ToMd5(std::string_view str) { return MD5String(str); }
  /// The file's MD5, or "" when it cannot be read.
  static std::string GetMd5(const std::string& filePath);
  /// Base64 applied twice; Base64Decode undoes both. Decoding throws clay::CodecError on damaged text.
  static std::string Base64Encode(std::string_view str);
  static std::string Base64Decode(std::string_view str);
  /// Eleven digits: 1, then 3 to 9, then nine more.
  static bool IsPhoneNumberLegal(std::string_view phoneNumber);
  /// Begins with "http".
  static bool IsUrl(std::string_view str);
  /// The platform's release text; empty where there is none.
  static std::string GetSystemVersion();

  /// The description of an enumeration member, else its name, else its number.
  template <typename E>
  static std::string GetEnumDescription(E value) {
    return Tovaro::EnumExtension::GetDescription(value);
  }
  /// The member's own name ("西式"); the number as text when it names none.
  template <typename E>
  static std::string EnumName(E value) {
    std::string name;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
      if (name.empty() && d.value == value) name = d.name;
    });
    return name.empty() ? std::to_string(static_cast<long long>(value)) : name;
  }

 private:
  template <typename T>
  static std::vector<T> Distinct(const std::vector<T>& list, const std::vector<T>& exclude);
  template <typename E>
  static std::vector<E> Members();
};

// ---- template definitions ----

template <typename T>
std::vector<T> Utility::Distinct(const std::vector<T>& list, const std::vector<T>& exclude) {
  std::vector<T> out;
  for (auto& e : list)
    if (std::find(exclude.begin(), exclude.end(), e) == exclude.end() &&
        std::find(out.begin(), out.end(), e) == out.end())
      out.push_back(e);
  return out;
}

template <typename E>
std::vector<E> Utility::Members() {
  std::vector<E> out;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) { out.push_back(d.value); });
  return out;
}

template <typename T>
T Utility::Range(const std::vector<T>& list) {
  return list.at(size_t(clay::Random::Range(0, int(list.size()))));
}

template <typename T>
T Utility::Range(const std::vector<T>& list, const std::vector<T>& exclude) {
  return Range(Distinct(list, exclude));
}

template <typename T>
std::vector<T> Utility::MultiRange(const std::vector<T>& list, int count, const std::vector<T>* exclude) {
  std::vector<T> candidates = exclude ? Distinct(list, *exclude) : list;
  if (count >= int(candidates.size())) return list;
  std::vector<T> out;
  for (int i = 0; i < count; ++i) {
    size_t j = size_t(clay::Random::Range(0, int(candidates.size())));
    out.push_back(candidates[j]);
    candidates.erase(candidates.begin() + std::ptrdiff_t(j));
  }
  return out;
}

template <typename E>
std::vector<E> Utility::MultiRangeEnum(int count, const std::vector<E>& exclude) {
  std::vector<E> candidates = Distinct(Members<E>(), exclude);
  if (int(candidates.size()) < count) return {};
  std::vector<E> out;
  for (int i = 0; i < count; ++i) {
    size_t j = size_t(clay::Random::Range(0, int(candidates.size())));
    out.push_back(candidates[j]);
    candidates.erase(candidates.begin() + std::ptrdiff_t(j));
  }
  return out;
}

template <typename E>
E Utility::RandomEnum(const std::vector<E>& exclude) {
  return Range(Distinct(Members<E>(), exclude));
}

template <typename T>
void Utility::OutOfOrder(std::vector<T>& list) {
  for (size_t i = 0; i < list.size(); ++i) {
    size_t j = size_t(clay::Random::Range(0, int(i) + 1));
    std::swap(list[i], list[j]);
  }
}

}  // namespace Pantrovia
