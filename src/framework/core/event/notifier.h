#pragma once
// A publish-and-subscribe bus keyed by string. Each Notifier is a bus of its own; its users create and
// own it. Handlers of a key run newest first; one marked auto-remove runs on the next send only.
//
//   Notifier bus;
//   auto h = bus.Watch("dish.done", [](const Notifier::Args& a) { Serve(std::any_cast<int>(a.data)); });
//   bus.Send("dish.done", this, 3);
//   bus.Unwatch("dish.done", h);
//
// A handler is known by the Handler made for it: watching the same Handler twice keeps one entry. Two
// Handlers bound to the same method of the same object are equal, so one Unwatch removes both.
#include <any>
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Tovaro::Orn {

class Notifier {
 public:
  struct Args {
    std::string key;
    std::any sender;
    std::any data;
  };

  class Handler {
   public:
    Handler() = default;
    Handler(std::nullptr_t) {}
    /// An action without arguments, or one taking the Args (an empty std::function is no handler).
    template <typename F>
    requires(!std::is_same_v<std::decay_t<F>, Handler> && std::is_invocable_v<F&>) Handler(F action) {
      InitPlain(std::function<void()>(std::move(action)));
    }
    template <typename F>
    requires(!std::is_same_v<std::decay_t<F>, Handler> && !std::is_invocable_v<F&> &&
             std::is_invocable_v<F&, const Args&>) Handler(F action) {
      InitWithArgs(std::function<void(const Args&)>(std::move(action)));
    }
    /// A handler that calls `method` on `target`; equal to every other handler bound to the same pair.
    template <typename T>
    static Handler Bind(T* target, void (T::*method)()) {
      Handler h(std::function<void()>([target, method] { (target->*method)(); }));
      h.SetKey(target, method);
      return h;
    }
    template <typename T>
    static Handler Bind(T* target, void (T::*method)(const Args&)) {
      Handler h(std::function<void(const Args&)>([target, method](const Args& a) { (target->*method)(a); }));
      h.SetKey(target, method);
      return h;
    }

    bool IsEmpty() const;
    /// The very same handler (a copy of this Handler counts).
    bool SameAs(const Handler& o) const { return _impl && _impl == o._impl; }
    /// The same handler, or bound to the same method of the same object.
    bool operator==(const Handler& o) const;
    void Call(const Args& args) const;

   private:
    void InitPlain(std::function<void()> action);
    void InitWithArgs(std::function<void(const Args&)> action);
    struct Impl {
      std::function<void()> plain;
      std::function<void(const Args&)> withArgs;
      const void* target = nullptr;
      std::array<unsigned char, 2 * sizeof(void*)> method{};
      bool bound = false;
    };
    template <typename M>
    void SetKey(const void* target, M method) {
      static_assert(sizeof(M) <= sizeof(Impl::method));
      _impl->target = target;
      std::memcpy(_impl->method.data(), &method, sizeof(M));
      _impl->bound = true;
    }
    std::shared_ptr<Impl> _impl;
  };

  Notifier() = default;

  /// Subscribes; watching the same Handler again only updates its auto-remove flag. Throws
  /// std::invalid_argument naming "key" for an empty key and "handler" for an empty handler.
  Handler Watch(std::string_view key, Handler handler, bool autoRemove = false);
  /// Removes every entry of the key equal to `handler`. Same argument checks as Watch.
  void Unwatch(std::string_view key, const Handler& handler);
  /// Calls the key's handlers, newest first, each entry present at the start at most once. A handler
  /// that throws ends the send: the exception reaches the sender and that entry stays.
  void Send(std::string_view key, std::any sender = {}, std::any data = {});
  /// Forgets every subscription.
  void Purge();

  /// Keys with a list (tests and diagnostics).
  size_t KeyCount() const { return _itemsDict.size(); }

 private:
  struct Item {
    Handler handler;
    bool autoRemove = false;
    bool removed = false;
  };
  using List = std::vector<std::shared_ptr<Item>>;
  static constexpr size_t kPoolSlots = 3;

  List& ListFor(std::string_view key);
  static void CheckKey(std::string_view key);

  std::map<std::string, List, std::less<>> _itemsDict;
  // Emptied lists kept for reuse, so that a key watched and dropped every frame allocates nothing.
  std::array<std::optional<List>, kPoolSlots> _listPool;
};

}  // namespace Tovaro::Orn
