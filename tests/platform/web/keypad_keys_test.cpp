/*
 * Checks, question by question, which keys the keypad offers, as one string of key names parted by
 * blanks in the order they are laid out. One table drives it; a failing row reports its question's
 * number and the others still run.
 */
#include "platform/web/keypad_keys.h"

#include <gtest/gtest.h>

TEST(KeypadKeysTest, OffersTheKeysThatAnswerTheQuestion) {
  struct Case {
    Question question;
    int squareCount;
    int playerCount;
    const char* keys;
  };
  // Squares come four to a block, so 12 squares give the letters A to C and 64 give A to P.
  const Case cases[] = {
      {Question::buying, 40, 2, "Y N"},
      {Question::loanAmount, 40, 2, "7 8 9 4 5 6 1 2 3 Backspace 0 Enter"},
      {Question::playerName, 0, 0, "Backspace Enter"},
      {Question::setupMenu, 0, 0, "1 2 3 4"},
      {Question::exitMenu, 40, 2, "1 2 3"},
      {Question::playerCount, 0, 0, "1 2 3 4 5 6"},
      {Question::youMayBuy, 40, 3, "1 2 3 4"},
      {Question::setupOwner, 8, 3, "0 1 2 3"},
      {Question::setupFlats, 8, 3, "0 1 2 3 4 5 6 7 8 9"},
      {Question::sellBlock, 12, 2, "A B C"},
      {Question::dipBlock, 64, 2, "A B C D E F G H I J K L M N O P"},
      {Question::dipBlock, 0, 2, "A B C D E F G H I J K L M N O P"},  // no board yet: every letter
      {Question::sellStreet, 40, 2, "1 2 3 4"},
      {Question::roundEnd, 40, 2, "Enter + - X"},
      {Question::winner, 40, 2, "Enter"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeypadKeys(c.question, c.squareCount, c.playerCount), c.keys)
        << "question " << static_cast<int>(c.question);
  }
}
