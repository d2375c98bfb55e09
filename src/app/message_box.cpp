// The message box and the main controller's operations on it: opening and closing from any
// thread (the window work is queued on the main thread in the order asked), the answer table of
// the follow-up codes, and the status box.
#include "app/message_box.h"

#include "app/app_controller.h"
#include "app/main_window.h"
#include "app/plain_text.h"
#include "app/qt_text.h"
#include "pages/settings/settings_stand_in.h"
#include "pages/update/update_view_controller.h"

#include "text/controller_texts.h"
#include "text/flashing_texts.h"
#include "text/format.h"

#include <edition.h>

#include <QApplication>
#include <QStyle>

#include <algorithm>

namespace app {

namespace {

struct SizeRow {
  int code;
  QSize size;
};
constexpr SizeRow kSizes[] = {{0, {420, 115}}, {1, {420, 135}}, {2, {520, 175}},
                              {3, {520, 205}}, {4, {520, 235}}, {6, {520, 265}},
                              {7, {840, 240}}, {8, {720, 180}}, {9, {0, 0}}};
// Size codes without a row of their own (5, 10 and above, negative).
constexpr QSize kOtherSize{530, 355};
constexpr int kFirstBoxExtraHeight = 20;

// Layout inside the box (top-left origin).
constexpr int kIconSize = 48;
constexpr QPoint kIconPosition{20, 16};
constexpr int kTextLeft = 84;
constexpr int kTextTop = 14;
constexpr int kRightMargin = 20;
constexpr int kButtonHeight = 28;
constexpr int kButtonMinimumWidth = 96;
constexpr int kButtonPadding = 28;
constexpr int kButtonGap = 12;
constexpr int kBottomMargin = 12;
// Space under the text: the button row and a gap above it.
constexpr int kButtonBar = kBottomMargin + kButtonHeight + 10;
// The text is given at least the width it has in the narrowest sized box (size code 0).
constexpr int kSmallestTextWidth = 420 - kTextLeft - kRightMargin;

const QColor kBackdropColor{255, 226, 179};

QIcon boxIcon(bool warning) {
  if (warning) {
    return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
  }
  const QIcon applicationIcon = QApplication::windowIcon();
  return applicationIcon.isNull()
             ? QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation)
             : applicationIcon;
}

int buttonWidth(const QPushButton* button, const QString& title) {
  return std::max(kButtonMinimumWidth,
                  button->fontMetrics().horizontalAdvance(title) + kButtonPadding);
}

// Cancel and OK: a button with a title is shown, enabled and titled; without one it is hidden
// and disabled.
void setUpButton(QPushButton* button, const QString& title) {
  const bool present = !title.isNull();
  button->setText(present ? title : QString());
  button->setEnabled(present);
  button->setVisible(present);
}

}  // namespace

QSize messageBoxSize(int sizeCode, bool firstBox) {
  QSize size = kOtherSize;
  for (const SizeRow& row : kSizes) {
    if (row.code == sizeCode) {
      size = row.size;
    }
  }
  if (firstBox) {
    size.rheight() += kFirstBoxExtraHeight;
  }
  return size;
}

// ---- The dialog ------------------------------------------------------------------------------

MessageBoxDialog::MessageBoxDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("sheetMessageBox"));
  setWindowModality(Qt::WindowModal);
  setWindowTitle(QString::fromUtf8(edition::kTitle));

  tfBackGround = new PlainLabel(this);  // owned by the dialog
  tfBackGround->setObjectName(QStringLiteral("tfBackGround"));
  tfBackGround->setAutoFillBackground(true);
  QPalette backdrop = tfBackGround->palette();
  backdrop.setColor(QPalette::Window, kBackdropColor);
  tfBackGround->setPalette(backdrop);
  tfBackGround->hide();

  imgMessageBox = new PlainLabel(this);
  imgMessageBox->setObjectName(QStringLiteral("imgMessageBox"));
  imgMessageBox->setGeometry(QRect(kIconPosition, QSize(kIconSize, kIconSize)));

  textArea = new QScrollArea(this);
  textArea->setFrameShape(QFrame::NoFrame);
  textArea->setWidgetResizable(true);
  textArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  textArea->viewport()->setAutoFillBackground(false);
  tfMessageBox = new PlainLabel;  // shown as it is: percent signs, markup in file names
  tfMessageBox->setObjectName(QStringLiteral("tfMessageBox"));
  tfMessageBox->setWordWrap(true);
  tfMessageBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  tfMessageBox->setTextInteractionFlags(Qt::TextSelectableByMouse);
  tfMessageBox->setAutoFillBackground(false);
  textArea->setWidget(tfMessageBox);  // owned by the scroll area

  btnMessageBoxCancel = new QPushButton(this);
  btnMessageBoxCancel->setObjectName(QStringLiteral("btnMessageBoxCancel"));
  btnMessageBoxOK = new QPushButton(this);
  btnMessageBoxOK->setObjectName(QStringLiteral("btnMessageBoxOK"));
  btnMessageBoxOK->setDefault(true);
}

