/*
 * Maps each coin-record item to its item id by using the member's value as an index into a
 * constant table. The table and the enum share nothing but their order.
 */
#include "game/foundation/analytics/event_tool_type.h"

#include <array>

namespace Pantrovia {

// The views refer to string literals, so they stay valid for the whole run. The array size is
// fixed at 108: a surplus id does not compile, but too few would leave empty views at the end.
std::optional<std::string_view> DescribeEnumerator(EventToolType type) {
  // In member order. The sixth Western table set carries a wallpaper-style id, as the records always had.
  static constexpr std::array<std::string_view, 108> kIds = {
      "XDESK10001", "XDESK10002", "XDESK10003", "XDESK10004", "XDESK10005", "XWALL10006", "XWALL10001",
      "XWALL10002", "XWALL10003", "XWALL10004", "XWALL10005", "XFLOOR0001", "XFLOOR0002", "XFLOOR0003",
      "XFLOOR0004", "XFLOOR0005", "XDECO10001", "XDECO10002", "XDECO10003", "XDECO10004", "XDECO10005",
      "XDECO10006", "XDECO10007", "XDECO10008", "XDECO10009", "XDECO10010", "RWALL10001", "RWALL10002",
      "RWALL10003", "RWALL10004", "RWALL10005", "RFLOOR0001", "RFLOOR0002", "RFLOOR0003", "RFLOOR0004",
      "RFLOOR0005", "RDECO10001", "RDECO10002", "RDECO10003", "RDECO10004", "RDECO10005", "RDECO10006",
      "RDECO10007", "RDECO10008", "RDECO10009", "RDECO10010", "RDESK10001", "RDESK10002", "RDESK10003",
      "RDESK10004", "RDESK10005", "RDESK10006", "YZSL1",      "YZSL2",      "YZSL3",      "YZSL4",
      "GUO1",       "GUO2",       "GUO3",       "GUO4",       "TBG1",       "TBG2",       "TBG3",
      "TBG4",       "KX1",        "KX2",        "KX3",        "KX4",        "ZS1",        "ZS2",
      "ZS3",        "ZS4",        "ZS5",        "XSF1",       "XSF2",       "XSC1",       "XSC2",
      "XSC3",       "XSC4",       "XSB1",       "XSB2",       "XSB3",       "XSB4",       "XSA1",
      "XSA2",       "XSA3",       "XSA4",       "RSF1",       "RSF2",       "RSC1",       "RSC2",
      "RSC3",       "RSC4",       "RSB1",       "RSB2",       "RSB3",       "RSB4",       "RSA1",
      "RSA2",       "RSA3",       "RSA4",       "FK1",        "FK2",        "QJG1",       "JS1",
      "MH1",        "SC1",        "XYX1",
  };
  // A negative value becomes a very large unsigned number here, so the single upper-bound check
  // below rejects it too.
  auto index = size_t(type);
  // The last valid index is 107, 小游戏; 108 yields no id.
  if (index >= kIds.size()) return std::nullopt;
  // For example, A级锅 is value 56 and gives "GUO1".
  return kIds[index];
}

}  // namespace Pantrovia
