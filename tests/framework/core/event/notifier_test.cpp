/*
 * Exercises the keyed event bus: who is called, in what order, and which entries remain
 * afterwards. Handlers are registered with Watch and called by Send, and counters or an order
 * string record the calls. Several cases send twice, because the effect of automatic removal, a
 * failed handler or an edit made during a send shows only on the second pass.
 */
#include "framework/core/event/notifier.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/core/event/cancelable_event_args.h"

namespace Tovaro::Orn {
namespace {

struct Listener {
  int calls = 0;
  void OnEvent() { ++calls; }
};

TEST(Notifier, WatchingTheSameHandlerTwiceKeepsOneEntryWithTheLastFlag) {
  Notifier bus;
  int calls = 0;
  // Kept in a variable because passing this same handler again is what updates the entry; the
  // second Watch replaces false with true.
  Notifier::Handler h([&] { ++calls; });
  bus.Watch("k", h, false);
  bus.Watch("k", h, true);
  bus.Send("k");
  bus.Send("k");
  EXPECT_EQ(calls, 1) << "one entry, auto-removed after the first send";
  EXPECT_EQ(bus.KeyCount(), 0u);
}

TEST(Notifier, EqualBoundHandlersBothRunAndOneUnwatchRemovesBoth) {
  Notifier bus;
  Listener l;
  bus.Watch("k", Notifier::Handler::Bind(&l, &Listener::OnEvent));
  // Handlers bound separately to one object and method compare equal, yet each Watch adds an
  // entry. Unwatch goes by equality, so a freshly bound handler removes both.
  bus.Watch("k", Notifier::Handler::Bind(&l, &Listener::OnEvent));
  bus.Send("k");
  EXPECT_EQ(l.calls, 2);
  bus.Unwatch("k", Notifier::Handler::Bind(&l, &Listener::OnEvent));
  bus.Send("k");
  EXPECT_EQ(l.calls, 2);
}

TEST(Notifier, HandlersRunNewestFirstAndSeeTheArgs) {
  Notifier bus;
  std::string order;
  bus.Watch("k", [&](const Notifier::Args& a) { order += "a" + std::any_cast<std::string>(a.data); });
  bus.Watch("k", [&](const Notifier::Args& a) { order += "b" + a.key; });
  // The payload must be a std::string, as any_cast needs the exact type; a plain literal would
  // make it throw.
  bus.Send("k", nullptr, std::string("!"));
  EXPECT_EQ(order, "bka!");
}

TEST(Notifier, EditsDuringASendTakeEffectForTheNextOne) {
  Notifier bus;
  std::string order;
  Notifier::Handler older([&] { order += "o"; });
  bus.Watch("k", older);
  bus.Watch("k", [&] {
    order += "n";
    bus.Unwatch("k", older);
    bus.Watch("k", [&] { order += "+"; });
  });
  bus.Send("k");
  // The older handler is removed before its turn and does not run, and the one just added waits
  // for the next send.
  EXPECT_EQ(order, "n");
  bus.Send("k");
  // The added handler is now the newest, so the second send appends "+" and then "n".
  EXPECT_EQ(order, "n+n");
}

TEST(Notifier, UnwatchedKeysCreateNothingAndPurgeForgetsAll) {
  Notifier bus;
  bus.Send("nobody");
  EXPECT_EQ(bus.KeyCount(), 0u);
  int calls = 0;
  bus.Watch("k", [&] { ++calls; });
  bus.Purge();
  bus.Send("k");
  EXPECT_EQ(calls, 0);
}

TEST(Notifier, ThrowingHandlerStopsTheSendAndKeepsItsEntry) {
  Notifier bus;
  int later = 0, throws = 0;
  // Registered first and therefore due last, so it shows whether the send went on after the
  // exception.
  bus.Watch("k", [&] { ++later; });
  bus.Watch(
      "k",
      [&] {
        ++throws;
        throw std::runtime_error("spilt");
      },
      true);
  EXPECT_THROW(bus.Send("k"), std::runtime_error);
  EXPECT_EQ(later, 0);
  EXPECT_THROW(bus.Send("k"), std::runtime_error);
  EXPECT_EQ(throws, 2) << "not auto-removed after failing";
}

TEST(Notifier, BadArgumentsNameTheArgument) {
  Notifier bus;
  // Returns an empty string when nothing is thrown; find then gives npos, and the EXPECT_NE checks
  // fail as they should.
  auto message = [](auto f) {
    try {
      f();
    } catch (const std::invalid_argument& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  EXPECT_NE(message([&] { bus.Watch("", [] {}); }).find("'key'"), std::string::npos);
  EXPECT_NE(message([&] { bus.Watch("", nullptr); }).find("'key'"), std::string::npos) << "key tested first";
  EXPECT_NE(message([&] { bus.Watch("k", nullptr); }).find("'handler'"), std::string::npos);
  EXPECT_NE(message([&] { bus.Watch("k", std::function<void()>()); }).find("'handler'"), std::string::npos);
  EXPECT_NE(message([&] { bus.Send(""); }).find("'key'"), std::string::npos);
  EXPECT_EQ(bus.KeyCount(), 0u);
  EXPECT_FALSE(CancelableEventArgs{}.Canceled);
}

}  // namespace
}  // namespace Tovaro::Orn
