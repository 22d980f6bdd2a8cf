#pragma once
// A map that keeps its entries in insertion order (for a table read from a file, the order of the keys
// in the file), with lookups by key. The content tables iterate in that order.
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tovaro::Orn {

template <typename V>
class OrderedTable {
 public:
  using Entry = std::pair<std::string, V>;

  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

  bool Contains(std::string_view key) const { return _index.count(std::string(key)) != 0; }
  V* Find(std::string_view key) {
    auto it = _index.find(std::string(key));
    return it == _index.end() ? nullptr : &_entries[it->second].second;
  }
  const V* Find(std::string_view key) const { return const_cast<OrderedTable*>(this)->Find(key); }
  /// Adds the entry at the end, or replaces the value of an existing key in its place.
  V& Set(std::string key, V value) {
    if (V* old = Find(key)) return *old = std::move(value);
    _index.emplace(key, _entries.size());
    _entries.emplace_back(std::move(key), std::move(value));
    return _entries.back().second;
  }
  void Clear() {
    _entries.clear();
    _index.clear();
  }

 private:
  std::vector<Entry> _entries;
  std::unordered_map<std::string, size_t> _index;
};

}  // namespace Tovaro::Orn
