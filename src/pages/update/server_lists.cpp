// The server's firmware lists: reading the "Firmware" and "Revisions" lists and the new-version
// decision. Until the list reader is in place no list is understood: the update page finds no
// listed firmware and the restore page no listed revision.
#include "pages/update/update_view_controller.h"

namespace app {

void UpdateViewController::readFirmwareList(const std::optional<QByteArray>&) {
  setLatestVersionMajor(0);
  setLatestVersionMinor(0);
  setLatestVersionSecondaryType(0);
  setLatestVersionSecondary(0);
}

void UpdateViewController::readRevisionsList(const std::optional<QByteArray>&) {
  setRestorePossible(false);
}

bool UpdateViewController::haveNewUpdate() {
  return false;
}

bool UpdateViewController::changePSKeyWYVASKTAZUMWith(const QString&) {
  return false;
}

}  // namespace app
