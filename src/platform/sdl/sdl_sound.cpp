#include "platform/sdl/sdl_sound.h"

#include <dlfcn.h>

#include <cstdint>

namespace {

constexpr int kRate = 48000;
constexpr Sint16 kAmplitude = 4000;
// Silence this long closes the device: the beeps of a turn keep it open, a wait for the player closes it.
constexpr std::chrono::milliseconds kCloseAfter{3000};

// ALSA, which SDL's audio may run on, prints its errors on standard error by default: a machine without
// a sound card gets several lines when the device is opened. The game stays silent then, so it keeps
// ALSA's errors (looked up in the process, which does not link ALSA itself) and SDL's audio log quiet.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void QuietAudioErrors() {
  using SetHandler = int (*)(AlsaErrorHandler);
  if (void* set = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
    reinterpret_cast<SetHandler>(set)(IgnoreAlsaError);
  }
  SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO, SDL_LOG_PRIORITY_CRITICAL);
}

}  // namespace

SquareWave::~SquareWave() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (tried_ && SDL_WasInit(SDL_INIT_AUDIO) != 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SquareWave::OpenDevice() {
  if (device_ != 0) return true;
  if (tried_ && !usable_) return false;
  if (!tried_) {
    tried_ = true;
    QuietAudioErrors();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 512;
  wanted.callback = Fill;
  wanted.userdata = this;
  SDL_AudioSpec got{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
  usable_ = device_ != 0;
  if (device_ == 0) return false;
  rate_ = got.freq;
  paused_ = true;
  return true;
}

void SquareWave::Start(unsigned hertz) {
  if (!OpenDevice()) return;
  hertz_ = hertz;
  if (paused_) SDL_PauseAudioDevice(device_, 0);
  paused_ = false;
}

void SquareWave::Stop() {
  hertz_ = 0;
  if (device_ == 0 || paused_) return;
  SDL_PauseAudioDevice(device_, 1);
  paused_ = true;
  silentSince_ = Clock::now();
}

int SquareWave::CloseWhenQuiet() {
  if (device_ == 0 || !paused_) return -1;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(silentSince_ + kCloseAfter - Clock::now());
  if (left.count() > 0) return static_cast<int>(left.count());
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  return -1;
}

void SquareWave::Fill(void* self, Uint8* stream, int length) {
  auto& wave = *static_cast<SquareWave*>(self);
  const unsigned hertz = wave.hertz_;
  auto* samples = reinterpret_cast<Sint16*>(stream);
  const int count = length / static_cast<int>(sizeof(Sint16));
  const double step = static_cast<double>(hertz) / wave.rate_;
  for (int i = 0; i < count; ++i) {
    if (hertz == 0) {
      samples[i] = 0;
      continue;
    }
    wave.phase_ += step;
    if (wave.phase_ >= 1.0) wave.phase_ -= static_cast<int>(wave.phase_);
    samples[i] = wave.phase_ < 0.5 ? kAmplitude : static_cast<Sint16>(-kAmplitude);
  }
}
