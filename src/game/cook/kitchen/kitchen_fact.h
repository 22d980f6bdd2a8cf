#pragma once
// A fact of the kitchen that every component may read as a plain value and only its owner may change:
// others ask the owner through one of its methods, so the fact has a single place that writes it.

namespace Pantrovia::Cook {

template <typename T, typename Owner>
class KitchenFact {
 public:
  KitchenFact() = default;
  explicit KitchenFact(T value) : _value(value) {}
  operator T() const { return _value; }

 private:
  friend Owner;
  KitchenFact& operator=(T value) {
    _value = value;
    return *this;
  }
  T _value{};
};

}  // namespace Pantrovia::Cook
