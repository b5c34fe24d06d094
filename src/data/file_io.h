#pragma once
// Whole-record file access with the run-time error numbers of the program:
// 2 missing file, 100 fewer bytes read than asked for, 101 fewer bytes written, otherwise errno.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

constexpr int kErrorFileNotFound = 2;
constexpr int kErrorReadPastEnd = 100;
constexpr int kErrorShortWrite = 101;

// Reads the first record.size() bytes of the file; bytes behind them are ignored.
// Returns 0, or the error number.
int ReadRecord(const std::string& path, std::span<std::uint8_t> record);

// Writes the record to a temporary file beside the target, flushes and syncs it, and renames it over the
// target, so that a failure leaves the old file whole; then syncs the directory, so that the new file
// survives a power cut once this returns. Returns 0, or the error number.
int WriteRecord(const std::string& path, std::span<const std::uint8_t> record);
