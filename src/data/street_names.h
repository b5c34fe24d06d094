#pragma once
// STREETS.DAT: one record of 65 slots of 13 bytes, a length byte and 12 character bytes each.

#include <array>
#include <cstdint>
#include <string>

#include "data/pstring.h"

constexpr int kStreetEntries = 65;
constexpr int kStreetSlotSize = 13;
constexpr int kStreetsFileSize = kStreetEntries * kStreetSlotSize;  // 845
constexpr const char* kStreetsFileName = "STREETS.DAT";

using StreetNames = std::array<PString<12>, kStreetEntries>;

// Both end the program with the run-time error report on failure.
void LoadStreetNamesFile(StreetNames& names, const std::string& path = kStreetsFileName);
void SaveStreetNamesFile(const StreetNames& names, const std::string& path = kStreetsFileName);
