#pragma once
// The PC speaker as a square wave through SDL audio. The device opens on the first tone; without one the
// tones stay silent. Silent, it pauses, and closes once it has been quiet for a while (SDL's audio
// thread keeps waking while a device is open, paused or not); the next tone opens it again.

#include <SDL.h>

#include <atomic>
#include <chrono>

class SquareWave {
 public:
  SquareWave() = default;
  SquareWave(const SquareWave&) = delete;
  SquareWave& operator=(const SquareWave&) = delete;
  ~SquareWave();

  void Start(unsigned hertz);
  void Stop();
  // Closes the device once it has been silent long enough; returns the milliseconds until it will, or -1
  // when no device is open or it is sounding.
  int CloseWhenQuiet();

 private:
  using Clock = std::chrono::steady_clock;

  static void Fill(void* self, Uint8* stream, int length);
  bool OpenDevice();

  SDL_AudioDeviceID device_ = 0;
  bool tried_ = false;  // SDL's audio was initialised and a device opened once (usable_) or that failed
  bool usable_ = false;
  bool paused_ = true;
  Clock::time_point silentSince_;
  int rate_ = 0;
  double phase_ = 0;  // in periods; used by the audio thread only
  std::atomic<unsigned> hertz_{0};
};
