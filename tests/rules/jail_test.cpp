#include "rules/jail.h"

#include <string>
#include <vector>

#include "support/game_test.h"

namespace {

constexpr int kPanel3Y = 106;
constexpr int kPanel4X = 154, kPanel4Y = 207;

class JailTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartGame(3, 1);
    gs.currentPlayer = 3;
  }
};

TEST_F(JailTest, TermsCountDownToRelease) {
  struct Case {
    int term;
    std::vector<int> counts;
  };
  for (const Case& c : {Case{1, {}}, Case{3, {2, 1}}, Case{6, {5, 4, 3, 2, 1}}}) {
    gs.jailTurns[3] = static_cast<std::uint8_t>(c.term);
    for (const int count : c.counts) {
      host.ClearTextLog();
      const auto start = host.Now();
      JailTurn();
      EXPECT_EQ(gs.jailTurns[3], count);
      EXPECT_FALSE(gs.jailShown[3]);
      ASSERT_EQ(host.TextLog().size(), 2u);
      EXPECT_EQ(host.TextLog()[0].text, "    IN JAIL !!!");
      EXPECT_EQ(host.TextLog()[1].text, std::to_string(count) + " play(s) to miss");
      EXPECT_EQ(host.TextLog()[1].y, kPanel3Y + 10);
      EXPECT_EQ(host.Now() - start, 1500u);
      EXPECT_EQ(gs.textLineY, 0);
    }
    host.ClearTextLog();
    JailTurn();
    EXPECT_EQ(gs.jailTurns[3], 0) << c.term;
    EXPECT_TRUE(gs.jailShown[3]) << c.term;
    EXPECT_TRUE(host.TextLog().empty()) << c.term;
    gs.jailShown[3] = 0;
  }
}

TEST_F(JailTest, ReleaseErasesTheMarkFromTheJailBoxOnce) {
  gs.jailShown[3] = 1;
  host.ClearTextLog();
  ReleaseFromJail();
  EXPECT_FALSE(gs.jailShown[3]);
  ASSERT_EQ(host.TextLog().size(), 1u);
  const DrawnText& mark = host.TextLog()[0];
  EXPECT_EQ(mark.text, std::string(1, '\3'));
  EXPECT_EQ(mark.x, kPanel4X + 5);
  EXPECT_EQ(mark.y, kPanel4Y + 21);
  EXPECT_EQ(mark.color, 2);
  ReleaseFromJail();
  EXPECT_EQ(host.TextLog().size(), 1u);
}

}  // namespace