void MessageBoxDialog::present(const MessageBoxContent& content) {
  shownCode_ = content.forWhat;
  tfMessageBox->setText(content.message);
  const int iconSide = kIconSize;
  imgMessageBox->setPixmap(boxIcon(content.warning).pixmap(iconSide, iconSide));
  tfBackGround->setVisible(content.warning);
  setUpButton(btnMessageBoxCancel, content.cancelTitle);
  setUpButton(btnMessageBoxOK, content.okTitle);

  // The size asked for is the least the box takes: it is made wide enough for its buttons and a
  // readable text column, and tall enough for its icon and its text (up to a bound beyond which
  // the text scrolls), so no part of a message is ever cut off.
  const int okWidth = buttonWidth(btnMessageBoxOK, content.okTitle);
  const int cancelWidth = buttonWidth(btnMessageBoxCancel, content.cancelTitle);
  const int buttonsWidth = kIconPosition.x() + cancelWidth + kButtonGap + okWidth + kRightMargin;
  const int naturalTextWidth =
      tfMessageBox->fontMetrics().boundingRect(QRect(), Qt::AlignLeft, content.message).width();
  QSize size = content.size;
  size.setWidth(
      std::max({size.width(), buttonsWidth,
                kTextLeft + std::min(naturalTextWidth, kSmallestTextWidth) + kRightMargin}));
  const int textWidth = size.width() - kTextLeft - kRightMargin;
  const int needed =
      std::max(tfMessageBox->heightForWidth(textWidth), kIconPosition.y() + kIconSize - kTextTop);
  if (needed > size.height() - kTextTop - kButtonBar) {
    size.setHeight(std::min(kMaximumHeight, kTextTop + needed + kButtonBar));
  }
  setFixedSize(size);
  tfBackGround->setGeometry(rect());
  tfBackGround->lower();
  textArea->setGeometry(kTextLeft, kTextTop, textWidth, size.height() - kTextTop - kButtonBar);

  const int buttonTop = size.height() - kBottomMargin - kButtonHeight;
  const int okLeft = size.width() - kRightMargin - okWidth;
  btnMessageBoxOK->setGeometry(okLeft, buttonTop, okWidth, kButtonHeight);
  btnMessageBoxCancel->setGeometry(okLeft - kButtonGap - cancelWidth, buttonTop, cancelWidth,
                                   kButtonHeight);

  if (!isVisible()) {
    open();
  }
  activateWindow();
  if (btnMessageBoxOK->isVisible()) {
    btnMessageBoxOK->setFocus();
  } else if (btnMessageBoxCancel->isVisible()) {
    btnMessageBoxCancel->setFocus();
  }
}

void MessageBoxDialog::withdraw() {
  if (isVisible()) {
    hide();
  }
}

void MessageBoxDialog::reject() {
  if (!btnMessageBoxOK->isVisible() && !btnMessageBoxCancel->isVisible()) {
    return;
  }
  hide();
  emit dismissed();
}

// ---- The controller's box --------------------------------------------------------------------

