// The precaution page: warns that a headset may switch off the computer's own Bluetooth (and with
// it a Bluetooth keyboard and mouse), asks whether the user depends on such a keyboard and mouse,
// and if so takes the user's password twice, keeping only its enciphered form. Closing the page
// runs the application-update check and then opens the application-update page or device
// selection. No mode of the main controller shows it; a caller puts its view in place.
#pragma once

#include "app/detail_view_controller.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace app {

class PrecautionViewController : public DetailViewController {
  Q_OBJECT

 public:
  PrecautionViewController();

  void setControls() override;
  void setShortcuts() override;

  // YES when the user answered yes (depends on a Bluetooth keyboard and mouse).
  bool needDeviceConversion() const;
  // Starts the application-update check.
  void initializeObjectOnStartUp(bool onStartUp);
  // The application-update check (once per run); then the application-update page when a newer
  // version exists, else device selection.
  void checkManagerUpdate();
  // OK: with yes, checks the password and its confirmation (a message box for an empty or a
  // differing one), stores its enciphered form and clears both fields; with no, records that the
  // user has other input devices. Then the start-up choice and the update check.
  void closePrecaution();
  // The yes/no answer changed.
  void changeResponse();
  void showAboutConvertDevice();
  void closeAboutConvertDevice();

  QCheckBox* btnShowPrecaution() const { return btnShowPrecaution_; }
  QPushButton* btnOK() const { return btnOK_; }
  QProgressBar* piProcessing() const { return piProcessing_; }
  QRadioButton* yesInput() const { return yesInput_; }
  QRadioButton* noInput() const { return noInput_; }
  QLabel* tfPrecaution() const { return tfPrecaution_; }
  QLabel* tfMakeSafe() const { return tfMakeSafe_; }
  QLabel* tfEnterPassword() const { return tfEnterPassword_; }
  QLabel* tfConfirmPassword() const { return tfConfirmPassword_; }
  QLineEdit* tfPassword() const { return tfPassword_; }
  QLineEdit* tfPasswordConfirm() const { return tfPasswordConfirm_; }
  QLabel* tfNote() const { return tfNote_; }
  QPushButton* btnMore() const { return btnMore_; }
  QDialog* sheetAboutDeviceConversion() const { return sheetAboutDeviceConversion_; }
  QLabel* tfAboutDeviceConversionPrecaution() const { return tfAboutDeviceConversionPrecaution_; }
  QLabel* tfAboutDeviceConversionNote() const { return tfAboutDeviceConversionNote_; }

 private:
  void showPasswordError(const QString& message);

  QCheckBox* btnShowPrecaution_ = nullptr;
  QPushButton* btnOK_ = nullptr;
  QProgressBar* piProcessing_ = nullptr;
  QRadioButton* yesInput_ = nullptr;
  QRadioButton* noInput_ = nullptr;
  QLabel* tfPrecaution_ = nullptr;
  QLabel* tfMakeSafe_ = nullptr;
  QLabel* tfEnterPassword_ = nullptr;
  QLabel* tfConfirmPassword_ = nullptr;
  QLineEdit* tfPassword_ = nullptr;
  QLineEdit* tfPasswordConfirm_ = nullptr;
  QLabel* tfNote_ = nullptr;
  QPushButton* btnMore_ = nullptr;
  QDialog* sheetAboutDeviceConversion_ = nullptr;
  QLabel* tfAboutDeviceConversionPrecaution_ = nullptr;
  QLabel* tfAboutDeviceConversionNote_ = nullptr;
  QPushButton* btnAboutDeviceConversionOK_ = nullptr;
};

}  // namespace app
