// The window title, the product pictures' names and the recognized-device panel.
#include "app/recognized_device.h"

#include "app/app_controller.h"
#include "app/main_window.h"
#include "app/product_images.h"
#include "app/qt_text.h"

#include "device_data/versions.h"
#include "text/controller_texts.h"
#include "text/format.h"
#include "text/window_texts.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace app {

namespace {

// A linear membership test used for the model lists below.
bool isOneOf(int model, std::initializer_list<int> models) {
  return std::find(models.begin(), models.end(), model) != models.end();
}

// Models whose version line starts from the first module's version instead of the main one.
constexpr std::initializer_list<int> kModule01Models = {
    0x2030, 0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3128, 0x3132, 0x3134,
    0x3140, 0x3142, 0x3144, 0x3146, 0x3148, 0x3150, 0x3152, 0x3156, 0x3170, 0x3210, 0x3211,
    0x3212, 0x3213, 0x3216, 0x3232, 0x3240, 0x3260, 0x3264, 0x3320, 0x4210, 0x4310, 0x4330,
    0x4410, 0x4430, 0x4510, 0x4530, 0x4610, 0x5345, 0x6500, 0x6510};
// Models with two firmware modules whose second version is shown when it differs.
constexpr std::initializer_list<int> kTwoModuleModels = {0x2030, 0x4210, 0x4310, 0x4330, 0x4410,
                                                         0x4430, 0x4510, 0x4530, 0x4610};
constexpr int kCameraModel = 0x3020;
constexpr int kThreeNumberModel = 0x5345;
constexpr int kFixedNameModel = 0x4112;
// Returned as it stands for kFixedNameModel, in place of the name the unit reports.
constexpr const char* kFixedName = "Pravik! Audio NUBRAYN2.0";
constexpr const char* kCameraName = "Orva Malvoran";

// Secondary version types.
constexpr int kReleaseCandidate = 1;
constexpr int kSecondaryRelease = 2;

// The four numbers of one firmware version as the unit reports them; each is zero by default.
struct Version {
  int major = 0;
  int minor = 0;
  int type = 0;
  int secondary = 0;
};

Version mainVersion(const device_data::ORVABluetoothDeviceData& data) {
  return {data.deviceVersionMajor(), data.deviceVersionMinor(), data.deviceSecondaryVersionType(),
          data.deviceSecondaryVersion()};
}
Version module01Version(const device_data::ORVABluetoothDeviceData& data) {
  return {data.deviceVersionMajor01(), data.deviceVersionMinor01(),
          data.deviceSecondaryVersionType01(), data.deviceSecondaryVersion01()};
}
Version module02Version(const device_data::ORVABluetoothDeviceData& data) {
  return {data.deviceVersionMajor02(), data.deviceVersionMinor02(),
          data.deviceSecondaryVersionType02(), data.deviceSecondaryVersion02()};
}

// A version by its secondary type: a secondary release shows its third number when it has one,
// a release candidate its "rc" number; other types show major and minor only.
std::string versionByType(const Version& v) {
  // Example: major 2, minor 3, type 2 and secondary 1 give v2.3.1; the same version with secondary
  // 0 gives v2.3.
  if (v.type == kSecondaryRelease) {
    return v.secondary != 0 ? ui_text::formatText("v%d.%d.%d", {v.major, v.minor, v.secondary})
                            : ui_text::formatText("v%d.%d", {v.major, v.minor});
  }
  // Example: major 2, minor 3, type 1 and secondary 4 give v2.3rc4; with secondary 0 the result is
  // v2.3rc.
  if (v.type == kReleaseCandidate) {
    return v.secondary != 0 ? ui_text::formatText("v%d.%drc%d", {v.major, v.minor, v.secondary})
                            : ui_text::formatText("v%d.%drc", {v.major, v.minor});
  }
  // Any other type, 0 included, drops the secondary number.
  return ui_text::formatText("v%d.%d", {v.major, v.minor});
}

// Only a result of zero versus nonzero is tested in this file, so the sign of the comparison is
// never used.
int compareFourPart(const Version& a, const Version& b) {
  return device_data::compareVersionMajor(a.major, a.minor, a.type, a.secondary, b.major, b.minor,
                                          b.type, b.secondary);
}

// Window title keys: models that pass their own id, and models that fold onto their family's.
constexpr std::initializer_list<int> kOwnTitleKeys = {
    0x2010, 0x2011, 0x2020, 0x2110, 0x2120, 0x2210, 0x2310, 0x3010, 0x3020, 0x4010, 0x4020,
    0x4021, 0x4030, 0x4110, 0x4111, 0x4112, 0x4113, 0x4120, 0x4D05, 0x4D10, 0x4D15, 0x4D20,
    0x4D75, 0x4D85, 0x5010, 0x5011, 0x5020, 0x5030, 0x5040, 0x5210, 0x5310, 0x6110, 0x6111,
    0x6120, 0x6121, 0x6420, 0x6430, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490};
// Pairs of (model, family): a listed model takes its family's title key, so for example 0x4D30
// gives 0x4D10.
constexpr std::pair<int, int> kFoldedTitleKeys[] = {
    {0x4D30, 0x4D10}, {0x4D40, 0x4D10}, {0x4D35, 0x4D05}, {0x4D55, 0x4D05},
    {0x4D45, 0x4D15}, {0x4D65, 0x4D15}, {0x5060, 0x5010}, {0x5061, 0x5010},
    {0x5070, 0x5020}, {0x5080, 0x5030}, {0x5050, 0x5040}};

}  // namespace

