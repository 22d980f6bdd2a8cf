#pragma once
// The static facade KAL: framework and product operations reached by name. Each family is a namespace
// and each entry point makes exactly one reflective call (Kalapi::ReflectInvoke) to the method of the
// same name in its family's target type, then converts the result to its own type. A missing or failing
// target gives the entry point's default; nothing in the game calls the facade.
//
//   std::string lang = Tovaro::KAL::Global::GetLanguage();     // "zh" when the target is missing
//   int n = Tovaro::KAL::Cfg::App::GetInt("max_guests");
#include "framework/kal/kal_call.h"
#include "framework/kal/kal_records.h"
#include "framework/kal/kal_rows.h"
#include "framework/kal/kal_types.h"

#define KAL_ROW(FAMILY, FAMILY_TEXT, MODULE, TYPE, RESULT, NAME, DEFAULT, P) \
  namespace Tovaro::KAL::FAMILY {                                            \
  RESULT NAME(KAL_PARAMS(P));                                                \
  }
// GUARD runs first: the entry points that exist only on one platform leave at once elsewhere.
#define KAL_GENERIC_DEF_(GUARD, FAMILY, FAMILY_TEXT, MODULE, TYPE, RESULT, NAME, DEFAULT, P)      \
  namespace Tovaro::KAL::FAMILY {                                                                 \
  template <typename T>                                                                           \
  RESULT NAME(KAL_PARAMS(P)) {                                                                    \
    GUARD                                                                                         \
    return Detail::As<RESULT>(Detail::Invoke(MODULE, TYPE, #NAME, {KAL_BOXES(P)}, {KAL_TYPES(P)}, \
                                             {&::clay::TypeOf<T>()},                              \
                                             []() -> clay::Box { return DEFAULT; }()));           \
  }                                                                                               \
  }
#define KAL_GENERIC_ROW(...) KAL_GENERIC_DEF_(, __VA_ARGS__)
#define KAL_ANDROID_GENERIC_ROW(...) \
  KAL_GENERIC_DEF_(if (!::Tovaro::Kalapi::IsPlatform(2)) return;, __VA_ARGS__)
#define KAL_NOOP_ROW KAL_ROW
#include "framework/kal/kal_table.inc"
#undef KAL_ROW
#undef KAL_GENERIC_ROW
#undef KAL_ANDROID_GENERIC_ROW
#undef KAL_NOOP_ROW
#undef KAL_GENERIC_DEF_
