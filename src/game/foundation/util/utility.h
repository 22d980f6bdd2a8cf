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

#include "engine/base/random.h"
#include "framework/core/extension/enum_extension.h"
#include "framework/core/time/date_time.h"

namespace Pantrovia {

class Utility {
 public:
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

  // ---- text ----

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