// Gives the fixed name for kFixedNameModel; otherwise it gives the unit's reported name, or an
// empty name when none was reported.
std::string recognizedProductLine(const device_data::ORVABluetoothDeviceData& data) {
  if (data.deviceRecognized() == kFixedNameModel) {
    return kFixedName;
  }
  std::string name = data.deviceName().value_or(std::string());
  // A name holding a dot loses its last space-separated word, so "Foo Bar 1.2" becomes "Foo Bar".
  // A dotted name with no space is kept whole.
  if (name.find('.') != std::string::npos) {
    if (const std::size_t space = name.rfind(' '); space != std::string::npos) {
      name.resize(space);
    }
  }
  return name;
}

// Builds the first part of the line by model, then appends module 02's version when it differs
// from module 01's.
std::string recognizedVersionLine(const device_data::ORVABluetoothDeviceData& data) {
  const int model = data.deviceRecognized();
  // Listed models start from module 01's numbers; all other models start from the main version.
  const Version v = isOneOf(model, kModule01Models) ? module01Version(data) : mainVersion(data);
  std::string line;
  if (model == kCameraModel) {
    // The order here is type, secondary, major, minor; for example, type 1, secondary 0, major 5
    // and minor 2 give v1.0.5.2.
    line = ui_text::formatText("v%d.%d.%d.%d", {v.type, v.secondary, v.major, v.minor});
  } else if (model == kThreeNumberModel) {
    // Always shows three numbers, whatever the version type.
    line = ui_text::formatText("v%d.%d.%d", {v.major, v.minor, v.secondary});
  } else {
    line = versionByType(v);
  }
  const Version first = module01Version(data);
  const Version second = module02Version(data);
  // Every two-module model is also in kModule01Models, so the line compares its own first part
  // with module 02. Example: v1.2 against v1.3 of the same type gives v1.2 / v1.3.
  if (isOneOf(model, kTwoModuleModels) && compareFourPart(first, second) != 0) {
    line += " / " + versionByType(second);
  }
  // Both types are forced to a secondary release, so only major, minor and secondary decide
  // whether module 02 is appended. This model is not in kTwoModuleModels, so this is its only
  // append.
  if (model == kThreeNumberModel &&
      compareFourPart({first.major, first.minor, kSecondaryRelease, first.secondary},
                      {second.major, second.minor, kSecondaryRelease, second.secondary}) != 0) {
    line += ui_text::formatText(" / v%d.%d.%d", {second.major, second.minor, second.secondary});
  }
  return line;
}

