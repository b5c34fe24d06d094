#pragma once
// What the game needs of the machine it runs on: a screen to show the framebuffer on, keys, time and
// sound. The SDL2 window and the web page serve the game, the headless host the tests. A host shows the
// framebuffer as the game drew it (ScreenPresenter) and never draws on it; only the calls that wait for a
// key or for time may block, and the headless host's time is virtual.

#include <cstdint>
#include <string>

#include "screen/question.h"

class Host {
 public:
  virtual ~Host() = default;

  // Opens the screen; on failure returns false with the reason.
  virtual bool OpenGraphics(std::string& reason) = 0;
  virtual void CloseGraphics() = 0;

  // Waits for the next key byte (a key without a character gives 0, then its scan code).
  // The screen is brought up to date first.
  virtual std::uint8_t ReadKey() = 0;
  // True while a key byte is waiting. When none is, it first sleeps until one comes, at most a quarter of a
  // second in the window, half a second in the page and longer there while the loop only tests for a key:
  // a loop testing for a key costs next to nothing and sees the key at once.
  virtual bool KeyPressed() = 0;
  // Waits until a key byte is waiting, at most the given time, without taking it; true when one is. The
  // screen is brought up to date first.
  virtual bool KeyWithin(unsigned milliseconds) = 0;
  virtual void Delay(unsigned milliseconds) = 0;
  virtual void Sound(unsigned hertz) = 0;
  virtual void NoSound() = 0;

  // The seed Randomize takes from the time of day.
  virtual std::uint32_t TimeOfDaySeed() = 0;
  // The question that the next key read or test for a key answers; a host may show the keys that answer it.
  virtual void Asking(Question /*question*/) {}
};

// The host in force; the program sets one before anything draws or reads keys.
void UseHost(Host* host);
Host& CurrentHost();
