#pragma once
// The fuzz targets work in a directory of their own that holds the delivered STREETS.DAT.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Makes the directory the current one on the first call; later calls only remove the files a run left.
void EnterFuzzDirectory();
// The delivered STREETS.DAT, written back.
void RestoreStreets();
const std::vector<std::uint8_t>& DeliveredStreets();

void WriteBytes(const std::string& path, const std::uint8_t* data, std::size_t size);
std::vector<std::uint8_t> ReadBytes(const std::string& path);

// Stops the run as a crash that libFuzzer reports, with the reason.
[[noreturn]] void FuzzFault(const std::string& what);
