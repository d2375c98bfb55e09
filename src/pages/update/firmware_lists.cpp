/*
 * Reads the server's firmware and revisions lists and decides whether a unit should be offered the
 * listed firmware. Lines are split on ':' and told apart by their field count: three fields for a
 * single image, four for one language of a group, two for a secondary number after a match.
 * readFirmwareList takes the first entry of the product whose version parses; readRevisionsList
 * takes the entry whose version equals the backup's. haveNewFirmware weighs the unit's version
 * against the listed one by model, and the address helpers test the first six address digits
 * against fixed inclusive ranges.
 */
#include "pages/update/firmware_lists.h"

#include "app/qt_text.h"
#include "device_data/device_data.h"
#include "device_data/versions.h"
#include "text/product_names.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace app {

namespace {

// The one model whose versions are parsed and compared with secondary type and number as well.
constexpr int kCameraModel = 0x3020;
constexpr int kAddressRangeModel = 0x5060;
constexpr QChar kFieldSeparator = QLatin1Char(':');

// Models whose listed secondary number decides between equal versions.
constexpr int kListedSecondaryModels[] = {
    0x3110, 0x3146, 0x3140, 0x3132, 0x3260, 0x3210, 0x3212, 0x3216, 0x3211, 0x3264, 0x3232, 0x3240,
    0x3156, 0x3213, 0x3148, 0x3320, 0x3134, 0x3170, 0x6510, 0x6800, 0x6801, 0x6802, 0x6803, 0x6461,
    0x6481, 0x6700, 0x6491, 0x6600, 0x4D16, 0x3340, 0x5590, 0x4023, 0x4D06, 0x4D86, 0x6500, 0x3150,
    0x3116, 0x3118, 0x3142, 0x3124, 0x3144, 0x3152, 0x3126, 0x3128, 0x3112, 0x3114};

// Inclusive ranges of the first six address digits.
struct AddressRange {
  unsigned first;
  unsigned last;
};
constexpr AddressRange kChangePSKeyRange{0x3323F1, 0x333584};
constexpr AddressRange kCheckPSKeyRanges[] = {
    {0x73B084, 0x73B2DF}, {0x758BDC, 0x759049}, {0x75A76E, 0x75AC41}, {0x73B2E0, 0x73B625},
    {0x758A8C, 0x758BDB}, {0x75AC42, 0x75ADAA}, {0x73B626, 0x73B7F1}, {0x75872C, 0x758A8B},
    {0x75ADAB, 0x75B16E}, {0x73B7F2, 0x73B91B}, {0x7586BA, 0x75872B}, {0x75B16F, 0x75B1F9}};

// The first six characters of an address text read as hex (leading hex digits only; none: 0).
unsigned addressNumber(const QString& lastSixBDAddress) {
  // Upper and lower case digits both count; "12AB34CD" reads 0x12AB34, "3A2x" stops at x and reads
  // 0x3A2, and an empty text reads 0.
  unsigned value = 0;
  for (const QChar c : lastSixBDAddress.left(6)) {
    const int digit = QStringLiteral("0123456789abcdef").indexOf(c.toLower());
    if (digit < 0) {
      break;
    }
    value = value * 16 + static_cast<unsigned>(digit);
  }
  return value;
}

bool within(unsigned value, const AddressRange& range) {
  return value >= range.first && value <= range.last;
}

bool sameLanguage(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The version of a line, parsed into a copy: nothing when it has not the model's shape.
std::optional<ListedFirmware> lineVersion(const QString& field, int model,
                                          const ListedFirmware& before) {
  // Starts from before, so the fields the parse leaves alone keep their earlier values, such as a
  // non-camera model's secondary.
  ListedFirmware version = before;
  if (!parseListedVersion(field, model, version)) {
    return std::nullopt;
  }
  return version;
}

// Adds a language item; the first item is selected, a later one when it is the stored language.
void addItem(FirmwareListReading& reading, const QString& language, const QString& fileName,
             const QString& storedLanguage) {
  reading.items.push_back({language, fileName});
  const int index = static_cast<int>(reading.items.size()) - 1;
  // Without a stored-language match the first item stays selected; with several matches the last
  // one wins.
  if (index == 0 || sameLanguage(language, storedLanguage)) {
    reading.selected = index;
    reading.fileName = fileName;
  }
}

}  // namespace

bool parseListedVersion(const QString& field, int model, ListedFirmware& version) {
  // The version is written behind one letter; an empty or one-letter field has no version.
  const std::string text = field.mid(1).toStdString();
  if (model == kCameraModel) {
    return device_data::getVersionFromString(text, version.secondaryType, version.secondary,
                                             version.major, version.minor);
  }
  return device_data::getVersionFromString(text, version.major, version.minor);
}

FirmwareListReading readFirmwareList(const QStringList& lines, const QString& product, int model,
                                     const QString& storedLanguage) {
  FirmwareListReading reading;
  // singleMatch is set by an accepted three-field line, groupOpen by the first accepted four-field
  // line; once either is set, a line of another shape or another entry ends the reading.
  bool singleMatch = false;
  bool groupOpen = false;
  QString groupVersion;
  for (const QString& line : lines) {
    const QStringList fields = line.split(kFieldSeparator);
    if (fields.size() == 3) {
      // Only the first parsable single entry counts: the next three-field line of any product
      // stops the loop.
      if (singleMatch || groupOpen) {
        break;
      }
      if (fields[0] != product) {
        continue;
      }
      const auto version = lineVersion(fields[1], model, reading.listed);
      // A product line whose version does not parse is skipped and the search goes on.
      if (!version) {
        continue;
      }
      reading.listed = *version;
      reading.fileName = fields[2];
      reading.found = true;
      singleMatch = true;
    } else if (fields.size() == 2) {
      // Matters only right after a match; it sets secondary only when its first field is the
      // product and ends the reading either way.
      if (!singleMatch && !groupOpen) {
        continue;
      }
      if (fields[0] == product) {
        reading.listed.secondary = device_data::leadingInteger(fields[1].toStdString());
      }
      break;
    } else if (fields.size() == 4) {
      if (singleMatch) {
        break;
      }
      if (fields[0] != product) {
        // Before a group opens, other products' lines are skipped; inside an open group, one ends
        // it.
        if (groupOpen) {
          break;
        }
        continue;
      }
      if (!groupOpen) {
        const auto version = lineVersion(fields[1], model, reading.listed);
        if (!version) {
          continue;
        }
        reading.listed = *version;
        reading.found = true;
        groupOpen = true;
        groupVersion = fields[1];
      } else if (fields[1] != groupVersion) {
        break;  // a second group of the model
      }
      addItem(reading, fields[2], fields[3], storedLanguage);
    } else if (singleMatch || groupOpen) {
      break;
    }
  }
  return reading;
}

FirmwareListReading readRevisionsList(const QStringList& lines, const QString& product, int model,
                                      const device_data::ORVABluetoothDeviceData& backup,
                                      const QString& storedLanguage) {
  FirmwareListReading reading;
  FirmwareListReading group;
  bool groupMatched = false;
  const auto accept = [&](FirmwareListReading accepted) {
    accepted.found = true;
    return accepted;
  };
  for (const QString& line : lines) {
    const QStringList fields = line.split(kFieldSeparator);
    // Three-field lines count only before a group matches; afterwards they fall to the
    // end-of-group test below.
    if (fields.size() == 3 && !groupMatched) {
      if (fields[0] != product) {
        continue;
      }
      // Parsed from an empty ListedFirmware, so nothing carries over from earlier lines.
      const auto version = lineVersion(fields[1], model, ListedFirmware{});
      if (version && backup.compareVersionUpToMinorWithMajor(version->major, version->minor) == 0) {
        reading.listed = *version;
        reading.fileName = fields[2];
        return accept(reading);
      }
      continue;
    }
    if (fields.size() == 4 && fields[0] == product) {
      const auto version = lineVersion(fields[1], model, ListedFirmware{});
      // The camera model compares with secondary type and number; the others compare up to minor
      // only.
      const bool sameVersion =
          version &&
          (model == kCameraModel
               ? device_data::compareVersionMajor(
                     backup.deviceVersionMajor(), backup.deviceVersionMinor(),
                     backup.deviceSecondaryVersionType(), backup.deviceSecondaryVersion(),
                     version->major, version->minor, version->secondaryType, version->secondary,
                     true) == 0
               : backup.compareVersionUpToMinorWithMajor(version->major, version->minor) == 0);
      // Before a group matches, a four-field line of another version is skipped; after one, it
      // ends the group.
      if (sameVersion) {
        if (!groupMatched) {
          group.listed = *version;
          groupMatched = true;
        }
        addItem(group, fields[2], fields[3], storedLanguage);
        continue;
      }
    }
    // Any other line ends a matched group, which is then accepted.
    if (groupMatched) {
      return accept(group);
    }
  }
  // A matched group that is the last text of the list is accepted as well.
  if (groupMatched) {
    return accept(group);
  }
  // Reached only when nothing matched, with reading as it was constructed.
  return reading;
}

bool haveNewFirmware(int model, const device_data::ORVABluetoothDeviceData& unit,
                     const ListedFirmware& listed) {
  if (model == kCameraModel) {
    return device_data::compareVersionMajor(
               unit.deviceVersionMajor(), unit.deviceVersionMinor(),
               unit.deviceSecondaryVersionType(), unit.deviceSecondaryVersion(), listed.major,
               listed.minor, listed.secondaryType, listed.secondary, true) < 0;
  }
  // For kAddressRangeModel, an address in kChangePSKeyRange is offered the firmware whatever its
  // version; a missing address reads as empty text, giving 0, below the range.
  if (model == kAddressRangeModel &&
      changePSKeyWYVASKTAZUMWith(
          model, QString::fromStdString(unit.lastSixBDAddress().value_or(std::string())))) {
    return true;
  }
  // A negative c offers the listed version. With c == 0, a unit of type 1 is offered it; so is a
  // listed-secondary model of type 0 when listed.secondary is 3, and any other unit whose
  // secondary is 2 against a listed 3.
  const int c = unit.compareVersionUpToMinorWithMajor(listed.major, listed.minor);
  const int type = unit.deviceSecondaryVersionType();
  const bool listedSecondaryModel =
      std::find(std::begin(kListedSecondaryModels), std::end(kListedSecondaryModels), model) !=
      std::end(kListedSecondaryModels);
  // Secondary type 1 marks a release candidate: a unit on a candidate of the listed version is
  // offered the listed version.
  if (type == 1) {
    return c <= 0;
  }
  // Type 2 on a listed-secondary model falls through to the comparison of secondary numbers.
  if (listedSecondaryModel && type != 2) {
    return c < 0 || (c == 0 && listed.secondary > 0);
  }
  return c < 0 || (c == 0 && unit.deviceSecondaryVersion() < listed.secondary);
}

bool changePSKeyWYVASKTAZUMWith(int model, const QString& lastSixBDAddress) {
  // Checks the model itself, so any other model gives false whatever its address.
  return model == kAddressRangeModel && within(addressNumber(lastSixBDAddress), kChangePSKeyRange);
}

bool checkPSKeySABRENKO_RWith(const QString& lastSixBDAddress) {
  // No model check here: an address in any of the twelve ranges gives true.
  const unsigned address = addressNumber(lastSixBDAddress);
  return std::any_of(std::begin(kCheckPSKeyRanges), std::end(kCheckPSKeyRanges),
                     [&](const AddressRange& range) { return within(address, range); });
}

QString saveNameForServerFile(const QString& serverName, int model) {
  // The last path segment: "fw/a.img" gives "a.img", while a name ending in '/', "." or ".." falls
  // back to the product name with ".img".
  const QString last = serverName.section(QLatin1Char('/'), -1);
  if (!last.isEmpty() && last != QLatin1String(".") && last != QLatin1String("..")) {
    return last;
  }
  return toQString(ui_text::vexa_product_name_for_internal(model, true)) + QStringLiteral(".img");
}

}  // namespace app
