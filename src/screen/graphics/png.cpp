/*
 * Builds a PNG image in memory and then writes it to disk as a whole. Begin lays down the
 * signature and header, Encode adds the palette and pixel aspect for the game screen, and Finish
 * packs the rows and closes the image. The RGB variant goes straight from Begin to its rows and
 * Finish. If packing fails, the result is false and no file is touched.
 */
#include "screen/graphics/png.h"

#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

// Pixels per unit across and down: a pixel shows 480/350 times as tall as wide, so 640 x 350 fills 4:3.
constexpr std::uint32_t kPixelsPerUnitX = 480;
constexpr std::uint32_t kPixelsPerUnitY = 350;

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  // PNG stores numbers high byte first: 640 goes out as 00 00 02 80.
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& data) {
  PutU32(out, static_cast<std::uint32_t>(data.size()));
  // The checksum covers the type and the data but not the length, so its start is noted after the
  // length is written. For the empty IEND chunk it covers just the four type bytes.
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
  PutU32(out, static_cast<std::uint32_t>(crc));
}

constexpr std::uint8_t kPaletteImage = 3;
constexpr std::uint8_t kRgbImage = 2;

// The signature and the header; the caller adds the chunks up to the pixels.
std::vector<std::uint8_t> Begin(int width, int height, std::uint8_t colourType) {
  static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> png(std::begin(kSignature), std::end(kSignature));
  std::vector<std::uint8_t> header;
  PutU32(header, static_cast<std::uint32_t>(width));
  PutU32(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, colourType, 0, 0, 0});  // 8 bits, deflate, filter set 0, no interlace
  PutChunk(png, "IHDR", header);
  return png;
}

// The rows, each behind its filter byte 0, packed; then the end.
bool Finish(std::vector<std::uint8_t>& png, const std::vector<std::uint8_t>& rows) {
  // compressBound gives the most room the packed rows can need; compress2 then sets packedSize to
  // the size used, and the resize below cuts off the rest.
  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  std::vector<std::uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()),
                Z_BEST_COMPRESSION) != Z_OK) {
    return false;
  }
  packed.resize(packedSize);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", {});
  return true;
}

void PutRgb(std::vector<std::uint8_t>& out, std::uint32_t rgb) {
  out.insert(out.end(), {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                         static_cast<std::uint8_t>(rgb)});
}

bool Encode(const Framebuffer& screen, std::vector<std::uint8_t>& png) {
  png = Begin(kScreenWidth, kScreenHeight, kPaletteImage);
  std::vector<std::uint8_t> palette;
  // The background colour is worked into entry 0 here, so the pixels can stay plain indices.
  for (int i = 0; i < 16; ++i) PutRgb(palette, ShownColor(screen, static_cast<std::uint8_t>(i)));
  // PNG wants the palette and the aspect ahead of the pixel data, so both go in before Finish.
  PutChunk(png, "PLTE", palette);

  std::vector<std::uint8_t> aspect;
  PutU32(aspect, kPixelsPerUnitX);
  PutU32(aspect, kPixelsPerUnitY);
  aspect.push_back(0);  // unit unknown: the aspect only
  PutChunk(png, "pHYs", aspect);

  std::vector<std::uint8_t> rows;
  // Each row is a filter byte and 640 indices: 641 * 350 = 224350 bytes in all.
  rows.reserve(static_cast<std::size_t>((kScreenWidth + 1) * kScreenHeight));
  for (int y = 0; y < kScreenHeight; ++y) {
    rows.push_back(0);
    const auto* row = screen.pixels.data() + y * kScreenWidth;
    for (int x = 0; x < kScreenWidth; ++x) rows.push_back(row[x] & 15);
  }
  return Finish(png, rows);
}

// Writes through a temporary file beside the target and renames it over the target.
bool WriteWhole(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const std::string temporary = path + ".tmp";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) return false;
  bool good = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // good stands last in these tests so that the flush, sync and close still run after an earlier
  // failure and the file does not stay open.
  good = std::fflush(file) == 0 && good;
  // The data is forced to disk before the rename, so that the target's name does not pass to a
  // file whose content is still unwritten.
  good = fsync(fileno(file)) == 0 && good;
  good = std::fclose(file) == 0 && good;
  if (good && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  // On failure the target keeps its old content and the temporary file is removed.
  std::remove(temporary.c_str());
  return false;
}

}  // namespace

bool WriteScreenPng(const Framebuffer& screen, const std::string& path) {
  std::vector<std::uint8_t> png;
  return Encode(screen, png) && WriteWhole(path, png);
}

bool WriteRgbPng(int width, int height, const std::vector<std::uint32_t>& rgb, const std::string& path) {
  // rgb must hold width * height values, row by row from the top, each 0xRRGGBB; bits above the
  // low 24 are dropped.
  std::vector<std::uint8_t> png = Begin(width, height, kRgbImage);
  std::vector<std::uint8_t> rows;
  // A row 2 pixels wide takes 2 * 3 + 1 = 7 bytes.
  rows.reserve(static_cast<std::size_t>((width * 3 + 1) * height));
  for (int y = 0; y < height; ++y) {
    rows.push_back(0);
    for (int x = 0; x < width; ++x) PutRgb(rows, rgb[static_cast<std::size_t>(y * width + x)]);
  }
  return Finish(png, rows) && WriteWhole(path, png);
}
