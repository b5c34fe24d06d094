#include "flow/save_game.h"

#include <string>

#include "data/game_state.h"
#include "data/play_place.h"
#include "data/saved_game.h"
#include "data/sync_directory.h"
#include "screen/graphics/crt.h"
#include "screen/graphics/graph.h"
#include "screen/prompts.h"

void AskGameFileName() {
  gs.textLineY = 10;
  OutTextXY(1, 1, "Enter Game #");
  ReadText('0', 'z', Question::gameName);
  // The file of that name is looked for among the files as stored now, another tab's included.
  RefreshDirectory();
  NameSavedGame(gs.messageText.str());
}

// Before writing, the game says the file name the typed name gives (cut to 12 characters, a file of the
// same name in another case kept); after, that it is saved and, natively, where.
namespace {

constexpr std::size_t kPanelLineLength = 21;
constexpr unsigned kSavedShownMs = 1500;

// "Saved in" and the play directory in lines of the panel's width, its end kept when it is longer.
void TellWhereSaved() {
  std::string place = PlayPlace();
  if (place.empty()) {
    WriteLine(1, "Saved");
  } else {
    WriteLine(1, "Saved in");
    constexpr std::size_t kRoom = 2 * kPanelLineLength;
    if (place.size() > kRoom) place = "..." + place.substr(place.size() - (kRoom - 3));
    for (std::size_t at = 0; at < place.size(); at += kPanelLineLength) {
      WriteLine(1, place.substr(at, kPanelLineLength));
    }
  }
  Delay(kSavedShownMs);
}

}  // namespace

bool SaveGame() {
  AskGameFileName();
  WriteLine(1, "Saving as " + SavedGameFileName());
  const SavedGameWrite write = WriteSavedGame();
  if (write.error == 0) {
    TellWhereSaved();
    return true;
  }
  gs.messageText = (write.inPlace ? "Saved, unsynced: " : "Save failed: ") + std::to_string(write.error);
  WriteLine(1, gs.messageText.str());
  Beep();
  Delay(2000);
  return false;
}
