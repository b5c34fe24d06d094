/*
 * Forwards keyboard, speaker and delay calls to the current host and supplies random numbers.
 * UseHost must come before any call that needs the host. Both pointers are only stored, so the
 * objects must outlive their use.
 */
#include "screen/graphics/crt.h"

#include <cassert>

#include "screen/graphics/host.h"
#include "screen/graphics/random_source.h"

namespace {

Host* currentHost = nullptr;
RandomSource* randomSource = nullptr;
// Until Randomize runs, the generator starts from 0 and repeats the same sequence in each run.
std::uint32_t randSeed = 0;

}  // namespace

void UseHost(Host* host) {
  currentHost = host;
}

void UseRandomSource(RandomSource* source) {
  randomSource = source;
}

Host& CurrentHost() {
  assert(currentHost != nullptr && "no host in force");
  return *currentHost;
}

std::uint8_t ReadKey() {
  return CurrentHost().ReadKey();
}
bool KeyPressed() {
  return CurrentHost().KeyPressed();
}
void Delay(unsigned milliseconds) {
  CurrentHost().Delay(milliseconds);
}
void Sound(unsigned hertz) {
  CurrentHost().Sound(hertz);
}
void NoSound() {
  CurrentHost().NoSound();
}

int Random(int n) {
  if (n <= 0) return 0;
  // A source that returns no value falls through to the generator.
  if (randomSource != nullptr) {
    if (const auto value = randomSource->Next(n)) return *value;
  }
  // A linear congruential generator; the high half of the product picks the value.
  randSeed = randSeed * 134775813u + 1u;
  // A seed of 0x80000000 is half the range, so n = 6 gives 3.
  return static_cast<int>((static_cast<std::uint64_t>(randSeed) * static_cast<std::uint32_t>(n)) >> 32);
}

void Randomize() {
  randSeed = CurrentHost().TimeOfDaySeed();
}
