/*
 * Implements the main controller's construction, its lookup of pages by mode, and the small
 * services the pages call. The constructor starts the optional USB service, creates the network
 * access and the update check, then builds each page with this controller as its back pointer. It
 * then creates the device data, stores the fixed system version and builds the main window, whose
 * buttons it connects to the controller's actions. The other methods include a version comparison
 * for application updates, a table of model ids that count as another model, the camera-card
 * lookup, the help URL and the lazily built about sheet.
 */
#include "app/app_controller.h"

#include "app/geometry.h"
#include "app/language_sheet.h"
#include "app/main_window.h"
#include "app/manager_update_check.h"
#include "app/manager_update_view_controller.h"
#include "app/plain_text.h"
#include "app/qt_text.h"
#include "app/resources.h"
#include "pages/recognition/device_recognition_view_controller.h"
#include "pages/recognition/device_selection_view_controller.h"
#include "pages/settings/device_settings_second_view_controller.h"
#include "pages/settings/settings_stand_in.h"
#include "pages/update/update_view_controller.h"

#include "text/controller_texts.h"
#include "text/menu_texts.h"

#include <edition.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace app {

namespace {

// The help URL is the edition's server base, then this folder, then the page name, joined with no
// separator added, so the base must supply its own joining slash.
constexpr const char* kHelpFolder = "OrvaBluetoothDeviceManagerHelp/Contents/Resources/English/";
constexpr const char* kHelpStartPage = "overview.html";
// The frames below are measured from the sheet's bottom-left corner; frameFromBottomLeft turns
// them into top-left geometry using this sheet's height of 150.
constexpr QSize kAboutSheetSize{540, 150};
constexpr Frame kAboutText{105, 57, 430, 51};
constexpr Frame kAboutIcon{20, 57, 64, 64};
constexpr Frame kAboutOkButton{430, 12, 96, 28};

// Later model ids that count as the listed target model: {later model, target}.
constexpr std::pair<int, int> kSameModelAs[] = {
    {0x4D35, 0x4D05}, {0x4D55, 0x4D05}, {0x4D45, 0x4D15}, {0x4D65, 0x4D15},
    {0x4D30, 0x4D10}, {0x4D40, 0x4D10}, {0x5050, 0x5040}, {0x5060, 0x5010},
    {0x5061, 0x5010}, {0x5070, 0x5020}, {0x5080, 0x5030}};

// The camera card search of the device data knows a marker file per camera model; these models'
// cards carry the same marker as model 0x3060's.
int cameraCardModel(int model) {
  // Only these two models are remapped: for example, 0x3240 looks up 0x3060's marker, while any
  // other id, such as 0x3060 itself, is passed through unchanged.
  return model == 0x3232 || model == 0x3240 ? 0x3060 : model;
}

}  // namespace

ZADIDivezidizAzerideAppController::ZADIDivezidizAzerideAppController(AppServices services)
    : services_(std::move(services)) {
  // An empty service function is skipped, so a controller built with AppServices lacking it starts
  // no USB library.
  if (services_.startUsbLibrary) {
    services_.startUsbLibrary();
  }
  networkAccess_ = std::make_unique<QNetworkAccessManager>();
  managerUpdateCheck_ = std::make_unique<ManagerUpdateCheck>(*this);
  // Takes each unique_ptr by value, sets the back pointer, and moves it back out to the member, so
  // the controller keeps sole ownership.
  auto adopt = [this](auto page) {
    page->setAppController(this);
    return page;
  };
  managerUpdateViewController_ = adopt(std::make_unique<ManagerUpdateViewController>());
  deviceSelectionViewController_ = adopt(std::make_unique<DeviceSelectionViewController>());
  deviceRecognitionViewController_ = adopt(std::make_unique<DeviceRecognitionViewController>());
  // The update and restore pages share one class; the numbers passed here match the modes 5 and 6
  // that currentDetailViewController maps to them.
  updateViewController_ = adopt(std::make_unique<UpdateViewController>(5));
  restoreViewController_ = adopt(std::make_unique<UpdateViewController>(6));
  deviceSettingsViewController_ = adopt(std::make_unique<DeviceSettingsViewController>());
  deviceSettingsSecondViewController_ =
      adopt(std::make_unique<DeviceSettingsSecondViewController>());
  deviceSettingsSpeedDialViewController_ =
      adopt(std::make_unique<DeviceSettingsSpeedDialViewController>());
  data_ = std::make_unique<device_data::ORVABluetoothDeviceData>();
  // The update URL stays empty until something stores a real one.
  setUrlManagerUpdate(QUrl());

  // The system version gates tables that every supported system shows; the distribution's own
  // version numbers (Rocky Linux 9.3, say) say nothing about them.
  const SystemVersion version = SystemVersion::gates();
  // gates() always yields 10.9.0, so these three fields hold that value for the whole run.
  setOsVersionPrimary(version.primary);
  setOsVersionSecondary(version.secondary);
  setOsVersionMinor(version.minor);

  // Main buttons 0 to 4 are wired in order to selection, recognition, update, restore and
  // settings.
  window_ = std::make_unique<MainWindow>();
  const auto buttons = window_->mainButtons();
  connect(buttons[0], &QPushButton::clicked, this, [this] { deviceSelection(); });
  connect(buttons[1], &QPushButton::clicked, this, [this] { deviceRecognition(); });
  connect(buttons[2], &QPushButton::clicked, this, [this] { firmwareUpdate(); });
  connect(buttons[3], &QPushButton::clicked, this, [this] { firmwareRestore(); });
  connect(buttons[4], &QPushButton::clicked, this, [this] { deviceSettings(); });
  connect(window_->btnAbout, &QPushButton::clicked, this, [this] { about(); });
  connect(window_->btnLanguageManager, &QPushButton::clicked, this,
          [this] { openLanguageManager(); });
  connect(window_->btnClose, &QPushButton::clicked, this, [this] { stopManager(); });
  // The application may not end while a worker talks to a unit, nor drop unsaved settings without
  // asking.
  window_->mayClose = [this] {
    // Closing is allowed at once during a quit already under way; otherwise only when no worker is
    // busy and no save question was opened. If the question opens, this close is refused and the
    // quit waits for the answer.
    return quitting_ || (!onProcessing() && !askToSaveBeforeQuitting());
  };
  setUpMessageBoxAnswers();
  connectWindowControls();
}

