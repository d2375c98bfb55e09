// The speed-dial page (mode 9): the recognized unit's three speed-dial numbers as three entry
// buttons, each opening an edit sheet whose field takes at most 20 characters out of
// "0123456789+*#"; Default, Cancel and Save; the speed-dial save worker.
#pragma once

#include "pages/settings/settings_frame.h"

#include "device_data/archived_settings.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QValidator>

#include <array>

namespace app {

// The edit field's rule: texts of at most 20 characters out of "0123456789+*#". Typing or pasting
// anything else is refused and the field keeps its previous text.
class SpeedDialFormatter : public QValidator {
  Q_OBJECT

 public:
  static constexpr int kMaxLength =
      device_data::settingRange(device_data::ArchivedSetting::kSpeedDial).maximum;

  using QValidator::QValidator;
  State validate(QString& input, int& position) const override;

  static bool isPartialStringValid(const QString& text);
  static bool holdsOnlyDialCharacters(const QString& text);
};

class DeviceSettingsSpeedDialViewController : public SettingsFrame {
  Q_OBJECT

 public:
  static constexpr int kMode = 9;
  static constexpr int kSavePromptCode = 6;
  static constexpr int kEntryCount = 3;

  DeviceSettingsSpeedDialViewController();
  ~DeviceSettingsSpeedDialViewController() override;

  // Whether any entry differs from the unit's; an absent entry and an empty one are the same.
  bool isSettingsChanged() const override;

  // ---- Controls
  // Key hints in place of button and label texts while the window shows them.
  void setShortcuts() override;
  // Texts and enabled states from the edited copy, the language and the busy flag.
  void setControls() override;
  // Entry button titles: the number, or the empty-entry title of the current language.
  void setControlsWithData();

  // ---- Actions (ignored while the controller is busy)
  // Opens the edit sheet on `entry` (0 to 2).
  void openSpeedDialEdit(int entry);
  // OK of the sheet: stores the field and closes the sheet when the field is valid.
  void okSpeedDialEdit();
  void cancelSpeedDialEdit();
  // Checks the field: an over-long text is cut to 20 characters and refused, a text with another
  // character is refused; a valid one is stored as the entry being edited.
  bool isSpeedDialValid();
  int indexSelectedSpeedDialEdit() const { return indexSelectedSpeedDialEdit_; }

  // ---- Widgets
  QPushButton* btnSpeedDial(int entry) const { return btnSpeedDials_.at(entry); }
  QLabel* lblSpeedDial(int entry) const { return lblSpeedDials_.at(entry); }
  QProgressBar* piProcessing() const { return piProcessing_; }
  // The edit sheet (made on first use, owned by the main window).
  QDialog* sheetSpeedDialEdit();
  QLabel* lblSpeedDialEditNumber() { return sheet().number; }
  QLineEdit* tfSpeedDialEdit() { return sheet().field; }
  QPushButton* btnSpeedDialEditOK() { return sheet().ok; }
  QPushButton* btnSpeedDialEditCancel() { return sheet().cancel; }

 protected:
  Record makeDefaultData(const Record& current) const override;
  SaveJob makeSaveJob() override;
  std::string failureReason(int result, int language) const override;

 private:
  struct EditSheet {
    QPointer<QDialog> dialog;
    QLabel* number = nullptr;
    QLineEdit* field = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
  };

  EditSheet& sheet();
  void closeSheet();

  std::array<QLabel*, kEntryCount> lblSpeedDials_{};
  std::array<QPushButton*, kEntryCount> btnSpeedDials_{};
  QProgressBar* piProcessing_ = nullptr;
  EditSheet sheet_;
  int indexSelectedSpeedDialEdit_ = -1;
};

}  // namespace app
