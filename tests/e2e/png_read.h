/*
 * Loads a PNG into palette indices and colours for tests to look up by pixel. ReadPng walks the
 * chunks up to IEND, gathers the compressed data, inflates it in one go and strips the filter byte
 * from each row. It stops at the first problem and returns it as text, so the image is usable only
 * after an empty result.
 */
#pragma once
// Reads the PNG files the game writes: 8-bit palette images, unfiltered rows; checks every chunk's CRC.

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Indices are stored row by row without padding. The lookups expect x below width and y below
// height.
struct PngImage {
  std::uint32_t width = 0, height = 0;
  std::vector<std::uint32_t> palette;  // 0xRRGGBB
  std::vector<std::uint8_t> indices;
  bool hasPhys = false;
  std::uint32_t physX = 0, physY = 0;
  std::uint8_t physUnit = 0;

  std::uint8_t IndexAt(std::uint32_t x, std::uint32_t y) const { return indices[y * width + x]; }
  std::uint32_t RgbAt(std::uint32_t x, std::uint32_t y) const { return palette.at(IndexAt(x, y)); }
};

// PNG numbers have their highest byte first: 00 00 01 2C is 300.
inline std::uint32_t PngU32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// Returns an empty text on success, else what is wrong with the file.
inline std::string ReadPng(const std::string& path, PngImage& image) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot open " + path;
  const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), {}};
  static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (file.size() < 8 || !std::equal(std::begin(kSignature), std::end(kSignature), file.begin())) {
    return "no PNG signature";
  }
  std::vector<std::uint8_t> packed;
  bool ended = false;
  for (std::size_t at = 8; !ended;) {
    // A chunk has 12 bytes besides its data: length, type and CRC of 4 each. This check also keeps
    // the subtraction below from wrapping under zero.
    if (at + 12 > file.size()) return "file ends inside a chunk";
    const std::uint32_t length = PngU32(&file[at]);
    if (length > file.size() - at - 12) return "chunk longer than the file";
    const std::string type(file.begin() + static_cast<long>(at) + 4,
                           file.begin() + static_cast<long>(at) + 8);
    const std::uint8_t* data = &file[at + 8];
    // The CRC covers the type and the data but not the length field, hence the start at + 4 and
    // the length + 4.
    const uLong crc = crc32(0L, &file[at + 4], length + 4);
    if (crc != PngU32(data + length)) return "bad CRC in " + type;
    if (type == "IHDR") {
      if (length != 13) return "bad IHDR";
      image.width = PngU32(data);
      image.height = PngU32(data + 4);
      // In order: bit depth, colour type (3 is palette), compression, filter method and interlace.
      if (data[8] != 8 || data[9] != 3 || data[10] != 0 || data[11] != 0 || data[12] != 0) {
        return "not an 8-bit palette image without interlace";
      }
    } else if (type == "PLTE") {
      for (std::uint32_t i = 0; i + 3 <= length; i += 3) {
        // Colours are appended, so the caller passes a fresh PngImage.
        image.palette.push_back(std::uint32_t{data[i]} << 16 | std::uint32_t{data[i + 1]} << 8 | data[i + 2]);
      }
    } else if (type == "pHYs" && length == 9) {
      image.hasPhys = true;
      image.physX = PngU32(data);
      image.physY = PngU32(data + 4);
      image.physUnit = data[8];
    } else if (type == "IDAT") {
      // The chunks' data form one zlib stream that may be split anywhere, so it is joined before
      // inflating.
      packed.insert(packed.end(), data, data + length);
    } else if (type == "IEND") {
      ended = true;
    }
    at += 12 + length;
  }
  if (image.width == 0 || image.height == 0) return "no IHDR";
  // Each row has a filter byte in front: a 4 x 2 image inflates to 5 * 2 = 10 bytes.
  std::vector<std::uint8_t> rows(std::size_t{image.width + 1} * image.height);
  uLongf size = static_cast<uLongf>(rows.size());
  // size goes in as the room available and comes out as the bytes written, so data that is too
  // short is caught by the comparison.
  if (uncompress(rows.data(), &size, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
      size != rows.size()) {
    return "image data does not inflate to " + std::to_string(rows.size()) + " bytes";
  }
  image.indices.clear();
  for (std::uint32_t y = 0; y < image.height; ++y) {
    const auto* row = &rows[std::size_t{y} * (image.width + 1)];
    if (row[0] != 0) return "row " + std::to_string(y) + " is filtered";
    image.indices.insert(image.indices.end(), row + 1, row + 1 + image.width);
  }
  // Checked once here, so that RgbAt finds a colour for every pixel.
  for (const std::uint8_t index : image.indices) {
    if (index >= image.palette.size()) return "pixel index outside the palette";
  }
  return {};
}
