#pragma once
// List helpers: shuffling and drawing with the engine's random source, slicing and joining.
#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/random.h"

namespace Tovaro {

struct ArrayExtension {
  /// Fisher-Yates from the end, with the engine's random source.
  template <typename T>
  static void Shuffle(std::vector<T>& list) {
    int n = int(list.size());
    while (n > 1) {
      int j = clay::Random::Range(0, n);
      --n;
      std::swap(list[size_t(n)], list[size_t(j)]);
    }
  }

  /// A uniformly drawn element equal to none of `exclude`; T{} when the list is empty or every element
  /// is excluded.
  template <typename T>
  static T GetRandom(std::span<const T> list, std::span<const T> exclude = {}) {
    std::vector<size_t> admissible;
    for (size_t i = 0; i < list.size(); ++i)
      if (std::find(exclude.begin(), exclude.end(), list[i]) == exclude.end()) admissible.push_back(i);
    if (admissible.empty()) return T{};
    return list[admissible[size_t(clay::Random::Range(0, int(admissible.size())))]];
  }
  template <typename T>
  static T GetRandom(const std::vector<T>& list, const std::vector<T>& exclude = {}) {
    return GetRandom(std::span<const T>(list), std::span<const T>(exclude));
  }

  /// Up to `count` distinct elements drawn in turn, each excluding those drawn and `exclude`; fewer when
  /// the list runs out of admissible ones.
  template <typename T>
  static std::vector<T> GetRandomArray(const std::vector<T>& list, int count,
                                       const std::vector<T>& exclude = {}) {
    std::vector<T> drawn;
    std::vector<T> excluded = exclude;
    for (int i = 0; i < count; ++i) {
      bool any = std::any_of(list.begin(), list.end(), [&](const T& v) {
        return std::find(excluded.begin(), excluded.end(), v) == excluded.end();
      });
      if (!any) break;
      T pick = GetRandom(list, excluded);
      drawn.push_back(pick);
      excluded.push_back(pick);
    }
    return drawn;
  }

  /// The elements from `startIndex` on: all of them for length -1, else at most `length`. Empty when the
  /// start lies beyond the end.
  template <typename T>
  static std::vector<T> SubArray(const std::vector<T>& array, int startIndex, int length = -1) {
    if (startIndex < 0 || size_t(startIndex) >= array.size()) return {};
    size_t rest = array.size() - size_t(startIndex);
    size_t n = length < 0 ? rest : std::min(rest, size_t(length));
    return std::vector<T>(array.begin() + startIndex, array.begin() + startIndex + long(n));
  }

  /// The elements' text forms joined by `separator` (numbers in their shortest form, "True" and "False").
  template <typename T>
  static std::string ToString(const std::vector<T>& array, std::string_view separator = " ") {
    std::string out;
    for (size_t i = 0; i < array.size(); ++i) {
      if (i) out += separator;
      if constexpr (std::is_same_v<T, bool>)
        out += array[i] ? "True" : "False";
      else
        out += fmt::format("{}", array[i]);
    }
    return out;
  }

  template <typename T>
  static bool IsNullOrEmpty(const std::vector<T>* array) {
    return !array || array->empty();
  }
};

struct DictionaryExtensions {
  /// Replaces the value of an existing key, else adds the pair.
  template <typename Map, typename K, typename V>
  static void Set(Map& dictionary, const K& key, V&& value) {
    dictionary.insert_or_assign(key, std::forward<V>(value));
  }
  /// The key's value; a missing key first gets `defaultValue`, which stays in the dictionary.
  template <typename Map, typename K>
  static typename Map::mapped_type& Get(Map& dictionary, const K& key,
                                        typename Map::mapped_type defaultValue = {}) {
    return dictionary.try_emplace(key, std::move(defaultValue)).first->second;
  }
};

}  // namespace Tovaro
