// The server's firmware lists on the page: the list worker's reading of the "Firmware" and
// "Revisions" lists into the page's fields and language items, and the new-version decision for
// the recognized unit. The lists themselves are read by firmware_lists.cpp.
#include "pages/update/firmware_lists.h"
#include "pages/update/update_view_controller.h"

#include "app/qt_text.h"
#include "app/server_access.h"

#include "device_data/debug_log.h"
#include "text/product_names.h"

namespace app {

namespace {

// The product name the lists give for `model`; empty for a model without one (no line matches).
QString listProductName(int model) {
  const auto name = ui_text::vexa_product_name_for_internal(model, true);
  return name ? toQString(*name) : QString();
}

}  // namespace

void UpdateViewController::takeListReading(const FirmwareListReading& reading) {
  // Nothing of an earlier read survives: a model without a line keeps version 0.
  setLatestVersionMajor(reading.listed.major);
  setLatestVersionMinor(reading.listed.minor);
  setLatestVersionSecondaryType(reading.listed.secondaryType);
  setLatestVersionSecondary(reading.listed.secondary);
  setFileNameLatestVersion(reading.fileName);
  for (const FirmwareLanguageItem& item : reading.items) {
    addLanguageItem(item.language, item.fileName);
  }
  if (reading.selected >= 0) {
    selectLanguageItem(reading.selected);
  }
}

void UpdateViewController::readFirmwareList(const std::optional<QByteArray>& body) {
  if (!body) {
    takeListReading(FirmwareListReading{});
    return;
  }
  auto& controller = *appController();
  const int model = controller.deviceTarget();
  takeListReading(app::readFirmwareList(serverListLines(*body), listProductName(model), model,
                                        controller.strLanguageFirmware()));
}

void UpdateViewController::readRevisionsList(const std::optional<QByteArray>& body) {
  setRestorePossible(false);
  const RecognitionInfo backup = dataToUnarchive();
  if (!body || !backup) {
    return;
  }
  auto& controller = *appController();
  const int model = controller.deviceTarget();
  const FirmwareListReading reading =
      app::readRevisionsList(serverListLines(*body), listProductName(model), model, *backup,
                             controller.strLanguageFirmware());
  if (!reading.found) {
    return;
  }
  takeListReading(reading);
  setRestorePossible(true);
}

bool UpdateViewController::haveNewUpdate() {
  auto& controller = *appController();
  const int model = controller.deviceTarget();
  const ListedFirmware listed{latestVersionMajor(), latestVersionMinor(),
                              latestVersionSecondaryType(), latestVersionSecondary()};
  std::lock_guard lock(controller.dataMutex());
  const auto& unit = controller.data();
  if (model == 0x5060) {
    device_data::debugLog("Have New Update BD=[%s]",
                          unit.lastSixBDAddress().value_or(std::string()).c_str());
  }
  return haveNewFirmware(model, unit, listed);
}

bool UpdateViewController::changePSKeyWYVASKTAZUMWith(const QString& lastSixBDAddress) {
  return app::changePSKeyWYVASKTAZUMWith(appController()->deviceTarget(), lastSixBDAddress);
}

}  // namespace app
