/*
 * Walks the list's lines once, taking the first three-field line for the key as the release and
 * each two-field line for the key, up to where the walk ends, as the secondary number.
 */
#include "app/software_list.h"

#include "app/server_access.h"

#include "device_data/versions.h"

namespace app {
namespace {

constexpr QChar kFieldSeparator = QLatin1Char(':');

}  // namespace

std::optional<ManagerRelease> readSoftwareList(const QByteArray& body, const QString& key) {
  ManagerRelease release;
  bool found = false;
  for (const QString& line : serverListLines(body)) {
    // Read before this line is handled, so the walk stops after the line following the release
    // line: for "k:v1.2:f", "k:7", "k:9" the secondary is 7. A two-field line before the release
    // line is taken as well, and a later one replaces it.
    const bool lastLine = found;
    const QStringList fields = line.split(kFieldSeparator);
    if (fields.size() == 2 && fields[0] == key) {
      release.secondary = device_data::leadingInteger(fields[1].toStdString());
    } else if (fields.size() == 3 && fields[0] == key && !found) {
      // The version is written behind one letter, as "v1.2".
      const std::string version = fields[1].mid(1).toStdString();
      // A version that cannot be read gives 0.0 instead of half-read numbers.
      if (!device_data::getVersionFromString(version, release.major, release.minor)) {
        release.major = 0;
        release.minor = 0;
      }
      release.fileName = fields[2];
      found = true;
      continue;
    }
    if (lastLine) {
      break;
    }
  }
  if (!found) {
    return std::nullopt;
  }
  return release;
}

}  // namespace app
