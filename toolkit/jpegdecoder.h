#pragma once

#include <QImage>
#include <cstddef>
#include <span>

namespace tk {

// Decodes a whole JPEG file held in memory into an 8-bit image with its palette:
// 256 colours chosen for the picture (two-pass quantization), Floyd-Steinberg
// dithering, the accurate integer inverse DCT, fancy upsampling and the output
// colour space the library chooses for the file.
//
// The first error or warning of the decoder stops it and throws EJPEGException with
// the decoder's message, hexadecimal values written with "$" instead of "0x".
QImage decodeJpeg(std::span<const unsigned char> data);

// The largest picture, in pixels, that is decoded; a larger one is refused with a
// clear message instead of exhausting memory.
inline constexpr std::size_t kMaxPicturePixels = std::size_t{16384} * 16384;

} // namespace tk
