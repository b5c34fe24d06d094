/*
 * Copies street names between the slots of one fixed record and the table in memory, ending the
 * program through RunTimeError when the file access fails.
 */
#include "data/street_names.h"

#include <algorithm>

#include "data/file_io.h"
#include "data/halt.h"

void LoadStreetNamesFile(StreetNames& names, const std::string& path) {
  std::array<std::uint8_t, kStreetsFileSize> record{};
  // Fails before the loop, so names is untouched on an error.
  if (const int error = ReadRecord(path, record); error != 0) RunTimeError(error, "reading " + path);
  for (int i = 0; i < kStreetEntries; ++i) {
    const auto* slot = record.data() + i * kStreetSlotSize;
    names[i].length = slot[0];
    // All 12 bytes go across whatever the length, so the bytes behind a short name survive a load
    // and save.
    std::copy_n(slot + 1, 12, names[i].chars.begin());
  }
}

void SaveStreetNamesFile(const StreetNames& names, const std::string& path) {
  std::array<std::uint8_t, kStreetsFileSize> record{};
  for (int i = 0; i < kStreetEntries; ++i) {
    auto* slot = record.data() + i * kStreetSlotSize;
    slot[0] = names[i].length;
    std::copy_n(names[i].chars.begin(), 12, slot + 1);
  }
  if (const int error = WriteRecord(path, record); error != 0) RunTimeError(error, "writing " + path);
}
