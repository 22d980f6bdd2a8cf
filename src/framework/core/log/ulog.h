#pragma once
// The framework's logging front. Every framework and product component logs through ULog: five levels,
// each call a list of values that the logger joins with single spaces. One replaceable logger takes every
// call; the default one (EngineULogger) writes to the engine console.
//
//   ULog::Info("bundle", name, "loaded in", seconds);
//   catch (const std::exception& e) { ULog::Exception("launch failed", e); }
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/reflect/box_convert.h"

namespace Tovaro {

/// One value of a log call: a boxed value (null included) or an exception.
class LogObject {
 public:
  LogObject() = default;
  LogObject(std::nullptr_t) {}
  LogObject(const char* text);
  LogObject(char c) : _value(std::string(1, c)) {}
  LogObject(const std::exception& e);
  /// An exception caught by `catch (...)`; an empty pointer is a null value.
  LogObject(const std::exception_ptr& e);
  template <typename T>
  requires(!std::is_base_of_v<std::exception, std::decay_t<T>> && !std::is_pointer_v<std::decay_t<T>> &&
           !std::is_same_v<std::decay_t<T>, LogObject>) LogObject(const T& v)
      : _value(ToValue(v)) {}

  bool IsException() const { return _isException; }
  /// The value, or null for an exception.
  const clay::Box& Value() const { return _value; }
  /// The text form: "null" for null, the message for an exception.
  std::string Text() const;

 private:
  template <typename T>
  static clay::Box ToValue(const T& v) {
    if constexpr (std::is_constructible_v<clay::Box, const T&>)
      return clay::Box(v);
    else
      return clay::ToBox(v);
  }

  clay::Box _value;
  bool _isException = false;
  std::string _exceptionText;
};

using LogObjects = std::vector<LogObject>;

/// A logger. The operations are in this slot order; Info and Debug may well do the same.
class IULog {
 public:
  virtual ~IULog() = default;
  virtual void Info(const LogObjects& objs) = 0;
  virtual void Debug(const LogObjects& objs) = 0;
  virtual void Warning(const LogObjects& objs) = 0;
  virtual void Error(const LogObjects& objs) = 0;
  /// Writes only the exceptions among `objs`, one entry each.
  virtual void Exception(const LogObjects& objs) = 0;
};

template <typename T>
concept LogArgument = !std::is_same_v<std::decay_t<T>, LogObjects>;

/// Static front; any thread may call it. Nothing is filtered or formatted here.
class ULog {
 public:
  /// The stored logger, created as an EngineULogger on first use.
  static std::shared_ptr<IULog> Logger();
  /// Replaces the logger; null makes the next use create a fresh default one.
  static void SetLogger(std::shared_ptr<IULog> logger);

  static void Info(const LogObjects& objs) { Logger()->Info(objs); }
  static void Debug(const LogObjects& objs) { Logger()->Debug(objs); }
  static void Warning(const LogObjects& objs) { Logger()->Warning(objs); }
  static void Error(const LogObjects& objs) { Logger()->Error(objs); }
  static void Exception(const LogObjects& objs) { Logger()->Exception(objs); }

  template <LogArgument... A>
  static void Info(const A&... a) {
    Info(LogObjects{LogObject(a)...});
  }
  template <LogArgument... A>
  static void Debug(const A&... a) {
    Debug(LogObjects{LogObject(a)...});
  }
  template <LogArgument... A>
  static void Warning(const A&... a) {
    Warning(LogObjects{LogObject(a)...});
  }
  template <LogArgument... A>
  static void Error(const A&... a) {
    Error(LogObjects{LogObject(a)...});
  }
  template <LogArgument... A>
  static void Exception(const A&... a) {
    Exception(LogObjects{LogObject(a)...});
  }

  /// The text form of every value joined with single spaces, as the console shows a call.
  static std::string CombineObjs(const LogObjects& objs);
};

}  // namespace Tovaro
