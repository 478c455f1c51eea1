#pragma once

#include <cstdint>
#include <string>

class QImage;

// Writes an image as an uncompressed 24-bit bottom-up BMP file with the
// exact header the program has always written: a 14-byte file header, a
// 40-byte information header whose image-size, resolution and colour
// fields are 0, no colour table, then the rows from the bottom up, each W
// pixels of blue, green, red padded with zero bytes to a multiple of four.
// Qt's own BMP writer fills those fields differently.
class DiagramBmpWriter
{
public:
    static constexpr int kHeaderSize = 54;

    // Bytes of one stored row: 3 x width rounded up to a multiple of 4.
    static std::uint64_t RowStride(int width);
    // 54 + height x stride.
    static std::uint64_t FileSize(int width, int height);
    // Whether the file's 32-bit size field can hold a page this large.
    static bool FitsFormat(int width, int height);
    // The 54 header bytes.
    static std::string Header(int width, int height);

    // Writes the whole file beside the target and renames it over the target
    // only when every byte is written; on failure the old file is untouched,
    // no partial file remains, and `error` says why. `opened` tells whether
    // the new file could be created at all (false: the folder refuses it).
    static bool Write(const std::string& path, const QImage& image, std::string* error, bool* opened);
};
