#pragma once
// The record vocabulary of the .NET Remoting Binary Format, shared by the reader and the writer, and the
// .NET type names this codec reads and writes. Internal to the codec.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/nrbf_value.h"

namespace clay::nrbf {

enum class Record : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
  MethodCall = 21,
  MethodReturn = 22,
};

/// How a member or array element is typed; decides whether its value is inline or a record.
enum class BinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class Primitive : uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

/// The plain type a primitive code stands for; nothing for Null, String and unknown codes.
std::optional<NrbfType> TypeOfPrimitive(uint8_t code);
/// The code of a plain type; Object and String have none.
std::optional<Primitive> PrimitiveOf(NrbfType type);

inline constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

/// "System.Int32" and back. Only the types of NrbfType are known.
std::string SystemName(NrbfType type);
std::optional<NrbfType> TypeOfSystemName(std::string_view name);

/// "Base`2[[A, lib],[B, lib]]" split into "Base`2" and the argument names without their assemblies.
struct GenericName {
  std::string base;
  std::vector<std::string> arguments;
};
std::optional<GenericName> ParseGenericName(std::string_view name);
/// Builds a generic name with core-library-qualified arguments, as the platform writes it.
std::string MakeGenericName(std::string_view base, const std::vector<NrbfType>& arguments);

inline constexpr std::string_view kDictionary = "System.Collections.Generic.Dictionary`2";
inline constexpr std::string_view kList = "System.Collections.Generic.List`1";
inline constexpr std::string_view kKeyValuePair = "System.Collections.Generic.KeyValuePair`2";
inline constexpr std::string_view kGenericComparer = "System.Collections.Generic.GenericEqualityComparer`1";
inline constexpr std::string_view kObjectComparer = "System.Collections.Generic.ObjectEqualityComparer`1";

/// The default key comparers a dictionary may name; their contents carry nothing this codec needs.
bool IsDefaultComparer(std::string_view className);

}  // namespace clay::nrbf
