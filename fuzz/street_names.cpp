// Any bytes as STREETS.DAT: a file shorter than the record stops the program with error 100; any other is
// shown on the whole board and in the title deed panel, and a renamed street is written back as the first
// 845 bytes with only the renamed slot's length and first characters changed.
#include "data/street_names.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "data/game_state.h"
#include "data/halt.h"
#include "flow/startup.h"
#include "fuzz_directory.h"
#include "platform/headless/headless_host.h"
#include "screen/panels.h"

namespace {

constexpr std::size_t kRecord = kStreetsFileSize;

void ShowOnTheBoard() {
  gs = GameState{};
  exitHandler = nullptr;
  HeadlessHost host;
  StartUp();
  gs.squareCount = kMaxSquares;
  DrawBoard();
  for (int s = 1; s <= kMaxSquares; ++s) {
    SelectPanel(6);
    ClearPanel();
    OutTextXY(1, 1, gs.streetName[s].str());
  }
  ShutDown();
}

// Street 1 renamed "Ax" as the editor does it, and the names written back.
void RenameAndSave(const std::vector<std::uint8_t>& before) {
  StreetNames names;
  LoadStreetNamesFile(names);
  names[1] = "Ax";
  SaveStreetNamesFile(names);
  std::vector<std::uint8_t> expected(before.begin(), before.begin() + kRecord);
  expected[13] = 2;
  expected[14] = 'A';
  expected[15] = 'x';
  if (ReadBytes("STREETS.DAT") != expected) FuzzFault("the names were written back with other bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EnterFuzzDirectory();
  WriteBytes("STREETS.DAT", data, size);
  const std::vector<std::uint8_t> before(data, data + size);
  try {
    ShowOnTheBoard();
    if (size < kRecord) FuzzFault("a short STREETS.DAT was loaded");
    RenameAndSave(before);
  } catch (const ProgramHalt& halt) {
    CheckHalt(halt.code, halt.report, size < kRecord);
  }
  exitHandler = nullptr;
  return 0;
}
