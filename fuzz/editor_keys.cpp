// Any key stream into the street editor: it ends, or waits for more keys, without fault; STREETS.DAT is then
// the delivered file, or 845 bytes with entry 0 as it was and every name beginning with its block's letter.
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "data/halt.h"
#include "data/street_names.h"
#include "editor/editor_state.h"
#include "editor/street_editor.h"
#include "fuzz_directory.h"
#include "platform/headless/headless_text_host.h"

namespace {

void CheckStreets() {
  const std::vector<std::uint8_t> file = ReadBytes("STREETS.DAT");
  if (file == DeliveredStreets()) return;
  if (file.size() != static_cast<std::size_t>(kStreetsFileSize)) FuzzFault("STREETS.DAT has a new size");
  if (!std::equal(file.begin(), file.begin() + kStreetSlotSize, DeliveredStreets().begin())) {
    FuzzFault("entry 0 changed");
  }
  for (int s = 1; s < kStreetEntries; ++s) {
    const std::uint8_t* slot = file.data() + s * kStreetSlotSize;
    const char letter = static_cast<char>('A' + (s - 1) / 4);
    if (slot[0] == 0 || slot[0] > 10 || std::toupper(slot[1]) != letter) {
      FuzzFault("street " + std::to_string(s) + " lost its block letter or its length");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EnterFuzzDirectory();
  editor = EditorState{};
  {
    HeadlessTextHost host;
    host.TypeKeys(std::string_view(reinterpret_cast<const char*>(data), size));
    try {
      StreetEditor();
    } catch (const TextScriptExhausted&) {
    } catch (const ProgramHalt& halt) {
      FuzzFault("the editor stopped with " + std::to_string(halt.code) + ": " + halt.report);
    }
  }
  exitHandler = nullptr;
  CheckStreets();
  return 0;
}
