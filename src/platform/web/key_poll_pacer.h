#pragma once
// How long the page's KeyPressed sleeps while no key waits; a key ends any sleep at once.

// A run of KeyPressed calls with nothing else asked of the host between them is a loop that only waits
// for a key: each sleep of the run lasts twice the one before, from the first up to the longest, so that
// the wait wakes ever more rarely. Anything else (a screen to show, a delay, a tone, a key read) starts
// the next run from the first sleep again.
class KeyPollPacer {
 public:
  KeyPollPacer(unsigned firstMs, unsigned longestMs) : first_(firstMs), longest_(longestMs), next_(firstMs) {}

  // The sleep of this KeyPressed; the next one of the run sleeps longer.
  unsigned NextSleepMs();

  // The host did something else: the next KeyPressed sleeps the first sleep.
  void Restart() { next_ = first_; }

 private:
  unsigned first_;
  unsigned longest_;
  unsigned next_;
};