// Returns 0 for modes up to 3 and for unlisted models. Otherwise it returns the model itself when
// the model is in kOwnTitleKeys, or its family's key when the model is folded.
int titleKey(int mode, int deviceTarget) {
  if (mode <= 3) {
    return 0;
  }
  if (isOneOf(deviceTarget, kOwnTitleKeys)) {
    return deviceTarget;
  }
  for (const auto& [model, family] : kFoldedTitleKeys) {
    if (model == deviceTarget) {
      return family;
    }
  }
  return 0;
}

// ---- The controller's operations ---------------------------------------------------------------

void ZADIDivezidizAzerideAppController::setTitle() {
  window_->setWindowTitle(
      toQString(ui_text::vexa_title_in(titleKey(mode(), deviceTarget()), languageManager())));
}

QString ZADIDivezidizAzerideAppController::getImageFileName() {
  // data_ is shared with worker threads, so the read happens under dataMutex_; the lock ends
  // before the caller loads the picture.
  std::lock_guard lock(dataMutex_);
  return productImageFileName(data_->deviceRecognized(), data_->divisionZORAVIrazValue());
}

void ZADIDivezidizAzerideAppController::setInformationDeviceRecognized() {
  MainWindow& window = *window_;
  const int language = languageManager();
  auto showImage = [&](const QString& name) {
    QPixmap image = productImage(name);
    // A ratio of 2 lays the pixmap out at half its pixel width and height.
    image.setDevicePixelRatio(2.0);
    window.imgProduct->setPixmap(image);
  };
  auto showLines = [&](const ui_text::PanelLines& lines) {
    window.lblProduct->setText(toQString(lines.product));
    window.lblVersion->setText(toQString(lines.version));
  };
  // Three cases are handled in order: no unit, a unit in firmware-management USB status, and a
  // normally recognized unit.
  if (!recognized()) {
    showImage(QString::fromLatin1(kNoDeviceImage));
    showLines(ui_text::noDeviceRecognizedLines(language));
    return;
  }
  // At or above this status the unit is in firmware management; unless a DFU restart is under way,
  // the panel shows the firmware-management picture and lines.
  if (usbStatus() >= kFirmwareManagementUsbStatus) {
    if (!isRestartDFU()) {
      showImage(QString::fromLatin1(kFirmwareManagementImage));
      showLines(ui_text::firmwareManagementLines(language));
      return;
    }
    // During a DFU restart the model's picture stays. Only the camera model gets a version line,
    // built from the restart values in the same order as its normal line. lblProduct is left
    // unchanged for other models.
    showImage(getImageFileName());
    // The model is read under the lock, which is released before the labels are set.
    int model = 0;
    {
      std::lock_guard lock(dataMutex_);
      model = data_->deviceRecognized();
    }
    if (model == kCameraModel) {
      window.lblProduct->setText(QString::fromLatin1(kCameraName));
      window.lblVersion->setText(toQString(ui_text::formatText(
          "v%d.%d.%d.%d",
          {deviceSecondaryVersionTypeRestartDFU(), deviceSecondaryVersionRestartDFU(),
           deviceVersionMajorRestartDFU(), deviceVersionMinorRestartDFU()})));
    } else {
      window.lblVersion->setText(QString());
    }
    return;
  }
  // This is called before the lock below is taken, because getImageFileName locks dataMutex_
  // itself.
  showImage(getImageFileName());
  // The lock is held while both lines are built, so they come from one reading of data_.
  std::lock_guard lock(dataMutex_);
  window.lblProduct->setText(toQString(recognizedProductLine(*data_)));
  window.lblVersion->setText(toQString(recognizedVersionLine(*data_)));
}

}  // namespace app
