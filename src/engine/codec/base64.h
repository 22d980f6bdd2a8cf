#pragma once
// Base64 with the standard alphabet and padding. The writer never breaks lines. The reader skips white
// space and accepts missing padding, but refuses any other character, padding in the middle and a lone
// trailing character, since those mean the text was damaged rather than merely wrapped.
#include <string>
#include <string_view>

#include "engine/codec/codec_error.h"

namespace clay {

std::string Base64Encode(ByteSpan bytes);
/// Throws CodecError naming the offending character and its offset.
Bytes Base64Decode(std::string_view text);

}  // namespace clay
