// A PNG's chunks, tidied before the decoder reads them: a data chunk (IDAT) of no bytes adds
// nothing to the picture, and the decoder would copy it from nowhere, so such chunks are left out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng::net {

// The PNG `bytes` without its empty IDAT chunks; nothing when it has none (the usual case).
std::optional<std::string> withoutEmptyDataChunks(std::string_view bytes);

}  // namespace eng::net
