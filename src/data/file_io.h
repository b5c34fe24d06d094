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

// Reads the first record.size() bytes of the file; bytes behind them are ignored. Anything but a regular
// file is refused at once (a directory with EISDIR, a FIFO or a device with EINVAL).
// Returns 0, or the error number.
int ReadRecord(const std::string& path, std::span<std::uint8_t> record);

// Writes the record to a temporary file beside the target (with the read and write bits of the regular
// file it replaces, no others), flushes and syncs it, and renames it over the target, so that a failure
// leaves the old file whole; then syncs the directory, so that the new file survives a power cut once this
// returns. Returns 0, or the error number. With `renamed`, tells whether the new file took the target's
// name: a failure then was the directory's sync alone.
int WriteRecord(const std::string& path, std::span<const std::uint8_t> record, bool* renamed = nullptr);

// Puts a file holding the record at the path unless something is there already (a file, a dangling
// symbolic link), atomically: a file that appears meanwhile is never replaced. Returns 0 when the path is
// taken (by this record or by what was there), or the error number.
int CreateRecord(const std::string& path, std::span<const std::uint8_t> record);
