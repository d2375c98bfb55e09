#include "text/format.h"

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

// A floating argument for an integer conversion, truncated and held to the range of long long
// (NaN gives 0): converting a value out of range would be undefined.
long long toInteger(double v) {
  if (v != v) return 0;
  if (v >= 0x1p63) return std::numeric_limits<long long>::max();
  if (v < -0x1p63) return std::numeric_limits<long long>::min();
  return static_cast<long long>(v);
}

// Writes one number with the printf conversion `directive` (flags, width, precision, conversion
// without length modifier).
void appendNumber(std::string& out, std::string_view directive, char conversion,
                  const FormatArg& arg) {
  std::string format = "%";
  format.append(directive);
  char buffer[512];
  int n = 0;
  const bool floating = conversion == 'f' || conversion == 'F' || conversion == 'e' ||
                        conversion == 'E' || conversion == 'g' || conversion == 'G';
  if (floating) {
    format.push_back(conversion);
    const double value = arg.kind() == FormatArg::Kind::kFloat    ? arg.asFloat()
                         : arg.kind() == FormatArg::Kind::kSigned ? double(arg.asSigned())
                                                                  : double(arg.asUnsigned());
    n = std::snprintf(buffer, sizeof buffer, format.c_str(), value);
  } else if (conversion == 'c') {
    format.push_back('c');
    const long long value =
        arg.kind() == FormatArg::Kind::kSigned ? arg.asSigned() : (long long)arg.asUnsigned();
    n = std::snprintf(buffer, sizeof buffer, format.c_str(),
                      int(static_cast<unsigned char>(value)));
  } else {
    format.append("ll");
    format.push_back(conversion);
    if (arg.kind() == FormatArg::Kind::kFloat) {
      n = std::snprintf(buffer, sizeof buffer, format.c_str(), toInteger(arg.asFloat()));
    } else if (conversion == 'd' || conversion == 'i') {
      const long long value =
          arg.kind() == FormatArg::Kind::kSigned ? arg.asSigned() : (long long)arg.asUnsigned();
      n = std::snprintf(buffer, sizeof buffer, format.c_str(), value);
    } else {
      const unsigned long long value = arg.kind() == FormatArg::Kind::kSigned
                                           ? (unsigned long long)arg.asSigned()
                                           : arg.asUnsigned();
      n = std::snprintf(buffer, sizeof buffer, format.c_str(), value);
    }
  }
  if (n > 0) out.append(buffer, std::min<std::size_t>(std::size_t(n), sizeof buffer - 1));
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
      appendNumber(out, "", 'g', arg);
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
    std::size_t j = i + 1;
    while (j < pattern.size() && kFlags.find(pattern[j]) != std::string_view::npos) ++j;
    while (j < pattern.size() && isDigit(pattern[j])) ++j;
    if (j < pattern.size() && pattern[j] == '.') {
      ++j;
      while (j < pattern.size() && isDigit(pattern[j])) ++j;
    }
    const std::size_t specEnd = j;
    while (j < pattern.size() && kLengths.find(pattern[j]) != std::string_view::npos) ++j;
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
      appendNumber(out, pattern.substr(i + 1, specEnd - (i + 1)), conversion, arg);
    }
    i = j + 1;
  }
  return out;
}

}  // namespace ui_text
