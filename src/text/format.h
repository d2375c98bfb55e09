// Filling the placeholders of a catalog text.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace ui_text {

// One argument of formatText: a string or a number.
class FormatArg {
 public:
  enum class Kind { kString, kSigned, kUnsigned, kFloat };

  FormatArg(std::string_view s) : kind_(Kind::kString), string_(s) {}
  FormatArg(const std::string& s) : kind_(Kind::kString), string_(s) {}
  // A null C string is inserted as "(null)".
  FormatArg(const char* s) : kind_(Kind::kString), string_(s ? s : "(null)") {}
  template <typename T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_signed_v<T>) FormatArg(T v)
      : kind_(Kind::kSigned), signed_(v) {}
  template <typename T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_unsigned_v<T>)
      FormatArg(T v)
      : kind_(Kind::kUnsigned), unsigned_(v) {}
  FormatArg(double v) : kind_(Kind::kFloat), float_(v) {}

  Kind kind() const { return kind_; }
  std::string_view string() const { return string_; }
  long long asSigned() const { return signed_; }
  unsigned long long asUnsigned() const { return unsigned_; }
  double asFloat() const { return float_; }

 private:
  Kind kind_;
  std::string_view string_;
  long long signed_ = 0;
  unsigned long long unsigned_ = 0;
  double float_ = 0.0;
};

// Largest width or precision a placeholder takes; a larger one counts as this.
inline constexpr int kMaxFieldWidth = 1000;

// Fills the placeholders of `pattern` with `args`, in order, and returns the result.
//
// "%@" and "%s" insert a string unchanged (a number is written in decimal); "%d", "%i", "%u",
// "%x", "%X", "%o", "%f", "%e", "%g" with optional flags, width, precision and length
// (h, hh, l, ll, q, z, t, j) write a number as printf does in the C locale (a string argument is
// inserted unchanged): "h" and "hh" cut the number to a short or a char, the others keep the
// argument's full width. Widths and precisions are held to kMaxFieldWidth; nothing is cut short.
// "%c" writes the character of the number's low byte (as Latin-1, in UTF-8; 0 as U+FFFD).
// "%%" writes "%". A placeholder without an argument left, and a '%' that starts no
// placeholder, are copied as they stand; surplus arguments are ignored. Inserted text is never
// scanned again, so a "%@" inside an argument stays as it is.
std::string formatText(std::string_view pattern, std::initializer_list<FormatArg> args);

}  // namespace ui_text
