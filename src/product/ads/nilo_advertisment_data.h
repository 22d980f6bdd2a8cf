#pragma once
// One ad or promotion entry as the native layer describes it (every field text, keyed by its name), its
// kinds and media types, and the choice of the start-up entry and of the self-promotion order.
#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace Tovaro::Product {

/// Where the native banner sits; the value goes to the native call unchanged.
enum class ADPosition { NONE, TOP_LEFT, TOP_CENTER, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_CENTER, BOTTOM_RIGHT };
BOOST_DESCRIBE_ENUM(ADPosition, NONE, TOP_LEFT, TOP_CENTER, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_CENTER,
                    BOTTOM_RIGHT)

/// The values of NiloAdvertismentData::adType.
struct AdKind {
  static constexpr const char* AD = "ad";
  static constexpr const char* INDEPENDENTAD = "independentad";
  static constexpr const char* SELFAD = "selfad";  // the maker's own promotion
  static constexpr const char* THIRDAD = "thirdad";
  static constexpr const char* DEFAULTAD = "default";  // the built-in picture in the streaming assets
};

/// The values of NiloAdvertismentData::mediaType.
struct NiloAdMediaType {
  static constexpr const char* INDEPENDENT = "1";
  static constexpr const char* ALL_AGE = "2";
  static constexpr const char* ONE_AGE = "3";  // one age band, given in mediaAge
};

class NiloAdType {};

struct NiloAdvertismentData {
  std::string adID, adType, appLink, appKey, appName, ident, iconPath, localApkPath, localImagePath, mediaAge,
      mediaType, openType, showNum, updateTime, vertiserId, tag, adId, adKey, folderPath;

  /// Both spellings of the key are accepted; "adId" wins when set.
  const std::string& AdID() const { return adId.empty() ? adID : adId; }
  const std::string& AdType() const { return adType; }
  const std::string& AppLink() const { return appLink; }
  const std::string& AppKey() const { return appKey; }
  const std::string& AppName() const { return appName; }
  const std::string& Ident() const { return ident; }
  const std::string& IconPath() const { return iconPath; }
  const std::string& LocalApkPath() const { return localApkPath; }
  /// The icon when there is one; the default picture lies in the streaming assets.
  std::string LocalImagePath() const;
  const std::string& MediaAge() const { return mediaAge; }
  const std::string& MediaType() const { return mediaType; }
  const std::string& OpenType() const { return openType; }
  const std::string& ShowNum() const { return showNum; }
  const std::string& UpdateTime() const { return updateTime; }
  const std::string& VertiserId() const { return vertiserId; }
  const std::string& Tag() const { return tag; }
  const std::string& AdKey() const { return adKey; }
  const std::string& FolderPath() const { return folderPath; }
};
BOOST_DESCRIBE_STRUCT(NiloAdvertismentData, (),
                      (adID, adType, appLink, appKey, appName, ident, iconPath, localApkPath, localImagePath,
                       mediaAge, mediaType, openType, showNum, updateTime, vertiserId, tag, adId, adKey,
                       folderPath))

/// A JSON array of entries is parsed as {"array": ...}.
struct NiloAdvertismentDataArrayWrapper {
  std::vector<NiloAdvertismentData> array;
};
BOOST_DESCRIBE_STRUCT(NiloAdvertismentDataArrayWrapper, (), (array))

struct NiloAdDataHelper {
  /// The start-up entry as an array of one: the first "ad" entry, else the first of media type "1", "2",
  /// then "3"; an empty entry when none matches. Nothing without an array.
  static std::vector<NiloAdvertismentData> StartUpData(const std::vector<NiloAdvertismentData>* tempData);
  /// The first "ad" entry alone when there is one; otherwise the self-promotions of media type "2", then
  /// those of "3", each in array order.
  static std::vector<NiloAdvertismentData> SortKQData(const std::vector<NiloAdvertismentData>& data);
};

}  // namespace Tovaro::Product
