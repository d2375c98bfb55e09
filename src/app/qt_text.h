// Catalog texts as Qt strings.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace app {

inline QString toQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// An absent catalog text becomes the null string.
template <typename Text>
QString toQString(const std::optional<Text>& text) {
  return text ? toQString(std::string_view(*text)) : QString();
}

inline std::string toStdString(const QString& text) {
  return text.toStdString();
}

}  // namespace app
