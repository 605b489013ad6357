#include "engine/net/PngChunks.h"

#include <cstdint>

namespace eng::net {

namespace {

constexpr size_t kSignature = 8;
constexpr size_t kFraming = 12;  // length, type and checksum around a chunk's data

uint32_t be32(std::string_view b, size_t at) {
  auto u = [&](size_t i) { return uint32_t(static_cast<unsigned char>(b[at + i])); };
  return u(0) << 24 | u(1) << 16 | u(2) << 8 | u(3);
}

// Calls f(at, size) for each whole chunk in order, as the decoder walks them, up to the end
// chunk or the first one that runs past the bytes.
template <class F>
void eachChunk(std::string_view b, F&& f) {
  size_t at = kSignature;
  while (at + kFraming <= b.size()) {
    const size_t length = be32(b, at);
    if (length > b.size() - at - kFraming) return;
    const std::string_view type = b.substr(at + 4, 4);
    f(at, length + kFraming, type, length);
    if (type == "IEND") return;
    at += length + kFraming;
  }
}

bool emptyData(std::string_view type, size_t length) { return type == "IDAT" && length == 0; }

}  // namespace

std::optional<std::string> withoutEmptyDataChunks(std::string_view bytes) {
  bool any = false;
  eachChunk(bytes, [&](size_t, size_t, std::string_view type, size_t length) { any = any || emptyData(type, length); });
  if (!any) return std::nullopt;
  std::string out(bytes.substr(0, kSignature));
  size_t end = kSignature;
  eachChunk(bytes, [&](size_t at, size_t size, std::string_view type, size_t length) {
    if (!emptyData(type, length)) out.append(bytes.substr(at, size));
    end = at + size;
  });
  out.append(bytes.substr(end));  // whatever follows, as it was
  return out;
}

}  // namespace eng::net
