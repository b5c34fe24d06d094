#pragma once
// The fuzz targets work in a directory of their own that holds the delivered STREETS.DAT. As they change into
// it, the paths given to libFuzzer are made absolute first (LLVMFuzzerInitialize, in fuzz_directory.cpp), so
// a corpus or an artifact prefix relative to where the fuzzer starts still works.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Makes the directory the current one on the first call; later calls only remove the files a run left.
void EnterFuzzDirectory();
// Makes the directory the current one on the first call, with the delivered STREETS.DAT; later calls do
// nothing, for the targets that only write their own input file.
void UseFuzzDirectory();
// The delivered STREETS.DAT, written back.
void RestoreStreets();
const std::vector<std::uint8_t>& DeliveredStreets();

void WriteBytes(const std::string& path, const std::uint8_t* data, std::size_t size);
std::vector<std::uint8_t> ReadBytes(const std::string& path);

// Stops the run as a crash that libFuzzer reports, with the reason.
[[noreturn]] void FuzzFault(const std::string& what);
// A program halt is a fault unless it is error 100 on a file shorter than its record.
void CheckHalt(int code, const std::string& report, bool shortFile);
