/*
 * Reads and writes the child's name and birthday through KeyChainPrefs and derives an age from the
 * birthday. Nothing is cached: the getters go back to the store, so a change shows on the next
 * call. A birthday of the wrong length reads as today, and both the set check and the age build on
 * that fallback.
 */
#include "product/parent/parent_center_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "framework/core/time/date_time.h"
#include "product/settings/shared_preferences.h"

namespace Tovaro::Product {
namespace {

constexpr size_t kDateLength = 8;

std::string Format(const DateTime& d) { return fmt::format("{:04}{:02}{:02}", d.Year(), d.Month(), d.Day()); }

// Needs `from + count` to lie within the text; the eight characters Birthday returns cover what
// BabyAge asks for.
int Digits(const std::string& text, size_t from, size_t count) {
  int v = 0;
  for (size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') throw std::invalid_argument("'" + text + "' is not eight digits");
    v = v * 10 + (text[i] - '0');
  }
  return v;
}

}  // namespace

std::string ParentCenterData::Today() { return Format(DateTime::Now()); }

std::string ParentCenterData::BabyName() {
  std::string name = KeyChainPrefs::GetKeyChain(kNameKey);
  return name.empty() ? KeyChainPrefs::GetKeyChain(kOldNameKey) : name;
}

void ParentCenterData::SetBabyName(const std::string& name) { KeyChainPrefs::SetKeyChain(kNameKey, name); }

std::string ParentCenterData::Birthday() {
  try {
    std::string stored = KeyChainPrefs::GetKeyChain(kBirthdayKey);
    if (stored.size() == kDateLength) return stored;
  } catch (const std::exception& e) {
    clay::LogError("ParentCenterData.Birthday: {}", e.what());
  }
  return Today();
}

void ParentCenterData::SetBirthday(const std::string& birthday) {
  KeyChainPrefs::SetKeyChain(kBirthdayKey, birthday);
}

// Also false when the stored birthday is today's date.
bool ParentCenterData::IsBirthdaySet() { return Birthday() != Today(); }

int ParentCenterData::BabyAge() { return BabyAge(DateTime::Now()); }

int ParentCenterData::BabyAge(const DateTime& today) {
  std::string birthday = Birthday();
  int months = 0;
  try {
    // The day plays no part: 20200915 seen in March 2024 gives 4 * 12 + 3 - 9 = 42 months, so age
    // 3. A birthday in a later year goes negative and is clamped to 0.
    months = (today.Year() - Digits(birthday, 0, 4)) * 12 + today.Month() - Digits(birthday, 4, 2);
  } catch (const std::exception& e) {
    // The parent centre writes digits; anything else has no age.
    clay::LogError("ParentCenterData.BabyAge: {}", e.what());
    return 0;
  }
  return std::clamp(months / 12, 0, kMaxAge);
}

}  // namespace Tovaro::Product
