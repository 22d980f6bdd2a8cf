/*
 * Keeps a list of entries for each key and calls them from the back, so that the newest runs
 * first. Entries are shared pointers: Send walks a copy of the list while handlers may change the
 * live one, and the removed flag on the shared entry tells the walk what has gone. A list found
 * empty after a send moves to a small pool, from which ListFor takes it for the next new key.
 */
#include "framework/core/event/notifier.h"

#include <algorithm>
#include <stdexcept>

namespace Tovaro::Orn {

void Notifier::Handler::InitPlain(std::function<void()> action) {
  if (!action) return;
  _impl = std::make_shared<Impl>();
  _impl->plain = std::move(action);
}

void Notifier::Handler::InitWithArgs(std::function<void(const Args&)> action) {
  if (!action) return;
  _impl = std::make_shared<Impl>();
  _impl->withArgs = std::move(action);
}

bool Notifier::Handler::IsEmpty() const { return !_impl; }

bool Notifier::Handler::operator==(const Handler& o) const {
  if (SameAs(o)) return true;
  // The bound flags are tested because two unbound handlers both hold a null target and zeroed
  // method bytes, and would otherwise look alike.
  return _impl && o._impl && _impl->bound && o._impl->bound && _impl->target == o._impl->target &&
         _impl->method == o._impl->method && bool(_impl->plain) == bool(o._impl->plain);
}

void Notifier::Handler::Call(const Args& args) const {
  // Needs a non-empty handler; Watch refuses empty ones.
  if (_impl->plain)
    _impl->plain();
  else
    _impl->withArgs(args);
}

void Notifier::CheckKey(std::string_view key) {
  if (key.empty()) throw std::invalid_argument("Notifier: argument 'key' is null or empty; name the event");
}

Notifier::List& Notifier::ListFor(std::string_view key) {
  if (auto it = _itemsDict.find(key); it != _itemsDict.end()) return it->second;
  List list;
  for (auto& slot : _listPool)
    if (slot) {
      list = std::move(*slot);
      slot.reset();
      break;
    }
  return _itemsDict.emplace(std::string(key), std::move(list)).first->second;
}

Notifier::Handler Notifier::Watch(std::string_view key, Handler handler, bool autoRemove) {
  CheckKey(key);
  if (handler.IsEmpty()) throw std::invalid_argument("Notifier: argument 'handler' is null; pass an action");
  List& list = ListFor(key);
  // Compares with SameAs, not ==, so two Bind results for one method get an entry each.
  for (auto& item : list)
    if (item->handler.SameAs(handler)) {
      item->autoRemove = autoRemove;
      return handler;
    }
  list.push_back(std::make_shared<Item>(Item{handler, autoRemove}));
  return handler;
}

void Notifier::Unwatch(std::string_view key, const Handler& handler) {
  CheckKey(key);
  if (handler.IsEmpty()) throw std::invalid_argument("Notifier: argument 'handler' is null; pass an action");
  List& list = ListFor(key);
  std::erase_if(list, [&](const std::shared_ptr<Item>& item) {
    if (!(item->handler == handler)) return false;
    item->removed = true;
    return true;
  });
}

void Notifier::Send(std::string_view key, std::any sender, std::any data) {
  CheckKey(key);
  Args args{std::string(key), std::move(sender), std::move(data)};
  auto it = _itemsDict.find(key);
  if (it == _itemsDict.end()) return;
  // A snapshot: entries added by a handler wait for the next send; removed ones are marked and skipped.
  List snapshot = it->second;
  for (size_t i = snapshot.size(); i-- > 0;) {
    auto& item = snapshot[i];
    if (item->removed) continue;
    item->handler.Call(args);
    // The handler may have unwatched itself or purged the bus during the call.
    if (item->autoRemove && !item->removed) {
      item->removed = true;
      if (auto live = _itemsDict.find(key); live != _itemsDict.end()) std::erase(live->second, item);
    }
  }
  // Looked up again, since a handler may have erased this key and left the first iterator invalid.
  auto live = _itemsDict.find(key);
  if (live == _itemsDict.end() || !live->second.empty()) return;
  List emptied = std::move(live->second);
  _itemsDict.erase(live);
  for (auto& slot : _listPool)
    if (!slot) {
      slot = std::move(emptied);
      return;
    }
}

void Notifier::Purge() {
  // Marking comes before clearing so that a Send still walking its snapshot skips these entries.
  for (auto& [key, list] : _itemsDict)
    for (auto& item : list) item->removed = true;
  _itemsDict.clear();
}

}  // namespace Tovaro::Orn
