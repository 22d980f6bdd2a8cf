#pragma once
// The distribution channel a build is made for, named in the Android manifest ("UMENG_CHANNEL"), and the
// fixed channel groups the framework and the product layer branch on.
#include <boost/describe.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Tovaro::Orn::Internal {

enum class NiloChannel {
  None,
  A000,
  A001,
  A002,
  A003,
  A003_SDK,
  A004,
  A005,
  A006,
  A008,
  A009,
  A011,
  A015,
  A016,
  A017,
  A018,
  A019,
  A020,
  A021,
  A022,
  A023,
  A023_SDK,
  A024,
  A029,
  A030,
  G001,
  G006,
  AppStore
};
BOOST_DESCRIBE_ENUM(NiloChannel, None, A000, A001, A002, A003, A003_SDK, A004, A005, A006, A008, A009, A011,
                    A015, A016, A017, A018, A019, A020, A021, A022, A023, A023_SDK, A024, A029, A030, G001,
                    G006, AppStore)

struct NiloChannelHelper {
  /// The channel of that name in any letter case, or of that number; raises std::invalid_argument for
  /// text that names none (the empty text included).
  static NiloChannel FromString(std::string_view channelStr);
  static std::string_view Name(NiloChannel channel);

  static std::vector<NiloChannel> GetInternationalChannels();
  static std::vector<NiloChannel> GetChineseInternationalChannels();
  static std::vector<NiloChannel> GetPureChannels();
  static std::vector<std::string> GetInternationalChannelsString();

  static bool IsInternationalChannel(NiloChannel channel);
  static bool IsInternationalChannel(std::string_view channelString);
  static bool IsChineseInternationalChannels(NiloChannel channel);
  static bool IsPurePackeageChannel(NiloChannel channel);
  /// The channel's name equals the text exactly.
  static bool Equals(NiloChannel channel, std::string_view channelStr);

  static std::vector<NiloChannel> ToNiloChannelArray(const std::vector<std::string>& channels);
  static std::vector<std::string> ToChannelStringArray(const std::vector<NiloChannel>& channels);
};

}  // namespace Tovaro::Orn::Internal
