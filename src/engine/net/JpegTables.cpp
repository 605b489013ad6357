#include "engine/net/JpegTables.h"

#include <cstddef>
#include <cstdint>

namespace eng::net {

namespace {

constexpr unsigned char kMarker = 0xff, kDefineHuffman = 0xc4;
constexpr int kMostCodes = 256;

// Reads as the decoder reads: past the end every byte is 0.
struct Bytes {
  std::string_view b;
  size_t at;
  unsigned next() { return at < b.size() ? static_cast<unsigned char>(b[at++]) : (at++, 0u); }
  bool ended() const { return at >= b.size(); }
};

// The segment whose length field starts at `at`: each table in it lists at most 256 codes.
bool segmentFits(std::string_view bytes, size_t at) {
  Bytes in{bytes, at};
  long left = long(in.next() << 8 | in.next()) - 2;
  while (left > 0 && !in.ended()) {
    const unsigned kind = in.next();
    if ((kind >> 4) > 1 || (kind & 15) > 3) return true;  // the decoder refuses it itself
    int codes = 0;
    for (int i = 0; i < 16; ++i) codes += int(in.next());
    if (codes > kMostCodes) return false;
    in.at += size_t(codes);
    left -= 17 + codes;
  }
  return true;
}

}  // namespace

bool jpegTablesFit(std::string_view bytes) {
  // The decoder reads a table segment only right after these two bytes, however it found
  // them, so every place they stand is checked; a place inside other data refuses the picture
  // only when it would read as a table too large.
  for (size_t i = 0; i + 1 < bytes.size(); ++i)
    if (static_cast<unsigned char>(bytes[i]) == kMarker && static_cast<unsigned char>(bytes[i + 1]) == kDefineHuffman &&
        !segmentFits(bytes, i + 2))
      return false;
  return true;
}

}  // namespace eng::net
