// The server's firmware lists and the new-version decision, apart from the page that shows them.
//
// A list is text, one entry per line, fields cut at ":". "Firmware" (the update page) names the
// latest firmware of each model: product:version:file (one file for all voice-prompt languages),
// or a group of product:version:language:file lines (one file per language), optionally followed
// by product:number (the secondary version number). "Revisions" (the restore page) names every
// firmware version that can still be fetched, in the same line forms. A version is written behind
// one letter: "v2.1", or for the camera model "v<type>.<secondary>.<major>.<minor>".
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace device_data {
class ORVABluetoothDeviceData;
}

namespace app {

// A firmware version as a list gives it.
struct ListedFirmware {
  int major = 0;
  int minor = 0;
  int secondaryType = 0;
  int secondary = 0;
};

// One voice-prompt language of a listed firmware: its English name and its file.
struct FirmwareLanguageItem {
  QString language;
  QString fileName;
};

// What a list names for one model.
struct FirmwareListReading {
  bool found = false;  // a line or group for the model was read
  ListedFirmware listed;
  QString fileName;  // the file to download (the selected language's, when there are languages)
  std::vector<FirmwareLanguageItem> items;
  int selected = -1;  // index into items, -1 without items
};

// Parses the version field of a list line for `model` (without its leading letter). False, and
// `version` untouched but for nothing, when the text is not of the model's shape.
bool parseListedVersion(const QString& field, int model, ListedFirmware& version);

// The update page's reading of the "Firmware" list for `model`, whose product name is `product`.
// The first matching three-field line or four-field group wins; the line right after it ends the
// reading, and only a two-field line of the same product adds the secondary number. A group is
// the consecutive four-field lines of the product with the same version; its first line is
// selected unless a line's language equals `storedLanguage` (letter case ignored). A line whose
// version does not parse is passed over and the reading goes on.
FirmwareListReading readFirmwareList(const QStringList& lines, const QString& product, int model,
                                     const QString& storedLanguage);

// The restore page's reading of the "Revisions" list: whether the version of `backup` is listed
// for `model` (a three-field line with its major and minor, or a group of four-field lines with
// its version; a group is accepted at the line after it or at the end of the list), with the file
// and the language items of the accepted entry.
FirmwareListReading readRevisionsList(const QStringList& lines, const QString& product, int model,
                                      const device_data::ORVABluetoothDeviceData& backup,
                                      const QString& storedLanguage);

// Whether the listed firmware is newer than the unit's, by model family (the camera model by its
// four-part order, model 0x5060 also by its Bluetooth address, the listed-secondary group by the
// listed secondary number, every other model by the general rule).
bool haveNewFirmware(int model, const device_data::ORVABluetoothDeviceData& unit,
                     const ListedFirmware& listed);

// The Bluetooth-address range of model 0x5060 units that get a message box instead of the
// new-update sheet: the first six hex digits of `lastSixBDAddress` within 0x3323F1..0x333584.
// False for every other model.
bool changePSKeyWYVASKTAZUMWith(int model, const QString& lastSixBDAddress);
// A second range test of the same kind over three spans of addresses.
bool checkPSKeySABRENKO_RWith(const QString& lastSixBDAddress);

// The name a save chooser proposes for the server file `serverName` of `model`: its last
// "/"-separated part, or the model's internal product name and ".img" when that part is empty,
// "." or "..".
QString saveNameForServerFile(const QString& serverName, int model);

}  // namespace app
