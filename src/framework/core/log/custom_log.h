#pragma once
// Direct console calls, one of which appends where the message came from, and the facade module "Log".
#include <string>
#include <string_view>

#include "engine/reflect/box.h"
#include "engine/reflect/type_info.h"

namespace Tovaro::Orn {

struct CustomLogCommon {
  static constexpr std::string_view LogMark = "ORNMARKPATH..";
  /// `content`, a line feed, LogMark and "(at FILE:LINE)".
  static std::string FormatContent(std::string_view content, std::string_view classFileNameOrFilePath,
                                   int line);
};

struct CustomLog {
  static void Log(std::string_view info);
  static void LogWarning(std::string_view info);
  static void LogError(std::string_view info);
  /// With a type, the text gains the type's short name and the line as its source; without one it is
  /// written unchanged. Always at error level.
  static void LogErrorType(std::string_view info, const clay::TypeInfo* type, int line);
};

/// The facade module "Log": each endpoint passes its values to ULog.
struct ULogKalapi {
  static void Info(const clay::BoxList& objs);
  static void Debug(const clay::BoxList& objs);
  static void Warning(const clay::BoxList& objs);
  static void Error(const clay::BoxList& objs);
  /// Spelled so: the facade calls it by this name.
  static void Excepiton(const clay::BoxList& objs);
};

}  // namespace Tovaro::Orn
