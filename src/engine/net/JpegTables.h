// A JPEG's Huffman tables, checked before the decoder reads them: a table lists how many codes
// it has of each length, and one that lists more than the 256 a table can hold would overrun
// the decoder's arrays. Every place a table could be read from is checked, wherever the file
// puts it (before or after the frame header, between the scans of a progressive picture).
#pragma once

#include <string_view>

namespace eng::net {

// False when some Huffman table segment of the JPEG `bytes` lists more than 256 codes.
bool jpegTablesFit(std::string_view bytes);

}  // namespace eng::net
