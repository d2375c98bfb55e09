// The server's Software list, which names the newest release of the application for each edition.
// Plain text reading on Qt Core alone, apart from the check that fetches the list.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace app {

// The name of the list on the server.
inline constexpr const char* kSoftwareListName = "Software";

// The newest release of the application that a Software list names.
struct ManagerRelease {
  int major = 0;
  int minor = 0;
  int secondary = 0;
  QString fileName;  // relative to the server base
};

// Reads a Software list for the edition key `key`. Lines are cut into fields at ":"; a line of
// three fields (key, version, file) gives the version, written as one leading letter and
// "major.minor" (0.0 when it is not), and the file; a line of two fields (key, number) gives the
// secondary number, wherever it stands before the walk ends. The first three-field line of the key
// wins, and the line after it is the last one read. Nothing when no three-field line names the key.
std::optional<ManagerRelease> readSoftwareList(const QByteArray& body, const QString& key);

}  // namespace app
