// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <cstddef>
#include <span>
#include <string_view>

namespace tk {

// Decodes a whole JPEG file held in memory into an 8-bit image with its palette:
// 256 colours chosen for the picture (two-pass quantization), Floyd-Steinberg
// dithering, the accurate integer inverse DCT, fancy upsampling and the output
// colour space the library chooses for the file.
//
// The first error or warning of the decoder stops it and throws EJPEGException with
// the decoder's message, hexadecimal values written with "$" instead of "0x".
//
// A picture of more than `maxPixels` pixels is refused before any memory is taken
// ("Picture too large to show: W x H pixels"), and the decoder's working memory is
// held under `maxMemory` bytes ("Not enough memory to show a picture of W x H
// pixels"). A file whose colour components the palette cannot show (anything but
// grey, three colours, or CMYK) is refused before decoding with the decoder's own
// "Unsupported color conversion request".
struct DecodeLimits;
QImage decodeJpeg(std::span<const unsigned char> data, const DecodeLimits& limits);
QImage decodeJpeg(std::span<const unsigned char> data);
// The same for the bytes of a file as read into a string.
QImage decodeJpeg(std::string_view bytes);
QImage decodeJpeg(std::string_view bytes, const DecodeLimits& limits);

// A picture of more than 64 megapixels (8192 x 8192) is refused at its header, so
// that a small file claiming a huge picture (a decompression bomb) never takes the
// machine's memory or minutes of decoding; 1 GiB of working memory is what a picture
// of that size needs with two-pass quantization and a progressive file, and no more.
inline constexpr std::size_t kMaxPicturePixels = std::size_t{1} << 26;
inline constexpr std::size_t kMaxDecoderMemory = std::size_t{1} << 30;

struct DecodeLimits {
    std::size_t maxPixels = kMaxPicturePixels;
    std::size_t maxMemory = kMaxDecoderMemory;
};

// What decodeJpeg would tell of a picture whose sides are at most `largestSide`, found
// without making the game's picture: the same decoder, settings and limits read every
// byte the game's decode reads and stop at the same first error or warning (every
// error and warning of a decode arises in reading the file, none in making the
// palette), so the outcome is the game's; only the palette and its dithering, most
// of the work, are left out.
struct JpegExamination {
    QSize size;           // the picture's size, as decodeJpeg's picture has it
    bool decoded = false; // false: a side over `largestSide`, nothing decoded
    QImage thumbnail;     // when asked for: at most `thumbnailSide` on its longer side
};
// `thumbnailSide` 0: no thumbnail, and the picture is only read (no pixels made).
// Throws EJPEGException as decodeJpeg does.
JpegExamination examineJpeg(std::string_view bytes, int largestSide, int thumbnailSide);

} // namespace tk
