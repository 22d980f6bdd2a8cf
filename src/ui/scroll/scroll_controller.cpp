/*
 * Decides which controllers may move a scroll list, and holds the small sums that drag handling
 * needs. A request for control passes if the caller already has it, if a rule lets it share, or if
 * no holder has a stronger priority, in which case it replaces them all. Kinds are compared by
 * runtime type, so the controllers passed in must not be null.
 */
#include "ui/scroll/scroll_controller.h"

#include <cxxabi.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "framework/core/log/ulog.h"

namespace Tovaro::Orn::Lib {

namespace {
std::type_index KindOf(const IScrollController* c) { return typeid(*c); }
std::string ClassName(const IScrollController* c) {
  // The log names the class as its people know it, without the namespace.
  int status = 0;
  char* full = abi::__cxa_demangle(typeid(*c).name(), nullptr, nullptr, &status);
  std::string name = status == 0 && full ? full : typeid(*c).name();
  // The demangler allocates its result with malloc; on failure it is null, which `free` accepts.
  std::free(full);
  auto colons = name.rfind("::");
  return colons == std::string::npos ? name : name.substr(colons + 2);
}
}  // namespace

bool ScrollContrllerManager::IsInCharge(const IScrollController* controller) const {
  return std::find(_curControllers.begin(), _curControllers.end(), controller) != _curControllers.end();
}

bool ScrollContrllerManager::IsCompatibleWithCurrent(const IScrollController* c) const {
  if (_curControllers.empty()) return true;
  std::vector<const CompatibleRule*> rules;
  for (const CompatibleRule& rule : CompatibleRules)
    if (rule.one == KindOf(c) || rule.other == KindOf(c)) rules.push_back(&rule);
  // With no rule naming this kind there is no sharing, and priority alone decides.
  if (rules.empty()) return false;
  for (const IScrollController* current : _curControllers)
    for (const CompatibleRule* rule : rules)
      if (rule->one != KindOf(current) && rule->other != KindOf(current)) return false;
  return true;
}

bool ScrollContrllerManager::TryTakeControll(IScrollController* c) {
  ULog::Info("start", ClassName(c));
  if (IsInCharge(c)) return true;
  if (IsCompatibleWithCurrent(c)) {
    _curControllers.push_back(c);
    return true;
  }
  // One stronger holder is enough to refuse: against holders of priority 1 and 3, a newcomer of 2
  // fails, while one of 1 replaces both.
  for (const IScrollController* current : _curControllers)
    if (current->Priority() < c->Priority()) return false;
  _curControllers.assign(1, c);
  return true;
}

void ScrollContrllerManager::EndControll(IScrollController* c) {
  ULog::Info("end", ClassName(c));
  std::erase(_curControllers, c);
}

void ScrollValBuffer::SetVal(float val) {
  // The oldest values drop out: with room for 3, the steps 1, 2, 3, 4 leave 2, 3, 4, whose mean is
  // 3.
  _buffer.push_back(val);
  while (int(_buffer.size()) > _bufferSize) _buffer.pop_front();
}

float ScrollValBuffer::GetVal() const {
  if (_buffer.empty()) return 0;
  float sum = 0;
  for (float v : _buffer) sum += v;
  return sum / float(_buffer.size());
}

float ScrollHelper::GetElasticFactor(float val, float min, float max, float pow) {
  return std::pow((val - min) / (max - min), pow);
}

}  // namespace Tovaro::Orn::Lib
