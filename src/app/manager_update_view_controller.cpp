/*
 * Shows the offer of a newer application version, with a word-wrapped instruction label and three
 * buttons: Yes, No and Release Notes. Each button, and its keyboard shortcut, calls the same slot.
 * setControls sets the button titles first and then builds the instruction from the version fields
 * that the update check left in the controller. Yes hands the download address to the browser and
 * exits, or reports in a message box that the browser did not start. No hands over to the
 * controller's device selection.
 */
#include "app/manager_update_view_controller.h"

#include "app/app_controller.h"
#include "app/geometry.h"
#include "app/plain_text.h"
#include "app/qt_text.h"
#include "app/standin_view.h"

#include "text/controller_texts.h"
#include "text/format.h"
#include "text/manager_texts.h"

#include <QShortcut>

namespace app {

namespace {

constexpr Frame kInstructionFrame{20, 40, 482, 210};
constexpr const char* kReleaseNotesPage = "release_notes.html";
// Exit status of the application when it ends for the download.
constexpr int kExitForDownload = 0;
// Message box: notice only.
constexpr int kMessageBoxSize = 2;
constexpr int kCodeCloseOnly = 2;

}  // namespace

ManagerUpdateViewController::ManagerUpdateViewController() {
  tfInstruction_ = new PlainLabel(view());  // owned by the view
  tfInstruction_->setObjectName(QStringLiteral("tfInstruction"));
  tfInstruction_->setGeometry(frameFromBottomLeft(kPageSize.height(), kInstructionFrame));
  tfInstruction_->setWordWrap(true);
  tfInstruction_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  btnNo_ = addPageButton(view(), page_frames::kBack, QString());
  btnReleaseNotes_ = addPageButton(view(), page_frames::kAction, QString());
  btnYes_ = addPageButton(view(), page_frames::kNext, QString());
  // Marks Yes as the dialog-style default button, matching Enter answering Yes.
  btnYes_->setDefault(true);
  connect(btnYes_, &QPushButton::clicked, this, [this] { okUpdate(); });
  connect(btnNo_, &QPushButton::clicked, this, [this] { cancelUpdate(); });
  connect(btnReleaseNotes_, &QPushButton::clicked, this, [this] { releaseNotes(); });

  // Enter answers Yes, Escape No, Ctrl+Enter opens the release notes (the page's shortcut labels).
  const auto addKey = [this](const QKeySequence& key,
                             void (ManagerUpdateViewController::*action)()) {
    auto* shortcut = new QShortcut(key, view());  // owned by the view
    connect(shortcut, &QShortcut::activated, this, action);
  };
  // The main Return key and the keypad Enter key are bound separately, and both act as Yes.
  addKey(QKeySequence(Qt::Key_Return), &ManagerUpdateViewController::okUpdate);
  addKey(QKeySequence(Qt::Key_Enter), &ManagerUpdateViewController::okUpdate);
  addKey(QKeySequence(Qt::Key_Escape), &ManagerUpdateViewController::cancelUpdate);
  addKey(QKeySequence(Qt::CTRL | Qt::Key_Return), &ManagerUpdateViewController::releaseNotes);
  addKey(QKeySequence(Qt::CTRL | Qt::Key_Enter), &ManagerUpdateViewController::releaseNotes);
}

void ManagerUpdateViewController::initializeObject() {
  // With the display flag off, the setControls call below gives the buttons their localized titles
  // instead of key names.
  appController()->setShowShortcuts(false);
  appController()->reflectShortcuts();
  setControls();
}

QUrl ManagerUpdateViewController::releaseNotesUrl() {
  return ZADIDivezidizAzerideAppController::onlineHelpUrl(QString::fromLatin1(kReleaseNotesPage));
}

QString ManagerUpdateViewController::stringInstruction() const {
  const auto& controller = *appController();
  const int language = controller.languageManager();
  const int secondary = controller.managerLatestVersionSecondary();
  // A secondary number of 1 or more adds a dot followed by that number after the version. A value
  // of 0 or less adds nothing.
  const std::string suffix = secondary >= 1 ? ui_text::formatText(".%d", {secondary}) : "";
  const std::string title = ui_text::vexa_title_in(0, language);
  // The arguments follow the placeholders of the localized instruction in order: the title twice,
  // the newer major, minor and suffix, Yes, No, the title again, this application's own major and
  // minor, and an empty last value.
  return toQString(ui_text::formatText(
      ui_text::stringManagerUpdateInstruction(language),
      {title, title, controller.managerLatestVersionMajor(), controller.managerLatestVersionMinor(),
       suffix, ui_text::vexa_string_yes_in(language), ui_text::vexa_string_no_in(language), title,
       ZADIDivezidizAzerideAppController::kManagerVersionMajor,
       ZADIDivezidizAzerideAppController::kManagerVersionMinor, ""}));
}

void ManagerUpdateViewController::okUpdate() {
  auto& controller = *appController();
  // The shortcuts reach this slot as well as the button, so it acts only while mode 2 is current.
  if (controller.mode() != 2) {
    return;
  }
  const QUrl download = controller.urlManagerUpdate();
  const AppServices& services = controller.services();
  // An empty address, a missing openUrl, or an openUrl that returns false all lead to the message
  // box below. On success without an exitNow service, the application simply stays on this page.
  if (!download.isEmpty() && services.openUrl && services.openUrl(download)) {
    if (services.exitNow) {
      services.exitNow(kExitForDownload);
    }
    return;
  }
  const int language = controller.languageManager();
  // The message box has a warning icon and no Cancel button, because its title is a null string.
  // It has an OK button, size code 2 and follow-up code kCodeCloseOnly.
  controller.openMessageBoxWithMessage(
      toQString(ui_text::formatText(ui_text::stringMessageBrowserNotStarted(language),
                                    {download.toString().toStdString()})),
      true, QString(), toQString(ui_text::vexa_string_ok_in(language)), kMessageBoxSize,
      kCodeCloseOnly);
}

void ManagerUpdateViewController::cancelUpdate() {
  if (appController()->mode() != 2) {
    return;
  }
  // This is the same path as the selection button: the settings guard, the reset of the unit
  // record and the page switch.
  appController()->setDeviceSelection();
}

void ManagerUpdateViewController::releaseNotes() {
  const AppServices& services = appController()->services();
  if (services.openUrl) {
    // The result of openUrl is ignored, so a browser that does not start gives no notice here.
    services.openUrl(releaseNotesUrl());
  }
}

void ManagerUpdateViewController::setControls() {
  setShortcuts();
  // The button titles are set first, then the instruction text is rebuilt from the current
  // language and versions.
  tfInstruction_->setText(stringInstruction());
}

void ManagerUpdateViewController::setShortcuts() {
  const auto& controller = *appController();
  const int language = controller.languageManager();
  // When the shortcut display is on, the buttons show their key names instead of their titles.
  if (controller.showShortcuts()) {
    btnYes_->setText(QStringLiteral("[ENTER]"));
    btnNo_->setText(QStringLiteral("[ESC]"));
    btnReleaseNotes_->setText(QStringLiteral("[C]-[ENTER]"));
  } else {
    btnYes_->setText(toQString(ui_text::vexa_string_yes_in(language)));
    btnNo_->setText(toQString(ui_text::vexa_string_no_in(language)));
    btnReleaseNotes_->setText(toQString(ui_text::kReleaseNotesTitle));
  }
  // Release Notes is shown and enabled again on every refresh.
  btnReleaseNotes_->show();
  btnReleaseNotes_->setEnabled(true);
}

}  // namespace app