namespace {

enum MessageBoxCode : int {
  kCodeFailureNotice = 3,
  kCodeSaveBasic = 4,
  kCodeSaveFmRadio = 5,
  kCodeSaveSpeedDial = 6,
  kCodeRelaunch = 7,
  kCodeRelaunchToRecover = 8,
  kCodeWriteToSupport = 9,
  kCodeRecognitionHelp = 10,
  kCodeCameraUpdateEnd = 11,
  kCodeAllSettingsSave = 13,
  kCodeBackupQuestion = 14,
  kCodeFailureNoticeToo = 15,
};

constexpr const char* kRecognitionFailureHelpPage = "device_recognition_failure.html";

}  // namespace

void ZADIDivezidizAzerideAppController::setUpMessageBoxAnswers() {
  messageBox_ = new MessageBoxDialog(window_.get());  // owned by the window
  connect(messageBox_, &MessageBoxDialog::dismissed, this, [this] { messageBoxDismissed(); });
  connect(messageBox_->btnMessageBoxOK, &QPushButton::clicked, this, [this] { messageBoxOK(); });
  connect(messageBox_->btnMessageBoxCancel, &QPushButton::clicked, this,
          [this] { messageBoxCancel(); });

  auto toDeviceSelection = [this] { setDeviceSelection(); };
  answers_[kCodeFailureNotice].ok = toDeviceSelection;
  answers_[kCodeFailureNoticeToo].ok = toDeviceSelection;
  // The save prompts of the three settings pages: YES saves, NO drops the edits and moves on.
  for (int code : {kCodeSaveBasic, kCodeSaveFmRadio, kCodeSaveSpeedDial}) {
    const int pageMode = code + 3;
    answers_[code].ok = [this, pageMode] { settingsPage(pageMode)->save(); };
    answers_[code].cancel = [this, pageMode] { settingsPage(pageMode)->moveToModeToGo(); };
  }
  for (int code : {kCodeRelaunch, kCodeRelaunchToRecover}) {
    answers_[code].ok = [this] {
      setRestartToRecover(true);
      setModeRestartToRecover(mode());
      stopManager();
    };
  }
  answers_[kCodeWriteToSupport].cancel = [this] {
    if (services_.openUrl) {
      services_.openUrl(
          QUrl(QStringLiteral("mailto:") + QString::fromUtf8(edition::kSupportAddress)));
    }
  };
  answers_[kCodeRecognitionHelp].cancel = [this] {
    if (services_.openUrl) {
      services_.openUrl(onlineHelpUrl(QString::fromLatin1(kRecognitionFailureHelpPage)));
    }
  };
  // The page's timer waits for this box's answer to end the run: closing it any way ends the run.
  answers_[kCodeCameraUpdateEnd].ok = [this] {
    (mode() == 5 ? updateViewController() : restoreViewController())->endMalvoranUpdate();
  };
  answers_[kCodeCameraUpdateEnd].dismissed = WhenDismissed::kOk;
  answers_[kCodeAllSettingsSave].ok = [this] {
    deviceSettingsViewController()->endSheetDeviceAllSettings();
    deviceSettingsViewController()->save();
  };
  answers_[kCodeAllSettingsSave].cancel = [this] {
    deviceSettingsViewController()->endSheetDeviceAllSettings();
    deviceSettingsViewController()->moveToSettingToSetting();
  };
  // The update worker waits for this box's answer: closing it any way releases the worker.
  answers_[kCodeBackupQuestion].ok = [this] {
    setSkipRestoreBackupFile(true);
    updateViewController()->setOpenedMessageBox(false);
  };
  answers_[kCodeBackupQuestion].cancel = [this] {
    updateViewController()->setOpenedMessageBox(false);
  };
  answers_[kCodeBackupQuestion].dismissed = WhenDismissed::kCancel;
}

void ZADIDivezidizAzerideAppController::setMessageBoxAnswers(int code, MessageBoxAnswers answers) {
  if (code >= 0 && code < kMessageBoxCodeCount) {
    answers_[static_cast<std::size_t>(code)] = std::move(answers);
  }
}

const MessageBoxAnswers* ZADIDivezidizAzerideAppController::messageBoxAnswers(int code) const {
  return code >= 0 && code < kMessageBoxCodeCount ? &answers_[static_cast<std::size_t>(code)]
                                                  : nullptr;
}

