#pragma once
// The list of child packages that a container application shares with the phone: kept in the native
// shared preference "child_package_list", merged with the list shipped in the built-in resources
// ("HuboraSubPackageData"), with each package's last play time and whether it is open. Every operation
// reads the list afresh and writes it back whole. Main thread.
#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "framework/core/startup/app_initializer.h"

namespace Tovaro::Product {

struct SubPackageHandlerData {
  std::string id;
  std::string iconPath;
  std::string name;
  /// "-1" not deletable, "0" never played, else the Unix seconds of the last start of play.
  std::string timestamp;
  std::string subpkgPath;
  /// "1" while being played.
  std::string isOpen;
};
BOOST_DESCRIBE_STRUCT(SubPackageHandlerData, (), (id, iconPath, name, timestamp, subpkgPath, isOpen))

enum class SubPackageTimeSettings { Now = -1000, NotDeletable = -1, NeverPlayed = 0 };
BOOST_DESCRIBE_ENUM(SubPackageTimeSettings, Now, NotDeletable, NeverPlayed)

/// Names the folder under which the child packages' relative paths resolve.
class ISubPackagePathGetter {
 public:
  virtual ~ISubPackagePathGetter() = default;
  virtual std::string GetPath() = 0;
};

/// The persistent bundle folder.
class OrnSubPackageData : public ISubPackagePathGetter {
 public:
  std::string GetPath() override;
};

/// "subpkg" in the persistent data folder on international channels, else the maker's folder.
class SubPackagePathGetterExample : public ISubPackagePathGetter {
 public:
  std::string GetPath() override;
};

class SubPackageHandler : public Orn::IAppInitializer {
 public:
  static constexpr const char* SP_KEY = "child_package_list";
  static constexpr const char* ORN_CFG_KEY = "sub_package_parent_folder";
  static constexpr const char* kShippedList = "HuboraSubPackageData";
  static const std::vector<std::string> FIELDS_2_UPDATE;

  /// The initializer: runs InitlializeStaticly in a container application, else logs the skip.
  void Initialize() override;
  static void InitlializeStaticly();
  static void SetPlayTime(const std::string& name, SubPackageTimeSettings settings);
  static void EndPlay();
  /// The stored list merged with the shipped one; never fails.
  static std::vector<SubPackageHandlerData> GetData();
  static void SetData(const std::vector<SubPackageHandlerData>& list);

 private:
  static void InitData(SubPackageHandlerData& item, bool resetTimestamp);
  static std::string GetParentFolder();
};

}  // namespace Tovaro::Product
