/*
 * Runs the editing dialogue: a block letter, one of the block's four streets, a new name, then
 * round again until Q. The prompts have windows of their own, so clearing them leaves the list of
 * names standing. Names change only in memory here, and editor.namesChanged tells the later save
 * whether there is anything to write.
 */
#include <string>

#include "data/pstring.h"
#include "editor/editor_state.h"
#include "editor/screen_position.h"
#include "editor/street_editor.h"

namespace {

constexpr std::size_t kStoredLength = 10;

// A key without a character arrives as two keys, 0 and its scan code, and each counts as typed: an arrow
// picks block H, K, M or P, and PgDn (81, "Q") quits.
char ReadBlockLetter() {
  for (;;) {
    const char letter = UpCase(static_cast<char>(ReadKey()));
    if (letter >= 'A' && letter <= 'Q') return letter;
  }
}

int ReadStreetIndex() {
  for (;;) {
    const char digit = static_cast<char>(ReadKey());
    if (digit >= '1' && digit <= '4') return digit - '1';
  }
}

// Compares before assigning, since the assignment overwrites the old name. Ten characters are kept
// although an entry has room for twelve.
void StoreName(PString<12>& entry, const PString<12>& newName) {
  if (newName.str() != entry.str()) editor.namesChanged = true;
  entry = newName.str().substr(0, kStoredLength);
}

}  // namespace

void EditBlocks() {
  for (;;) {
    Window(1, 6, 79, 12);
    ClrScr();
    GotoScreenXY(20, 7);
    Write("Enter the first letter of block to be edited");
    GotoScreenXY(15, 9);
    Write("The range is from A(a) to P(p)   Q(q) to quit and save");
    GotoScreenXY(34, 11);
    Write("First Letter ");
    const char upper = ReadBlockLetter();
    Write(std::string(1, upper));
    WriteLn();
    if (upper == 'Q') return;
    const char lower = static_cast<char>(upper + 32);

    const int block = upper - 'A' + 1;
    // Block C is 3 and covers entries 9 to 12, P is 16 and covers 61 to 64; entry 0 belongs to no
    // block.
    editor.blockFirst = static_cast<std::uint8_t>(4 * (block - 1) + 1);
    editor.blockLast = static_cast<std::uint8_t>(editor.blockFirst + 3);
    ListBlock();

    Window(1, 18, 79, 24);
    GotoScreenXY(34, 18);
    Write("Select 1 - 4 ");
    const int index = ReadStreetIndex();
    ClrScr();

    GotoScreenXY(14, 18);
    Write("Enter New name but use the same First Letter as above");
    GotoScreenXY(32, 20);
    Write("Name ");
    const PString<12> newName(ReadLn());
    // The length is tested first because an empty name has no first character. A name that fails
    // is dropped without a message.
    if (newName.length > 0 && (newName.chars[0] == upper || newName.chars[0] == lower)) {
      StoreName(editor.streetNames[static_cast<std::size_t>(editor.blockFirst + index)], newName);
    }
    ClrScr();
    ListBlock();
  }
}
