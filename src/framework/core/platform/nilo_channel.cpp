#include "framework/core/platform/nilo_channel.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "framework/core/json/json_text.h"

namespace Tovaro::Orn::Internal {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool In(const std::vector<NiloChannel>& group, NiloChannel c) {
  return std::find(group.begin(), group.end(), c) != group.end();
}

}  // namespace

NiloChannel NiloChannelHelper::FromString(std::string_view channelStr) {
  std::optional<NiloChannel> found;
  auto text = json_detail::Trim(channelStr);
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<NiloChannel>>([&](auto d) {
    if (!found && SameIgnoringCase(d.name, text)) found = d.value;
  });
  if (!found)
    if (auto n = json_detail::ParseInt64(text)) found = NiloChannel(*n);
  if (!found)
    throw std::invalid_argument(fmt::format(
        "\"{}\" names no distribution channel; set UMENG_CHANNEL in the manifest to one such as A030",
        channelStr));
  return *found;
}

std::string_view NiloChannelHelper::Name(NiloChannel channel) {
  std::string_view name;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<NiloChannel>>([&](auto d) {
    if (d.value == channel) name = d.name;
  });
  return name;
}

std::vector<NiloChannel> NiloChannelHelper::GetInternationalChannels() {
  return {NiloChannel::A005, NiloChannel::A024, NiloChannel::A030};
}
std::vector<NiloChannel> NiloChannelHelper::GetChineseInternationalChannels() {
  return {NiloChannel::A004, NiloChannel::A023, NiloChannel::A016, NiloChannel::A022};
}
std::vector<NiloChannel> NiloChannelHelper::GetPureChannels() { return {NiloChannel::A000}; }

std::vector<std::string> NiloChannelHelper::GetInternationalChannelsString() {
  return ToChannelStringArray(GetInternationalChannels());
}

bool NiloChannelHelper::IsInternationalChannel(NiloChannel channel) {
  return In(GetInternationalChannels(), channel);
}
bool NiloChannelHelper::IsInternationalChannel(std::string_view channelString) {
  return IsInternationalChannel(FromString(channelString));
}
bool NiloChannelHelper::IsChineseInternationalChannels(NiloChannel channel) {
  return In(GetChineseInternationalChannels(), channel);
}
bool NiloChannelHelper::IsPurePackeageChannel(NiloChannel channel) { return In(GetPureChannels(), channel); }

bool NiloChannelHelper::Equals(NiloChannel channel, std::string_view channelStr) {
  return Name(channel) == channelStr;
}

std::vector<NiloChannel> NiloChannelHelper::ToNiloChannelArray(const std::vector<std::string>& channels) {
  std::vector<NiloChannel> out;
  for (auto& c : channels) out.push_back(FromString(c));
  return out;
}

std::vector<std::string> NiloChannelHelper::ToChannelStringArray(const std::vector<NiloChannel>& channels) {
  std::vector<std::string> out;
  for (auto c : channels) out.emplace_back(Name(c));
  return out;
}

}  // namespace Tovaro::Orn::Internal
