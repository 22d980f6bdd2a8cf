#pragma once
// The child's nickname and birthday as the native parent centre keeps them in the key store, and the age
// derived from them.
#include <string>

namespace Tovaro {
class DateTime;
}

namespace Tovaro::Product {

struct ParentCenterData {
  static constexpr const char* kNameKey = "nickname";
  static constexpr const char* kOldNameKey = "PCData_Name";
  static constexpr const char* kBirthdayKey = "PCData_Birthday";
  static constexpr int kMaxAge = 10;

  /// "nickname", else the older "PCData_Name".
  static std::string BabyName();
  static void SetBabyName(const std::string& name);
  /// The stored "yyyyMMdd" when it has eight characters; otherwise today.
  static std::string Birthday();
  static void SetBirthday(const std::string& birthday);
  static bool IsBirthdaySet();
  /// Whole years from the birthday's month to this month, 0 to 10.
  static int BabyAge();
  /// The same as of `today`.
  static int BabyAge(const DateTime& today);
  static std::string Today();
};

}  // namespace Tovaro::Product
