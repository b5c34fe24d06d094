#pragma once
// A fresh game for each test: its own directory holding the delivered STREETS.DAT, a clean state, the
// headless host and the test's random numbers, StartUp done.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/game_state.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/scripted_random.h"
#include "screen/graphics/framebuffer.h"

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A game in progress without the setup dialogue: players named P1.., on a board of the given blocks,
  // each with the given cash; the board and the player panel drawn.
  void StartGame(int players, int blocks, Money cash = 10000);

  // The colour index of an absolute screen pixel.
  static int PixelAt(int x, int y) { return Screen().pixels[static_cast<std::size_t>(y * kScreenWidth + x)]; }

  HeadlessHost host;
  ScriptedRandom random;
  std::filesystem::path dir;

 private:
  std::filesystem::path previousDir;
};
