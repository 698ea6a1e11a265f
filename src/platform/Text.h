#pragma once
// Text formatting with numbered placeholders: Format("{0} change to {1}", "Coin", 15).
// Booleans read "True"/"False", floats take the shortest form that reads back the same value.

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace Text {
std::string ToText(bool v);
std::string ToText(int v);
std::string ToText(long v);
std::string ToText(long long v);
std::string ToText(unsigned v);
std::string ToText(unsigned long v);
std::string ToText(unsigned long long v);
std::string ToText(float v);
std::string ToText(double v);
inline std::string ToText(std::string_view v) { return std::string(v); }
inline std::string ToText(const std::string& v) { return v; }
inline std::string ToText(const char* v) { return v; }
// A number as a player reads it: at most `decimals` decimals, no trailing zeros, never an exponent ("10",
// "0.6", "23.46").
std::string Decimal(double v, int decimals);
// Anything with its own ToString(): vectors, rotations.
template <class T>
  requires requires(const T& t) { { t.ToString() } -> std::convertible_to<std::string>; }
std::string ToText(const T& v) { return v.ToString(); }
// Enumerations with a Name(e) function found by lookup print their name.
template <class E>
  requires std::is_enum_v<E> && requires(E e) { { Name(e) } -> std::convertible_to<std::string_view>; }
std::string ToText(E e) { return std::string(Name(e)); }

// Replaces each {N} with the N-th argument; an index without an argument stays as written.
std::string FormatList(std::string_view pattern, const std::string* args, int count);
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return std::string(pattern);
  } else {
    const std::string texts[] = {ToText(args)...};
    return FormatList(pattern, texts, static_cast<int>(sizeof...(Args)));
  }
}
}  // namespace Text