ZADIDivezidizAzerideAppController::~ZADIDivezidizAzerideAppController() {
  // The page views belong to their pages, not to the detail box that shows one of them.
  if (shownPageView_ != nullptr) {
    // Detaching keeps the detail box's widget tree from deleting a view that its page's unique_ptr
    // will also delete.
    shownPageView_->setParent(nullptr);
  }
}

// ---- Pages -----------------------------------------------------------------------------------

ManagerUpdateViewController* ZADIDivezidizAzerideAppController::managerUpdateViewController()
    const {
  return managerUpdateViewController_.get();
}
DeviceSelectionViewController* ZADIDivezidizAzerideAppController::deviceSelectionViewController()
    const {
  return deviceSelectionViewController_.get();
}
DeviceRecognitionViewController*
ZADIDivezidizAzerideAppController::deviceRecognitionViewController() const {
  return deviceRecognitionViewController_.get();
}
UpdateViewController* ZADIDivezidizAzerideAppController::updateViewController() const {
  return updateViewController_.get();
}
UpdateViewController* ZADIDivezidizAzerideAppController::restoreViewController() const {
  return restoreViewController_.get();
}
DeviceSettingsViewController* ZADIDivezidizAzerideAppController::deviceSettingsViewController()
    const {
  return deviceSettingsViewController_.get();
}
DeviceSettingsSecondViewController*
ZADIDivezidizAzerideAppController::deviceSettingsSecondViewController() const {
  return deviceSettingsSecondViewController_.get();
}
DeviceSettingsSpeedDialViewController*
ZADIDivezidizAzerideAppController::deviceSettingsSpeedDialViewController() const {
  return deviceSettingsSpeedDialViewController_.get();
}

// Modes 2 to 6 map directly; every other mode goes to settingsPage, so mode 0, for example, yields
// null.
DetailViewController* ZADIDivezidizAzerideAppController::currentDetailViewController() const {
  switch (mode()) {
    case 2:
      return managerUpdateViewController();
    case 3:
      return deviceSelectionViewController();
    case 4:
      return deviceRecognitionViewController();
    case 5:
      return updateViewController();
    case 6:
      return restoreViewController();
    default:
      return settingsPage(mode());
  }
}

// Only modes 7, 8 and 9 have settings pages; any other mode returns null.
SettingsPage* ZADIDivezidizAzerideAppController::settingsPage(int pageMode) const {
  switch (pageMode) {
    case 7:
      return deviceSettingsViewController();
    case 8:
      return deviceSettingsSecondViewController();
    case 9:
      return deviceSettingsSpeedDialViewController();
    default:
      return nullptr;
  }
}

// ---- Services --------------------------------------------------------------------------------

bool ZADIDivezidizAzerideAppController::isRestartDFU() const {
  // A restart into DFU is pending exactly when a firmware file name has been recorded.
  return !strRestartDFUFirmwareFile().isEmpty();
}

bool ZADIDivezidizAzerideAppController::isDeviceTargetSameAs(int modelId) const {
  return isModelSameAs(deviceTarget(), modelId);
}

