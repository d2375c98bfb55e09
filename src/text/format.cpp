#include "text/format.h"

#include <locale.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string_view>

namespace ui_text {
namespace {

constexpr std::string_view kFlags = "-+ #0";
constexpr std::string_view kLengths = "hlqztjL";
constexpr std::string_view kNumberConversions = "diuxXocfFeEgG";

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// A placeholder's flags, width, precision (-1: not given) and length modifier.
struct Conversion {
  std::string_view flags;
  int width = -1;
  int precision = -1;
  std::string_view length;
};

// Reads the digits at pattern[j...], moving j past them; the value is held to kMaxFieldWidth.
int readCount(std::string_view pattern, std::size_t& j) {
  int value = 0;
  while (j < pattern.size() && isDigit(pattern[j])) {
    value = std::min(value * 10 + (pattern[j] - '0'), kMaxFieldWidth);
    ++j;
  }
  return value;
}

// A floating argument for an integer conversion, truncated and held to the range of long long
// (NaN gives 0): converting a value out of range would be undefined.
long long toInteger(double v) {
  if (v != v) return 0;
  if (v >= 0x1p63) return std::numeric_limits<long long>::max();
  if (v < -0x1p63) return std::numeric_limits<long long>::min();
  return static_cast<long long>(v);
}

// The C locale, for numbers written the same way whatever locale the process runs under (a
// toolkit sets the process locale from the environment: "87,5" under German settings).
locale_t cLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
  return locale;
}

// printf into `out`, in the C locale, whatever the length of the result.
template <typename T>
void appendPrintf(std::string& out, const std::string& format, T value) {
  const locale_t previous = uselocale(cLocale());
  char buffer[256];
  int n = std::snprintf(buffer, sizeof buffer, format.c_str(), value);
  if (n >= 0 && std::size_t(n) < sizeof buffer) {
    out.append(buffer, std::size_t(n));
  } else if (n > 0) {
    const std::size_t at = out.size();
    out.resize(at + std::size_t(n) + 1);
    n = std::snprintf(out.data() + at, std::size_t(n) + 1, format.c_str(), value);
    out.resize(at + std::size_t(std::max(n, 0)));
  }
  uselocale(previous);
}

// A number printed as printf's length modifier says: "hh" as a char, "h" as a short, anything
// else at the argument's full width.
long long signedOfLength(long long value, std::string_view length) {
  if (length == "hh") return static_cast<signed char>(value);
  if (length == "h") return static_cast<short>(value);
  return value;
}
unsigned long long unsignedOfLength(unsigned long long value, std::string_view length) {
  if (length == "hh") return static_cast<unsigned char>(value);
  if (length == "h") return static_cast<unsigned short>(value);
  return value;
}

// Appends the UTF-8 form of a code point below U+0100 (a byte of the 8-bit character set);
// NUL, which would end the text for every reader, is written as U+FFFD.
void appendCharacter(std::string& out, unsigned char c) {
  if (c == 0) {
    out.append("\xEF\xBF\xBD");
  } else if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Writes one number with the printf conversion `conv` (flags, width, precision and length
// modifier as parsed from the text).
void appendNumber(std::string& out, const Conversion& conv, char conversion, const FormatArg& arg) {
  std::string format = "%";
  format.append(conv.flags);
  if (conv.width >= 0) format.append(std::to_string(conv.width));
  if (conv.precision >= 0) format.append("." + std::to_string(conv.precision));
  const bool floating = conversion == 'f' || conversion == 'F' || conversion == 'e' ||
                        conversion == 'E' || conversion == 'g' || conversion == 'G';
  if (floating) {
    format.push_back(conversion);
    const double value = arg.kind() == FormatArg::Kind::kFloat    ? arg.asFloat()
                         : arg.kind() == FormatArg::Kind::kSigned ? double(arg.asSigned())
                                                                  : double(arg.asUnsigned());
    appendPrintf(out, format, value);
    return;
  }
  const long long asSigned = arg.kind() == FormatArg::Kind::kFloat    ? toInteger(arg.asFloat())
                             : arg.kind() == FormatArg::Kind::kSigned ? arg.asSigned()
                                                                      : (long long)arg.asUnsigned();
  if (conversion == 'c') {
    std::string character;
    appendCharacter(character, static_cast<unsigned char>(asSigned));
    const std::size_t pad = std::size_t(std::max(conv.width, 1) - 1);
    const bool left = conv.flags.find('-') != std::string::npos;
    if (!left) out.append(pad, ' ');
    out.append(character);
    if (left) out.append(pad, ' ');
    return;
  }
  format.append("ll");
  format.push_back(conversion);
  if (conversion == 'd' || conversion == 'i') {
    appendPrintf(out, format, signedOfLength(asSigned, conv.length));
  } else {
    const unsigned long long value = arg.kind() == FormatArg::Kind::kUnsigned
                                         ? arg.asUnsigned()
                                         : static_cast<unsigned long long>(asSigned);
    appendPrintf(out, format, unsignedOfLength(value, conv.length));
  }
}

void appendString(std::string& out, const FormatArg& arg) {
  switch (arg.kind()) {
    case FormatArg::Kind::kString:
      out.append(arg.string());
      break;
    case FormatArg::Kind::kSigned:
      out.append(std::to_string(arg.asSigned()));
      break;
    case FormatArg::Kind::kUnsigned:
      out.append(std::to_string(arg.asUnsigned()));
      break;
    case FormatArg::Kind::kFloat:
      appendNumber(out, Conversion{}, 'g', arg);
      break;
  }
}

}  // namespace

std::string formatText(std::string_view pattern, std::initializer_list<FormatArg> args) {
  std::string out;
  out.reserve(pattern.size() + 32);
  const FormatArg* next = args.begin();
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c != '%') {
      out.push_back(c);
      ++i;
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
      out.push_back('%');
      i += 2;
      continue;
    }
    // Parse %[flags][width][.precision][length]conversion.
    Conversion conv;
    std::size_t j = i + 1;
    while (j < pattern.size() && kFlags.find(pattern[j]) != std::string_view::npos) ++j;
    conv.flags = pattern.substr(i + 1, j - (i + 1));
    if (j < pattern.size() && isDigit(pattern[j])) conv.width = readCount(pattern, j);
    if (j < pattern.size() && pattern[j] == '.') {
      ++j;
      conv.precision = readCount(pattern, j);
    }
    const std::size_t lengthStart = j;
    while (j < pattern.size() && kLengths.find(pattern[j]) != std::string_view::npos) ++j;
    conv.length = pattern.substr(lengthStart, j - lengthStart);
    if (j >= pattern.size()) {
      out.append(pattern.substr(i));
      break;
    }
    const char conversion = pattern[j];
    const bool isString = conversion == '@' || conversion == 's';
    const bool isNumber = kNumberConversions.find(conversion) != std::string_view::npos;
    if (!isString && !isNumber) {
      // A '%' that starts no placeholder stands for itself.
      out.push_back('%');
      ++i;
      continue;
    }
    if (next == args.end()) {
      // No argument left: keep the placeholder as it stands.
      out.append(pattern.substr(i, j + 1 - i));
      i = j + 1;
      continue;
    }
    const FormatArg& arg = *next++;
    if (isString || arg.kind() == FormatArg::Kind::kString) {
      appendString(out, arg);
    } else {
      appendNumber(out, conv, conversion, arg);
    }
    i = j + 1;
  }
  return out;
}

}  // namespace ui_text