MessageBoxDialog& ZADIDivezidizAzerideAppController::messageBox() const {
  return *messageBox_;
}

void ZADIDivezidizAzerideAppController::openMessageBoxWithMessage(const QString& message,
                                                                  bool warning,
                                                                  const QString& cancelTitle,
                                                                  const QString& okTitle, int size,
                                                                  int forWhat) {
  const bool firstBox = !firstBoxShown_.exchange(true);
  MessageBoxContent content{message, warning, cancelTitle, okTitle, messageBoxSize(size, firstBox),
                            forWhat};
  {
    std::lock_guard lock(fieldsMutex_);
    messageBoxText_ = message;
  }
  setMessageBoxStatus(forWhat);
  // Any thread may open the box; all window work happens on the main thread, in the order asked.
  QMetaObject::invokeMethod(
      this, [this, content = std::move(content)] { messageBox_->present(content); },
      Qt::QueuedConnection);
}

// Any thread may close the box (a worker closes its own notices). The window work is queued behind
// any opening still on its way, so a box closed before it was shown never appears.
int ZADIDivezidizAzerideAppController::closeMessageBox() {
  const int code = messageBoxStatus();
  setMessageBoxStatus(0);
  QMetaObject::invokeMethod(
      this, [this] { messageBox_->withdraw(); }, Qt::QueuedConnection);
  return code;
}

QString ZADIDivezidizAzerideAppController::messageBoxText() const {
  std::lock_guard lock(fieldsMutex_);
  return messageBoxText_;
}

void ZADIDivezidizAzerideAppController::messageBoxOK() {
  const int code = closeMessageBox();
  if (const MessageBoxAnswers* answers = messageBoxAnswers(code); answers && answers->ok) {
    answers->ok();
  }
}

void ZADIDivezidizAzerideAppController::messageBoxCancel() {
  const int code = closeMessageBox();
  if (const MessageBoxAnswers* answers = messageBoxAnswers(code); answers && answers->cancel) {
    answers->cancel();
  }
}

// Closed without a button: no follow-up, unless something waits for the box's answer and its
// code says which follow-up runs. A box that a newer opening has already replaced keeps the newer
// code.
void ZADIDivezidizAzerideAppController::messageBoxDismissed() {
  if (messageBoxStatus() != messageBox_->shownCode()) {
    return;
  }
  const int code = closeMessageBox();
  const MessageBoxAnswers* answers = messageBoxAnswers(code);
  if (answers == nullptr) {
    return;
  }
  const std::function<void()>* followUp = nullptr;
  switch (answers->dismissed) {
    case WhenDismissed::kOk:
      followUp = &answers->ok;
      break;
    case WhenDismissed::kCancel:
      followUp = &answers->cancel;
      break;
    case WhenDismissed::kCloseOnly:
      break;
  }
  if (followUp != nullptr && *followUp) {
    (*followUp)();
  }
}

void ZADIDivezidizAzerideAppController::showStatus() {
  if (!beginMainAction()) {
    return;
  }
  const int language = languageManager();
  const std::string message = ui_text::formatText(
      "[%@]\n%@",
      {ui_text::vexa_string_mode_in(mode(), language), toStdString(window_->tfStatus->text())});
  openMessageBoxWithMessage(toQString(message), statusWithWarning(), QString(),
                            toQString(ui_text::vexa_string_ok_in(language)), 1, 2);
}

QString ZADIDivezidizAzerideAppController::getMessageBoxFirstButton() const {
  return toQString(ui_text::getMessageBoxFirstButton(deviceTarget(), languageManager()));
}

QString ZADIDivezidizAzerideAppController::getMessageBoxFailureFirstButton() const {
  return toQString(ui_text::getMessageBoxFailureFirstButton(deviceTarget(), languageManager()));
}

QString ZADIDivezidizAzerideAppController::getMessageBoxSecondButton() const {
  return toQString(ui_text::getMessageBoxSecondButton(deviceTarget(), languageManager()));
}

QString ZADIDivezidizAzerideAppController::getMessageBoxFileCreationFailed() const {
  return toQString(ui_text::getMessageBoxFileCreationFailed(languageManager()));
}

}  // namespace app