// The table is read in one direction only: target 0x4D05 with model 0x4D35 is true, but target
// 0x4D35 with model 0x4D05 is false, and matches do not chain through a second entry.
bool ZADIDivezidizAzerideAppController::isModelSameAs(int target, int modelId) {
  if (modelId == target) {
    return true;
  }
  return std::any_of(std::begin(kSameModelAs), std::end(kSameModelAs), [&](const auto& pair) {
    return pair.first == modelId && pair.second == target;
  });
}

// Compares major, then minor, then secondary, stopping at the first difference. A latest version
// of 1.2.0 is newer than 1.1.0 because minor 2 > 1; 1.0.9 is not, because minor 0 < 1 decides
// before secondary is checked. The unset default of 0.0.0 is never newer.
bool ZADIDivezidizAzerideAppController::haveNewManagerUpdate() const {
  const int major = managerLatestVersionMajor();
  const int minor = managerLatestVersionMinor();
  const int secondary = managerLatestVersionSecondary();
  if (major != kManagerVersionMajor) {
    return major > kManagerVersionMajor;
  }
  if (minor != kManagerVersionMinor) {
    return minor > kManagerVersionMinor;
  }
  return secondary > kManagerVersionSecondary;
}

// Yields nothing when the service is absent or finds no card; the lookup is made with the remapped
// card model.
std::optional<QString> ZADIDivezidizAzerideAppController::getCameraDiskPath() const {
  if (!services_.cameraCardPath) {
    return std::nullopt;
  }
  const std::optional<std::string> path = services_.cameraCardPath(cameraCardModel(deviceTarget()));
  if (!path) {
    return std::nullopt;
  }
  return QString::fromStdString(*path);
}

QUrl ZADIDivezidizAzerideAppController::onlineHelpUrl(const QString& page) {
  return QUrl(QString::fromUtf8(edition::kServerBase) + QString::fromLatin1(kHelpFolder) + page);
}

void ZADIDivezidizAzerideAppController::showOnlineHelp() {
  if (services_.openUrl) {
    services_.openUrl(onlineHelpUrl(QString::fromLatin1(kHelpStartPage)));
  }
}

// Refused while a worker is busy. The sheet is built only once, but its texts are set anew on
// every opening so a language change in between is shown.
void ZADIDivezidizAzerideAppController::about() {
  if (!beginMainAction()) {
    return;
  }
  const int language = languageManager();
  if (sheetAbout_ == nullptr) {
    // sheetAbout_ is a QPointer, so it becomes null if the window deletes the dialog, and the next
    // call then builds it again.
    sheetAbout_ = new QDialog(window_.get());  // owned by the window
    sheetAbout_->setObjectName(QStringLiteral("sheetAbout"));
    sheetAbout_->setWindowModality(Qt::WindowModal);
    sheetAbout_->setFixedSize(kAboutSheetSize);
    auto* icon = new PlainLabel(sheetAbout_);
    icon->setObjectName(QStringLiteral("imgAboutImg"));
    icon->setGeometry(frameFromBottomLeft(kAboutSheetSize.height(), kAboutIcon));
    icon->setPixmap(applicationIcon().pixmap(kAboutIcon.width, kAboutIcon.height));
    auto* text = new PlainLabel(sheetAbout_);
    text->setObjectName(QStringLiteral("tfAbout"));
    text->setGeometry(frameFromBottomLeft(kAboutSheetSize.height(), kAboutText));
    text->setAlignment(Qt::AlignCenter);
    auto* ok = new QPushButton(sheetAbout_);
    ok->setObjectName(QStringLiteral("btnAboutOK"));
    ok->setGeometry(frameFromBottomLeft(kAboutSheetSize.height(), kAboutOkButton));
    connect(ok, &QPushButton::clicked, this, [this] { aboutOK(); });
  }
  // Both lookups depend on the object names given at creation; renaming either one would make
  // findChild return null and this call would dereference it.
  sheetAbout_->findChild<QPushButton*>(QStringLiteral("btnAboutOK"))
      ->setText(toQString(ui_text::vexa_string_ok_in(language)));
  // Only major.minor is shown, for example "1.1"; the secondary version does not appear.
  sheetAbout_->findChild<QLabel*>(QStringLiteral("tfAbout"))
      ->setText(QStringLiteral("%1 %2 %3.%4\n\nCopyright %5")
                    .arg(toQString(ui_text::vexa_title_in(0, language)),
                         toQString(ui_text::vexa_string_version_in(language)))
                    .arg(kManagerVersionMajor)
                    .arg(kManagerVersionMinor)
                    .arg(QString::fromUtf8(edition::kTitle)));
  // open() shows the sheet window-modal and returns at once; the OK button closes it through
  // aboutOK.
  sheetAbout_->open();
}

// The check guards against OK arriving before the sheet exists or after the window has deleted it.
void ZADIDivezidizAzerideAppController::aboutOK() {
  if (sheetAbout_ != nullptr) {
    sheetAbout_->done(QDialog::Accepted);
  }
}

}  // namespace app
