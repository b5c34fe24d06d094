#pragma once
// A string of at most N characters stored as a length byte and N character bytes, as the files hold it.
// Assigning keeps the first N characters and leaves the bytes behind the new length as they were.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

template <std::size_t N>
struct PString {
  std::uint8_t length = 0;
  std::array<std::uint8_t, N> chars{};

  PString() = default;
  PString(std::string_view text) { *this = text; }  // NOLINT(google-explicit-constructor)

  PString& operator=(std::string_view text) {
    length = static_cast<std::uint8_t>(std::min(text.size(), N));
    std::copy_n(text.begin(), length, chars.begin());
    return *this;
  }

  // A length byte above N (a damaged file) reads as N.
  std::size_t size() const { return std::min<std::size_t>(length, N); }
  std::string str() const { return std::string(chars.begin(), chars.begin() + size()); }
  bool operator==(std::string_view text) const { return str() == text; }
};

static_assert(sizeof(PString<12>) == 13 && sizeof(PString<8>) == 9);
