#pragma once
// Immutable tuples of two, three or four items; each larger form extends the smaller one, so a
// Tuple<A, B, C> can be passed where a Tuple<A, B> is expected.
//
//   Tuple<bool, RaycastHit> hit(true, info);  if (hit.A()) Use(hit.B());
#include <utility>

template <typename... T>
class Tuple;

template <typename TA, typename TB>
class Tuple<TA, TB> {
 public:
  Tuple(TA a, TB b) : _a(std::move(a)), _b(std::move(b)) {}
  const TA& A() const { return _a; }
  const TB& B() const { return _b; }

 private:
  TA _a;
  TB _b;
};

template <typename TA, typename TB, typename TC>
class Tuple<TA, TB, TC> : public Tuple<TA, TB> {
 public:
  Tuple(TA a, TB b, TC c) : Tuple<TA, TB>(std::move(a), std::move(b)), _c(std::move(c)) {}
  const TC& C() const { return _c; }

 private:
  TC _c;
};

template <typename TA, typename TB, typename TC, typename TD>
class Tuple<TA, TB, TC, TD> : public Tuple<TA, TB, TC> {
 public:
  Tuple(TA a, TB b, TC c, TD d)
      : Tuple<TA, TB, TC>(std::move(a), std::move(b), std::move(c)), _d(std::move(d)) {}
  const TD& D() const { return _d; }

 private:
  TD _d;
};
