#pragma once
// The PC speaker as a square wave through SDL audio. The device opens on the first tone; without one the
// tones stay silent.

#include <SDL.h>

#include <atomic>

class SquareWave {
 public:
  SquareWave() = default;
  SquareWave(const SquareWave&) = delete;
  SquareWave& operator=(const SquareWave&) = delete;
  ~SquareWave();

  void Start(unsigned hertz);
  void Stop() { hertz_ = 0; }

 private:
  static void Fill(void* self, Uint8* stream, int length);
  bool OpenDevice();

  SDL_AudioDeviceID device_ = 0;
  bool tried_ = false;
  int rate_ = 0;
  double phase_ = 0;  // in periods; used by the audio thread only
  std::atomic<unsigned> hertz_{0};
};
