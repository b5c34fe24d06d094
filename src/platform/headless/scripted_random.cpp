/*
 * Feeds Random from a queue and registers itself as the source for as long as it lives.
 */
#include "platform/headless/scripted_random.h"

#include <stdexcept>
#include <string>

ScriptedRandom::ScriptedRandom() {
  UseRandomSource(this);
}

ScriptedRandom::~ScriptedRandom() {
  UseRandomSource(nullptr);
}

void ScriptedRandom::Queue(std::initializer_list<int> values) {
  values_.insert(values_.end(), values.begin(), values.end());
}

void ScriptedRandom::QueueThrow(int die1, int die2) {
  // Random(6) counts from 0, so the faces 3 and 5 are queued as 2 and 4.
  Queue({die1 - 1, die2 - 1});
}

std::optional<int> ScriptedRandom::Next(int n) {
  if (values_.empty()) return std::nullopt;
  const int value = values_.front();
  values_.pop_front();
  // A value out of range stops the test here, already removed from the queue.
  if (value < 0 || value >= n) {
    throw std::logic_error("scripted Random value " + std::to_string(value) + " is not below " +
                           std::to_string(n));
  }
  return value;
}
