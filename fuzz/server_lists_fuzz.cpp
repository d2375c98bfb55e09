// An arbitrary server list through the readers of the Firmware, Revisions and Software lists, and
// the file names they give through the download address and the save name. Byte 0 chooses the
// model, byte 1 the backup's version, byte 2 the stored voice-prompt language; the rest is the
// list.
#include "app/server_access.h"
#include "app/software_list.h"
#include "device_data/device_data.h"
#include "pages/update/firmware_lists.h"
#include "seed_files.h"

#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Prints the broken rule and aborts, so that libFuzzer keeps the input as a crash.
[[noreturn]] void broken(const char* what) {
  std::fprintf(stderr, "server_lists_fuzz: %s\n", what);
  std::abort();
}

struct ListedModel {
  const char* product;
  int model;
};
// A plain model, the camera model (four-part versions) and a listed-secondary model.
constexpr ListedModel kModels[] = {{"X", 0x4D10}, {"C", 0x3020}, {"P", 0x3320}};
// Indexed by byte 2: no stored language, a capitalised name, a lower-case one and a non-ASCII
// UTF-8 one.
const char* const kStoredLanguages[] = {"", "English", "french", "\xE6\x97\xA5\xE6\x9C\xAC"};
// checkFileName holds every download address to this scheme, host and /files/ path.
const QString kBase = QStringLiteral("https://server.example/files/");

void checkReading(const app::FirmwareListReading& reading) {
  const auto items = static_cast<int>(reading.items.size());
  // selected is -1 exactly when there are no items, otherwise an index into them, and the file
  // named is that item's.
  if (reading.selected < -1 || reading.selected >= items ||
      (items > 0) != (reading.selected >= 0)) {
    broken("the selected language is not one of the items");
  }
  if (items > 0 &&
      reading.fileName != reading.items[static_cast<std::size_t>(reading.selected)].fileName) {
    broken("the file is not the selected language's");
  }
  // A reading that found nothing has neither a file nor items.
  if (!reading.found && (!reading.fileName.isEmpty() || items > 0)) {
    broken("a reading that found nothing names a file");
  }
}

// A file name from a list: its download address stays below the server base, and its save name is
// one plain file name.
void checkFileName(const QString& fileName, int model) {
  // Checked only when serverFileUrl gives an address. mid(7) drops "/files/", and the decoded path
  // must have no empty, "." or ".." part: "/files/a//b" fails on its empty part.
  if (const std::optional<QUrl> url = app::serverFileUrl(kBase, fileName)) {
    const QString path = url->path(QUrl::FullyDecoded);
    bool leaves = url->scheme() != QLatin1String("https") ||
                  url->host() != QLatin1String("server.example") ||
                  !path.startsWith(QLatin1String("/files/"));
    for (const QString& part : path.mid(7).split(QLatin1Char('/'))) {
      leaves =
          leaves || part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..");
    }
    if (leaves) broken("a listed file's address leaves the server base");
  }
  // Checked for every file name, including an empty one.
  const QString name = app::saveNameForServerFile(fileName, model);
  if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") ||
      name == QLatin1String("..")) {
    broken("a listed file's save name is no plain file name");
  }
}

std::vector<std::uint8_t> seed(std::uint8_t model, std::uint8_t version, const char* list) {
  // Byte 2 is 1, so each seed runs with the stored language "English".
  std::vector<std::uint8_t> bytes{model, version, 1};
  bytes.insert(bytes.end(), list, list + std::char_traits<char>::length(list));
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::writeSeeds(
      "server_lists",
      {seed(0, 0x21, "A:v9.9:a.img\r\nX:v2.1:x.img\r\nX:3\r\n"),
       seed(0, 0x21, "X:v2.1:English:en.img\r\nX:v2.1:French:fr.img\r\nX:v2.1:German:de.img\n"),
       seed(1, 0x34, "C:v3.4:old.img\r\nC:v1.2.3.4:English:c.img\r\nC:v1.2.3.4:French:f.img"),
       seed(2, 0x12, "P:v1.2:p/one.img\nP:4\nODM:v1.2:dl/manager.deb\nODM:7\n")});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Fewer than three bytes leave no list after the choice bytes.
  if (size < 3) return 0;
  // The model and stored language come from bytes 0 and 2 modulo their table sizes, so every byte
  // value picks one.
  const ListedModel& listed = kModels[data[0] % std::size(kModels)];
  const QString product = QString::fromLatin1(listed.product);
  const QString stored = QString::fromUtf8(kStoredLanguages[data[2] % std::size(kStoredLanguages)]);
  const QByteArray body(reinterpret_cast<const char*>(data + 3), static_cast<qsizetype>(size - 3));

  const QStringList lines = app::serverListLines(body);
  // fromLatin1 maps each byte to one character, so joining the lines with CRLF when the list holds
  // one anywhere, else LF, must give back the list byte for byte.
  const QString text = QString::fromLatin1(body);
  const QString separator =
      text.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
  if (lines.join(separator) != text) broken("the lines do not make up the list");

  const app::FirmwareListReading latest =
      app::readFirmwareList(lines, product, listed.model, stored);
  checkReading(latest);
  checkFileName(latest.fileName, listed.model);
  device_data::ORVABluetoothDeviceData unit;
  unit.setDeviceRecognized(listed.model);
  // Byte 1 holds the backup's version in nibbles: 0x34 gives major 3, minor 4.
  unit.setDeviceVersionMajor(data[1] >> 4);
  unit.setDeviceVersionMinor(data[1] & 0x0F);
  // The result is dropped; the call runs only to be exercised on the reading.
  app::haveNewFirmware(listed.model, unit, latest.listed);

  const app::FirmwareListReading revision =
      app::readRevisionsList(lines, product, listed.model, unit, stored);
  checkReading(revision);
  for (const app::FirmwareLanguageItem& item : revision.items)
    checkFileName(item.fileName, listed.model);

  // The software list is read for product "ODM" whichever model byte 0 chose, and its file is
  // checked only when a release is found.
  if (const auto release = app::readSoftwareList(body, QStringLiteral("ODM"))) {
    checkFileName(release->fileName, listed.model);
  }
  return 0;
}
