/*
 * Serialises an image into BMP bytes and writes them through ZySafeFile. RowStride gives the
 * stored row length, FileSize builds on it, and FitsFormat uses that to guard the 32-bit fields
 * Header fills. Write makes its checks before it opens the file, then puts out header and rows in
 * file order.
 */
#include "DiagramBmpWriter.h"

#include <cstring>
#include <vector>

#include <QImage>

#include "ZySafeFile.h"

namespace
{
// BMP fields are little-endian, so the low byte goes first. The string must already reach past the
// last byte written.
void Put16(std::string& out, std::size_t at, std::uint16_t value)
{
    out[at] = static_cast<char>(value & 0xFF);
    out[at + 1] = static_cast<char>(value >> 8);
}

void Put32(std::string& out, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}
} // namespace

std::uint64_t DiagramBmpWriter::RowStride(int width)
{
    // Width 5 needs 15 bytes and is stored as (15 + 3) / 4 * 4 = 16; width 4 stays at 12. Widening
    // before the multiplication keeps a large width from overflowing int.
    return (static_cast<std::uint64_t>(width) * 3 + 3) / 4 * 4;
}

std::uint64_t DiagramBmpWriter::FileSize(int width, int height)
{
    return kHeaderSize + static_cast<std::uint64_t>(height) * RowStride(width);
}

bool DiagramBmpWriter::FitsFormat(int width, int height)
{
    // Readers take the size fields as signed 32-bit numbers.
    return width > 0 && height > 0 && FileSize(width, height) <= 0x7FFFFFFFu;
}

std::string DiagramBmpWriter::Header(int width, int height)
{
    // Fields not set below stay 0, among them compression, where 0 means uncompressed.
    std::string header(kHeaderSize, '\0');
    header[0] = 'B';
    header[1] = 'M';
    Put32(header, 2, static_cast<std::uint32_t>(FileSize(width, height)));
    Put32(header, 10, kHeaderSize);
    Put32(header, 14, 40);
    Put32(header, 18, static_cast<std::uint32_t>(width));
    // Positive: the rows run from the bottom up.
    Put32(header, 22, static_cast<std::uint32_t>(height));
    Put16(header, 26, 1);
    Put16(header, 28, 24);
    return header;
}

bool DiagramBmpWriter::Write(const std::string& path, const QImage& image, std::string* error, bool* opened)
{
    if (opened != nullptr)
        *opened = false;
    if (image.isNull() || !FitsFormat(image.width(), image.height()))
    {
        if (error != nullptr)
            *error = "the image is too large for a bitmap file";
        return false;
    }
    // The pixel loop reads three bytes per pixel in red, green, blue order, so other formats are
    // converted first.
    const QImage rgb = image.format() == QImage::Format_RGB888 ? image : image.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull())
    {
        if (error != nullptr)
            *error = "not enough memory for the image";
        return false;
    }
    ZySafeFile file(path);
    if (!file.IsOpen())
    {
        if (error != nullptr)
            *error = file.GetError();
        return false;
    }
    if (opened != nullptr)
        *opened = true;
    bool ok = file.Write(Header(rgb.width(), rgb.height()));
    // One buffer serves all rows: the pixel loop never touches the padding at its end, which stays
    // zero.
    std::vector<unsigned char> row(RowStride(rgb.width()), 0);
    for (int y = rgb.height() - 1; ok && y >= 0; --y)
    {
        const uchar* source = rgb.constScanLine(y);
        for (int x = 0; x < rgb.width(); ++x)
        {
            row[3 * x] = source[3 * x + 2];
            row[3 * x + 1] = source[3 * x + 1];
            row[3 * x + 2] = source[3 * x];
        }
        ok = file.Write(row.data(), row.size());
    }
    // Commit is skipped after any failed write, which leaves the target as it was.
    if (ok)
        ok = file.Commit();
    if (!ok && error != nullptr)
        *error = file.GetError();
    return ok;
}
