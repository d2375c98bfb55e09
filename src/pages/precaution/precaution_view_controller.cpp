/*
 * Builds the precaution page from widgets placed at fixed bottom-left frames, plus a window-modal
 * dialog for the More text. setControls fills every text through setShortcuts, shows the password
 * rows and More only while Yes is checked, and locks all inputs while the app controller reports
 * processing. OK runs closePrecaution, which checks both password fields, stores the enciphered
 * password and the answers in the app controller, and then calls checkManagerUpdate. That starts
 * the update check, whose callback opens the update page or device selection; if the check does
 * not start, device selection opens at once.
 */
#include "pages/precaution/precaution_view_controller.h"

#include "app/app_controller.h"
#include "app/geometry.h"
#include "app/manager_update_check.h"
#include "app/plain_text.h"
#include "app/qt_text.h"

#include "device_data/text_cipher.h"
#include "text/controller_texts.h"
#include "text/precaution_texts.h"

#include <QButtonGroup>
#include <QVBoxLayout>

namespace app {

namespace {

using ui_text::PrecautionText;

// Frames in the page view (bottom-left origin).
constexpr Frame kPrecautionFrame{15, 204, 492, 62};
constexpr Frame kYesFrame{20, 182, 120, 20};
constexpr Frame kNoFrame{150, 182, 120, 20};
constexpr Frame kMakeSafeFrame{15, 160, 492, 20};
constexpr Frame kEnterPasswordFrame{15, 124, 300, 32};
constexpr Frame kPasswordFrame{320, 129, 187, 22};
constexpr Frame kConfirmPasswordFrame{15, 90, 300, 32};
constexpr Frame kPasswordConfirmFrame{320, 95, 187, 22};
constexpr Frame kNoteFrame{15, 64, 492, 20};
constexpr Frame kMoreFrame{380, 34, 127, 24};
constexpr Frame kShowPrecautionFrame{15, 36, 360, 20};
constexpr Frame kProcessingFrame{15, 10, 200, 16};
constexpr Frame kOkFrame{375, 7, 140, 19};

// Message box of a refused password: a warning without Cancel that only closes.
constexpr int kPasswordBoxSize = 0;
constexpr int kCodeCloseOnly = 2;
// Value the bar is given just before setControls collapses its range to 0..0; the idle branch puts
// back 0..100 and 0.
constexpr int kProcessingShown = 50;

// The widget is a child of `view`, so Qt deletes it with the view; the frame's bottom-left
// coordinates are turned into widget geometry against the page height.
template <typename Widget>
Widget* place(QWidget* view, const Frame& frame) {
  auto* widget = new Widget(view);  // owned by the view
  widget->setGeometry(frameFromBottomLeft(kPageSize.height(), frame));
  return widget;
}

// Looks up one precaution string in the given language and converts it to a QString.
QString text(PrecautionText which, int language) {
  return toQString(ui_text::precautionText(which, language));
}

}  // namespace

// Builds the widgets without any text; the texts and the visibility of the password rows come from
// the first setControls call.
PrecautionViewController::PrecautionViewController() {
  QWidget* page = view();
  tfPrecaution_ = place<PlainLabel>(page, kPrecautionFrame);
  tfPrecaution_->setWordWrap(true);
  tfPrecaution_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  yesInput_ = place<QRadioButton>(page, kYesFrame);
  noInput_ = place<QRadioButton>(page, kNoFrame);
  auto* radioInput = new QButtonGroup(page);  // owned by the view
  radioInput->addButton(yesInput_, 0);
  radioInput->addButton(noInput_, 1);
  // No starts checked, so needDeviceConversion is false and the password rows stay hidden until
  // the user picks Yes.
  noInput_->setChecked(true);
  // Every click, even on the button already checked, reruns setControls; the id is ignored because
  // needDeviceConversion reads yesInput_ directly.
  connect(radioInput, &QButtonGroup::idClicked, this, [this] { changeResponse(); });
  tfMakeSafe_ = place<PlainLabel>(page, kMakeSafeFrame);
  tfMakeSafe_->setWordWrap(true);
  tfEnterPassword_ = place<PlainLabel>(page, kEnterPasswordFrame);
  tfEnterPassword_->setWordWrap(true);
  tfPassword_ = place<QLineEdit>(page, kPasswordFrame);
  tfPassword_->setEchoMode(QLineEdit::Password);
  tfConfirmPassword_ = place<PlainLabel>(page, kConfirmPasswordFrame);
  tfConfirmPassword_->setWordWrap(true);
  tfPasswordConfirm_ = place<QLineEdit>(page, kPasswordConfirmFrame);
  tfPasswordConfirm_->setEchoMode(QLineEdit::Password);
  tfNote_ = place<PlainLabel>(page, kNoteFrame);
  btnMore_ = place<QPushButton>(page, kMoreFrame);
  connect(btnMore_, &QPushButton::clicked, this, [this] { showAboutConvertDevice(); });
  btnShowPrecaution_ = place<QCheckBox>(page, kShowPrecautionFrame);
  // Checked means show again next time; closePrecaution stores the opposite as the hide flag.
  btnShowPrecaution_->setChecked(true);
  piProcessing_ = place<QProgressBar>(page, kProcessingFrame);
  // Same 0..100 range that setControls restores when nothing is processing.
  piProcessing_->setRange(0, 100);
  piProcessing_->setTextVisible(false);
  btnOK_ = place<QPushButton>(page, kOkFrame);
  btnOK_->setDefault(true);
  connect(btnOK_, &QPushButton::clicked, this, [this] { closePrecaution(); });

  // A dialog over the window that shows the page.
  sheetAboutDeviceConversion_ = new QDialog(page);  // owned by the view
  // WindowModal blocks only the window that holds the page while the sheet is open;
  // showAboutConvertDevice shows it with open(), which does not block the caller.
  sheetAboutDeviceConversion_->setWindowModality(Qt::WindowModal);
  auto* layout = new QVBoxLayout(sheetAboutDeviceConversion_);  // owned by the sheet
  tfAboutDeviceConversionPrecaution_ = new PlainLabel(sheetAboutDeviceConversion_);
  tfAboutDeviceConversionPrecaution_->setWordWrap(true);
  // Keeps the wrapped precaution text from shrinking to a narrow column inside the layout.
  tfAboutDeviceConversionPrecaution_->setMinimumWidth(560);
  // The note is laid out in lines of its own, which a plain label keeps.
  tfAboutDeviceConversionNote_ = new PlainLabel(sheetAboutDeviceConversion_);
  btnAboutDeviceConversionOK_ = new QPushButton(sheetAboutDeviceConversion_);
  connect(btnAboutDeviceConversionOK_, &QPushButton::clicked, this,
          [this] { closeAboutConvertDevice(); });
  layout->addWidget(tfAboutDeviceConversionPrecaution_);
  layout->addWidget(tfAboutDeviceConversionNote_);
  layout->addWidget(btnAboutDeviceConversionOK_, 0, Qt::AlignRight);
}

bool PrecautionViewController::needDeviceConversion() const {
  return yesInput_->isChecked();
}

void PrecautionViewController::setControls() {
  const auto& controller = *appController();
  const int language = controller.languageManager();
  setShortcuts();
  tfPrecaution_->setText(text(PrecautionText::stringPrecaution, language));
  tfMakeSafe_->setText(text(PrecautionText::stringMakeSafe, language));
  tfEnterPassword_->setText(text(PrecautionText::stringEnterPassword, language));
  tfConfirmPassword_->setText(text(PrecautionText::stringConfirmPassword, language));
  tfNote_->setText(text(PrecautionText::stringNote, language));
  // Everything is enabled first so that leaving processing unlocks the page; the busy branch below
  // disables it again.
  btnOK_->setEnabled(true);
  btnShowPrecaution_->setEnabled(true);
  yesInput_->setEnabled(true);
  noInput_->setEnabled(true);

  // With Yes the rows and More are shown and their inputs enabled; with No they are hidden and
  // disabled.
  const bool yes = needDeviceConversion();
  for (QWidget* widget :
       std::initializer_list<QWidget*>{tfMakeSafe_, tfEnterPassword_, tfConfirmPassword_, tfNote_,
                                       tfPassword_, tfPasswordConfirm_, btnMore_}) {
    widget->setVisible(yes);
  }
  for (QWidget* widget :
       std::initializer_list<QWidget*>{tfPassword_, tfPasswordConfirm_, btnMore_}) {
    widget->setEnabled(yes);
  }

  // While processing, OK and both radio buttons are locked, so the answer cannot change during the
  // update check.
  if (controller.onProcessing()) {
    // A busy bar: the range collapses so the bar moves by itself.
    piProcessing_->setValue(kProcessingShown);
    piProcessing_->setRange(0, 0);
    btnOK_->setEnabled(false);
    btnShowPrecaution_->setEnabled(false);
    yesInput_->setEnabled(false);
    noInput_->setEnabled(false);
    // With No these fields are already disabled by the loop above, so only Yes needs them switched
    // off.
    if (yes) {
      tfPassword_->setEnabled(false);
      tfPasswordConfirm_->setEnabled(false);
      btnMore_->setEnabled(false);
    }
  } else {
    // Idle state: a normal empty bar instead of the moving one.
    piProcessing_->setRange(0, 100);
    piProcessing_->setValue(0);
  }
}

void PrecautionViewController::setShortcuts() {
  const auto& controller = *appController();
  const int language = controller.languageManager();
  // With shortcuts shown, the buttons carry key hints instead of their words; the labels keep
  // their texts either way.
  if (controller.showShortcuts()) {
    btnMore_->setText(QStringLiteral("[C]-M"));
    btnOK_->setText(QStringLiteral("[ENTER]"));
    btnShowPrecaution_->setText(QStringLiteral("[C]-S"));
    yesInput_->setText(QStringLiteral("[C]-B"));
    noInput_->setText(QStringLiteral("[O][C]-B"));
  } else {
    btnMore_->setText(text(PrecautionText::stringMore, language));
    btnOK_->setText(toQString(ui_text::vexa_string_ok_in(language)));
    btnShowPrecaution_->setText(text(PrecautionText::stringShowPrecaution, language));
    yesInput_->setText(toQString(ui_text::vexa_string_yes_in(language)));
    noInput_->setText(toQString(ui_text::vexa_string_no_in(language)));
  }
}

void PrecautionViewController::initializeObjectOnStartUp(bool) {
  // The onStartUp flag is ignored: the update check starts in both cases.
  checkManagerUpdate();
}

void PrecautionViewController::checkManagerUpdate() {
  auto& controller = *appController();
  // The callback refreshes the page, then opens the update page when `newer` is true and device
  // selection otherwise.
  const bool started = controller.managerUpdateCheck().start([this](bool newer) {
    setControls();
    if (newer) {
      appController()->setManagerUpdate();
    } else {
      appController()->setDeviceSelection();
    }
  });
  // Refreshes the page at once, whether or not the check started.
  setControls();
  // When start reports false, device selection opens here instead of from the callback.
  if (!started) {
    controller.setDeviceSelection();
  }
}

void PrecautionViewController::showPasswordError(const QString& message) {
  const int language = appController()->languageManager();
  // A box with no Cancel title and an OK title in the current language; once it is raised, the
  // password text is selected so the next typing replaces it.
  appController()->openMessageBoxWithMessage(message, true, QString(),
                                             toQString(ui_text::vexa_string_ok_in(language)),
                                             kPasswordBoxSize, kCodeCloseOnly);
  tfPassword_->selectAll();
}

void PrecautionViewController::closePrecaution() {
  auto& controller = *appController();
  // Ignored while processing, which also covers the Enter key reaching OK while the button is
  // disabled.
  if (controller.onProcessing()) {
    return;
  }
  const int language = controller.languageManager();
  if (needDeviceConversion()) {
    const QString password = tfPassword_->text();
    // The empty check comes first, so an empty password with an empty confirmation reports the
    // empty-password message, not a mismatch.
    if (password.isEmpty()) {
      showPasswordError(text(PrecautionText::stringErrorMessageEmptyPassword, language));
      return;
    }
    // An exact text comparison: a confirmation that differs only by a trailing space is refused.
    if (tfPasswordConfirm_->text() != password) {
      showPasswordError(text(PrecautionText::stringErrorMessageConfirmPassword, language));
      return;
    }
    // Only the enciphered form is kept; the fields forget the typed text.
    std::string enciphered;
    // The enciphered text is written into `enciphered` and handed to the app controller as a
    // QString.
    device_data::TripleDesEncryptToBase64(password.toStdString(), enciphered);
    controller.setStrUserPasswordEncrypted(QString::fromStdString(enciphered));
    // Yes records that there are no alternative input devices and No records that there are.
    controller.setHaveAlternativeInputDevices(false);
    tfPassword_->clear();
    tfPasswordConfirm_->clear();
  } else {
    controller.setHaveAlternativeInputDevices(true);
  }
  // Stored as the opposite of the checkbox: unchecked means hide the page from now on.
  controller.setHidePrecaution(!btnShowPrecaution_->isChecked());
  // Each failed check returns before this line, so the page stays open and nothing is stored.
  checkManagerUpdate();
}

void PrecautionViewController::changeResponse() {
  setControls();
  // Selects the password text so that typing after switching to Yes replaces it.
  tfPassword_->selectAll();
}

void PrecautionViewController::showAboutConvertDevice() {
  const int language = appController()->languageManager();
  // Texts are set each time the sheet opens, so they follow the current language.
  tfAboutDeviceConversionPrecaution_->setText(
      text(PrecautionText::stringAboutDeviceConversionPrecaution, language));
  tfAboutDeviceConversionNote_->setText(
      text(PrecautionText::stringAboutDeviceConversionNote, language));
  btnAboutDeviceConversionOK_->setText(toQString(ui_text::vexa_string_ok_in(language)));
  sheetAboutDeviceConversion_->open();
}

void PrecautionViewController::closeAboutConvertDevice() {
  // Closes the sheet with Accepted; nothing reads the result.
  sheetAboutDeviceConversion_->done(QDialog::Accepted);
}

}  // namespace app
