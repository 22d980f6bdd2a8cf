/*
 * Turns one table of entry points into code twice by including it under different macro
 * definitions. The first pass defines the plain typed functions, which box their arguments and
 * call a target by module, type and method name. The second pass, inside Entries, builds a record
 * for each row, with its parameter types and a function that makes the same kind of call from
 * boxed arguments. CallByName parses a textual name, looks it up among those records, adapts the
 * arguments and runs the record's call. The macros are undefined between the passes so that they
 * can take their second meaning.
 */
#include "framework/kal/kal.h"

#include "engine/base/log.h"

namespace Tovaro::KAL::Detail {
/// Stands for a generic entry point's type argument in the parameter types its record lists.
struct TypeArgument {};
}  // namespace Tovaro::KAL::Detail

// Each row reopens its family's namespace, so rows of different families may stand in any order.
// #NAME makes the function's own name the method name that is looked up, so renaming one renames
// the other. The empty braces after the types are the list of type arguments, which a plain entry
// does not have. The small lambda turns DEFAULT into a box before the call.
#define KAL_ROW(FAMILY, FAMILY_TEXT, MODULE, TYPE, RESULT, NAME, DEFAULT, P)                          \
  namespace Tovaro::KAL::FAMILY {                                                                     \
  RESULT NAME(KAL_PARAMS(P)) {                                                                        \
    return Detail::As<RESULT>(Detail::Invoke(MODULE, TYPE, #NAME, {KAL_BOXES(P)}, {KAL_TYPES(P)}, {}, \
                                             []() -> clay::Box { return DEFAULT; }()));               \
  }                                                                                                   \
  }
// Generic rows define no function in this pass; they get their records in the second one.
#define KAL_GENERIC_ROW(...)
#define KAL_ANDROID_GENERIC_ROW(...)
/// An entry point that makes no call: it does nothing with its arguments.
#define KAL_NOOP_ROW(FAMILY, FAMILY_TEXT, MODULE, TYPE, RESULT, NAME, DEFAULT, P) \
  namespace Tovaro::KAL::FAMILY {                                                 \
  RESULT NAME(KAL_PARAMS_UNUSED(P)) {}                                            \
  }
#include "framework/kal/kal_table.inc"
#undef KAL_ROW
#undef KAL_GENERIC_ROW
#undef KAL_ANDROID_GENERIC_ROW
#undef KAL_NOOP_ROW

