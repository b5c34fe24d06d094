// Any bytes as STREETS.DAT, only loaded, for speed: a file shorter than the record stops the program with
// error 100; any other gives each of the 65 names its slot's length byte and 12 characters, of which the name
// shows as many as the length byte says, 12 at most.
#include <algorithm>
#include <cstdint>
#include <string>

#include "data/halt.h"
#include "data/street_names.h"
#include "fuzz_directory.h"

namespace {

void CheckNames(const StreetNames& names, const std::uint8_t* data) {
  for (int i = 0; i < kStreetEntries; ++i) {
    const std::uint8_t* slot = data + i * kStreetSlotSize;
    const std::string shown(slot + 1, slot + 1 + std::min<int>(slot[0], 12));
    if (names[i].length != slot[0] || !std::equal(names[i].chars.begin(), names[i].chars.end(), slot + 1)) {
      FuzzFault("name " + std::to_string(i) + " does not hold its slot's bytes");
    }
    if (names[i].str() != shown) FuzzFault("name " + std::to_string(i) + " shows other characters");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  UseFuzzDirectory();
  WriteBytes(kStreetsFileName, data, size);
  exitHandler = nullptr;
  try {
    StreetNames names;
    LoadStreetNamesFile(names);
    if (size < static_cast<std::size_t>(kStreetsFileSize)) FuzzFault("a short STREETS.DAT was loaded");
    CheckNames(names, data);
  } catch (const ProgramHalt& halt) {
    CheckHalt(halt.code, halt.report, size < static_cast<std::size_t>(kStreetsFileSize));
  }
  return 0;
}
