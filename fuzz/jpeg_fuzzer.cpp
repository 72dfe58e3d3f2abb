// SPDX-License-Identifier: GPL-3.0-or-later
// The JPEG decoder and its palette, on any bytes. The limits are smaller than the
// program's so that every input decodes within the fuzzer's time limit under the
// sanitizers; the code that enforces them is the same.
#include "toolkit/errors.h"
#include "toolkit/jpegdecoder.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const tk::DecodeLimits limits{.maxPixels = std::size_t{1} << 20, .maxMemory = std::size_t{64} << 20};
    try {
        const QImage image = tk::decodeJpeg({data, size}, limits);
        // Every pixel must index a colour of the palette.
        const auto colours = static_cast<unsigned>(image.colorCount());
        for (int y = 0; y < image.height(); ++y) {
            const uchar* row = image.constScanLine(y);
            for (int x = 0; x < image.width(); ++x)
                if (row[x] >= colours)
                    __builtin_trap();
        }
    } catch (const tk::EJPEGException&) {
    }
    return 0;
}
