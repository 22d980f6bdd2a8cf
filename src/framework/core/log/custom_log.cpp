/*
 * Offers two routes to the log: CustomLog writes finished text straight to the engine log, while
 * ULogKalapi converts boxed values and passes them to ULog. Only LogErrorType adds a source
 * location.
 */
#include "framework/core/log/custom_log.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "framework/core/log/ulog.h"

namespace Tovaro::Orn {
namespace {

// Builds one log object per box, keeping the order. An empty list gives an empty result.
LogObjects ToObjects(const clay::BoxList& objs) {
  LogObjects out;
  out.reserve(objs.size());
  for (auto& b : objs) out.emplace_back(b);
  return out;
}

}  // namespace

std::string CustomLogCommon::FormatContent(std::string_view content, std::string_view classFileNameOrFilePath,
                                           int line) {
  // For "boom", "Foo" and 12 this yields "boom", a line feed, then "ORNMARKPATH..(at Foo:12)".
  return fmt::format("{}\n{}(at {}:{})", content, LogMark, classFileNameOrFilePath, line);
}

void CustomLog::Log(std::string_view info) { clay::Log(clay::LogLevel::Info, info); }
void CustomLog::LogWarning(std::string_view info) { clay::Log(clay::LogLevel::Warning, info); }
void CustomLog::LogError(std::string_view info) { clay::Log(clay::LogLevel::Error, info); }

void CustomLog::LogErrorType(std::string_view info, const clay::TypeInfo* type, int line) {
  // A type with an empty full name is treated like no type at all, and the line number is then
  // dropped too.
  if (type && !type->fullName.empty()) {
    LogError(CustomLogCommon::FormatContent(info, type->shortName, line));
    return;
  }
  LogError(info);
}

void ULogKalapi::Info(const clay::BoxList& objs) { ULog::Info(ToObjects(objs)); }
void ULogKalapi::Debug(const clay::BoxList& objs) { ULog::Debug(ToObjects(objs)); }
void ULogKalapi::Warning(const clay::BoxList& objs) { ULog::Warning(ToObjects(objs)); }
void ULogKalapi::Error(const clay::BoxList& objs) { ULog::Error(ToObjects(objs)); }
void ULogKalapi::Excepiton(const clay::BoxList& objs) { ULog::Exception(ToObjects(objs)); }

}  // namespace Tovaro::Orn
