#pragma once
// Whole dollars, signed 32-bit; sums, differences and products wrap in two's complement.

#include <cstdint>

using Money = std::int32_t;

constexpr Money WrapAdd(Money a, Money b) {
  return static_cast<Money>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr Money WrapSub(Money a, Money b) {
  return static_cast<Money>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr Money WrapMul(Money a, Money b) {
  return static_cast<Money>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