namespace Tovaro::KAL {

namespace {

using TypeList = std::vector<const clay::TypeInfo*>;

/// The declared types of a generic entry point's parameters, the type argument's positions left null.
template <typename P>
const clay::TypeInfo* Declared() {
  // The tag type has no meaning to a caller, so null marks the position, and CallByName puts the
  // type argument given in the name there.
  if constexpr (std::is_same_v<P, Detail::TypeArgument>)
    return nullptr;
  else
    return &clay::TypeOf<P>();
}

/// A callback that writes "kal callback NAME" and the values it was called with to the console.
template <typename... A>
std::function<void(A...)> LoggingCallback(std::string name) {
  // The name is captured by copy because the callback may run after the argument that held it is
  // gone. A callback named "done" that is called with no values writes "kal callback done".
  return [name](A... values) {
    std::string text = "kal callback " + name;
    ((text += " " + clay::ToBox(values).ToString()), ...);
    clay::Log(clay::LogLevel::Info, text);
  };
}

/// An argument as text and numbers can give it: a callback named by a text, a date-time as a list of
/// year, month, day and optional hour, minute, second. Anything else, and anything that does not read
/// so, is passed as it is and meets the target's own test.
clay::Box ReadArgument(const clay::TypeInfo* declared, const clay::Box& arg) {
  using Orn::Kalapi::BoxValue;
  // With no type to read toward, the argument stays as it came.
  if (!declared) return arg;
  if (arg.kind() == clay::Box::Kind::String) {
    const std::string& name = arg.AsString();
    // The logging function must have the signature of the declared callback, so each callback type
    // has its own line. A text for a parameter of another type falls through and is returned
    // unchanged.
    if (declared == &clay::TypeOf<Callback>()) return BoxValue(LoggingCallback<>(name));
    if (declared == &clay::TypeOf<CallbackBool>()) return BoxValue(LoggingCallback<bool>(name));
    if (declared == &clay::TypeOf<CallbackInt>()) return BoxValue(LoggingCallback<int>(name));
    if (declared == &clay::TypeOf<CallbackText>()) return BoxValue(LoggingCallback<std::string>(name));
    if (declared == &clay::TypeOf<WorkerJob>()) return BoxValue(LoggingCallback<clay::Box>(name));
  }
  if (declared == &clay::TypeOf<DateTime>() && arg.kind() == clay::Box::Kind::List) {
    const auto& parts = arg.AsList();
    if (parts.size() < 3 || parts.size() > 6) return arg;
    // Parts that are not given stay 0: a list of four fills year, month, day and hour, and leaves
    // minute and second at 0.
    int v[6] = {0, 0, 0, 0, 0, 0};
    // Covers both a part that does not read as a number and a DateTime constructor that refuses
    // its values; for a standard exception from either, the original list is passed on.
    try {
      for (size_t i = 0; i < parts.size(); ++i) v[i] = int(parts[i].AsInt());
      return BoxValue(DateTime(v[0], v[1], v[2], v[3], v[4], v[5]));
    } catch (const std::exception&) {
      return arg;
    }
  }
  return arg;
}

}  // namespace

// The list is built on the first call and kept for the life of the program, so references to its
// entries stay valid. The language makes this first build happen once even when several threads
// arrive together.
const std::vector<Entry>& Entries() {
  static const std::vector<Entry> entries = [] {
    std::vector<Entry> list;
// The fields are given by position, so their order must follow the declaration of Entry. The first
// lambda makes the call, and its static type list is built once for each row. The second gives the
// row's default without calling the target. Both pass their box through Reboxed<RESULT>, so a
// default is treated like a real result.
#define KAL_ROW(FAMILY, FAMILY_TEXT, MODULE, TYPE, RESULT, NAME, DEFAULT, P)                      \
  list.push_back(Entry{FAMILY_TEXT,                                                               \
                       #NAME,                                                                     \
                       MODULE,                                                                    \
                       TYPE,                                                                      \
                       {KAL_NAMES(P)},                                                            \
                       TypeList{KAL_TYPES(P)},                                                    \
                       false,                                                                     \
                       !std::is_void_v<RESULT>,                                                   \
                       []() -> clay::Box { return DEFAULT; }(),                                   \
                       [](std::span<const clay::Box> args, const clay::TypeInfo*) -> clay::Box {  \
                         static const TypeList types{KAL_TYPES(P)};                               \
                         return Detail::Reboxed<RESULT>(                                          \
                             Detail::InvokeSpan(MODULE, TYPE, #NAME, args, types, {},             \
                                                []() -> clay::Box { return DEFAULT; }()));        \
                       },                                                                         \
                       [](const clay::TypeInfo*) -> clay::Box {                                   \
                         return Detail::Reboxed<RESULT>([]() -> clay::Box { return DEFAULT; }()); \
                       }});
// A row's parameter types, result and default may mention T, which is known only at run time here.
// WithType turns the TypeInfo into a template argument, so the row's text is compiled with a real
// T inside both lambdas. For the record itself T is then the tag type, which leaves null at the
// type argument's positions in `declared`. The outer braces keep these names local, so that many
// rows can stand in one function.
#define KAL_GENERIC_ENTRY_(GUARD, FAMILY, FAMILY_TEXT, MODULE, TYPE, RESULT, NAME, DEFAULT, P)       \
  {                                                                                                  \
    auto call = [](std::span<const clay::Box> args, const clay::TypeInfo* typeArg) -> clay::Box {    \
      return Detail::WithType(typeArg, [&]<typename T>() -> clay::Box {                              \
        const TypeList types{KAL_TYPES(P)};                                                          \
        const TypeList generic{&clay::TypeOf<T>()};                                                  \
        return Detail::Reboxed<RESULT>(Detail::InvokeSpan(MODULE, TYPE, #NAME, args, types, generic, \
                                                          []() -> clay::Box { return DEFAULT; }())); \
      });                                                                                            \
    };                                                                                               \
    auto missed = [](const clay::TypeInfo* typeArg) -> clay::Box {                                   \
      return Detail::WithType(typeArg, []<typename T>() -> clay::Box {                               \
        return Detail::Reboxed<RESULT>([]() -> clay::Box { return DEFAULT; }());                     \
      });                                                                                            \
    };                                                                                               \
    using T [[maybe_unused]] = Detail::TypeArgument;                                                 \
    TypeList declared;                                                                               \
    KAL_EACH_(KAL_DECLARED_, P)                                                                      \
    list.push_back(Entry{FAMILY_TEXT,                                                                \
                         #NAME,                                                                      \
                         MODULE,                                                                     \
                         TYPE,                                                                       \
                         {KAL_NAMES(P)},                                                             \
                         std::move(declared),                                                        \
                         true,                                                                       \
                         !std::is_void_v<RESULT>,                                                    \
                         []() -> clay::Box { return DEFAULT; }(),                                    \
                         call,                                                                       \
                         missed});                                                                   \
  }
#define KAL_GENERIC_ROW(...) KAL_GENERIC_ENTRY_(, __VA_ARGS__)
#define KAL_ANDROID_GENERIC_ROW(...) \
  KAL_GENERIC_ENTRY_(if (!Kalapi::IsPlatform(2)) return clay::Box();, __VA_ARGS__)
// The row is still listed, so it can be found by name; its call ignores the arguments and returns
// an empty box, and it is marked as having no result.
#define KAL_NOOP_ROW(FAMILY, FAMILY_TEXT, MODULE, TYPE, RESULT, NAME, DEFAULT, P)                     \
  list.push_back(Entry{FAMILY_TEXT,                                                                   \
                       #NAME,                                                                         \
                       MODULE,                                                                        \
                       TYPE,                                                                          \
                       {KAL_NAMES(P)},                                                                \
                       TypeList{KAL_TYPES(P)},                                                        \
                       false,                                                                         \
                       false,                                                                         \
                       clay::Box(),                                                                   \
                       [](std::span<const clay::Box>, const clay::TypeInfo*) { return clay::Box(); }, \
                       [](const clay::TypeInfo*) { return clay::Box(); }});
// Takes the type, the first element of a parameter's pair, and appends it in parameter order. It
// may be defined after the macro that uses it, because macros are expanded where a row appears,
// which is in the include below.
#define KAL_DECLARED_(i, e) declared.push_back(Declared<BOOST_PP_TUPLE_ELEM(2, 0, e)>());
#include "framework/kal/kal_table.inc"
#undef KAL_ROW
#undef KAL_GENERIC_ROW
#undef KAL_ANDROID_GENERIC_ROW
#undef KAL_NOOP_ROW
#undef KAL_GENERIC_ENTRY_
#undef KAL_DECLARED_
    return list;
  }();
  return entries;
}

// Runs an entry point from text such as "KAL.Family.Name<int>", where the prefix is optional and
// the type argument is needed for generic entries only. A name that is malformed or not listed
// throws std::invalid_argument. A wrong number of arguments is not refused here.
clay::Box CallByName(std::string_view entry, std::span<const clay::Box> args) {
  std::string_view name = entry;
  if (name.starts_with("KAL.")) name.remove_prefix(4);
  const clay::TypeInfo* typeArg = nullptr;
  bool generic = false;
  if (auto open = name.find('<'); open != std::string_view::npos) {
    if (!name.ends_with('>'))
      throw std::invalid_argument(fmt::format("'{}': a type argument ends with '>'", entry));
    // In "Family.Name<int>" the bracket is at 11 and the length is 16, so 3 characters from 12
    // give "int".
    std::string_view t = name.substr(open + 1, name.size() - open - 2);
    name = name.substr(0, open);
    generic = true;
    // The match is exact, so a space inside the brackets or another spelling of a type is refused.
    if (t == "bool")
      typeArg = &clay::TypeOf<bool>();
    else if (t == "int")
      typeArg = &clay::TypeOf<int>();
    else if (t == "float")
      typeArg = &clay::TypeOf<float>();
    else if (t == "string")
      typeArg = &clay::TypeOf<std::string>();
    else if (t == "object")
      typeArg = &clay::TypeOf<clay::Box>();
    else
      throw std::invalid_argument(
          fmt::format("'{}': the type argument is bool, int, float, string or object", entry));
  }
  // The last dot splits the name, so a family may contain dots itself: "A.B.Name" gives family
  // "A.B". The type argument has been cut off by now and cannot disturb the search.
  auto dot = name.rfind('.');
  if (dot == std::string_view::npos)
    throw std::invalid_argument(fmt::format("'{}' names no entry point (Family.Name)", entry));
  std::string_view family = name.substr(0, dot), method = name.substr(dot + 1);
  const Entry* first = nullptr;
  const Entry* fitting = nullptr;
  for (const Entry& e : Entries()) {
    // A generic entry is found only when a type argument was given, and a plain one only when none
    // was, so the two kinds may share a name.
    if (e.family != family || e.name != method || e.generic != generic) continue;
    if (!first) first = &e;
    // Overloads are told apart by the number of parameters alone; of two with the same number, the
    // earlier in the table wins.
    if (e.paramTypes.size() == args.size()) {
      fitting = &e;
      break;
    }
  }
  if (!first) throw std::invalid_argument(fmt::format("the facade has no entry point '{}'", entry));
  // When no overload takes this many arguments, the first one with the name is called all the
  // same.
  const Entry& chosen = fitting ? *fitting : *first;
  // The caller's arguments are read-only, so the adapted ones go into a copy.
  std::vector<clay::Box> read(args.begin(), args.end());
  // Both bounds are needed, since the chosen entry may have fewer or more parameters than there
  // are arguments; surplus arguments are passed on unread.
  for (size_t i = 0; i < read.size() && i < chosen.paramTypes.size(); ++i)
    read[i] = ReadArgument(chosen.paramTypes[i] ? chosen.paramTypes[i] : typeArg, read[i]);
  // For a plain entry typeArg is null, and its call does not look at it.
  return chosen.call(read, typeArg);
}

}  // namespace Tovaro::KAL
