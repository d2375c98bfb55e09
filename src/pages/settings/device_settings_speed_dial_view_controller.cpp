/*
 * Builds and drives the speed-dial settings page: three rows, each a label and a button showing
 * the stored number, plus an edit sheet that is created on first use and parented to the main
 * window. A row's button opens the sheet on that entry. OK checks the text against the same rules
 * the line edit's validator uses, stores it in the edited copy and hides the sheet; Cancel and
 * Escape close it without storing. The frame's hooks compare the three entries with the reference
 * record, empty them for Default, build the save request from the edited copy and give a single
 * failure text.
 */
#include "pages/settings/device_settings_speed_dial_view_controller.h"

#include "app/app_controller.h"
#include "app/geometry.h"
#include "app/main_window.h"
#include "app/plain_text.h"
#include "app/qt_text.h"
#include "app/standin_view.h"
#include "pages/settings/basic_page_layout.h"
#include "pages/settings/settings_controls.h"
#include "pages/settings/speed_dial_save_worker.h"

#include "text/controller_texts.h"
#include "text/format.h"
#include "text/settings_frame_texts.h"
#include "text/settings_texts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>

namespace app {

namespace {

// The three entry rows, top to bottom: label and button (bottom-left origin in the page view).
constexpr int kEntryRowY[DeviceSettingsSpeedDialViewController::kEntryCount] = {180, 135, 90};
constexpr int kEntryLabelX = 40;
constexpr int kEntryLabelWidth = 170;
constexpr int kEntryButtonX = 215;
constexpr int kEntryButtonWidth = 230;
constexpr int kEntryHeight = 24;
constexpr Frame kProcessingFrame{185, 32, 155, 10};
// The sheet's width is fixed; its height comes from the grid layout.
constexpr int kSheetWidth = 320;

// Entry 0 takes Alt+1 and entry 2 takes Alt+3.
QKeyCombination entryKey(int entry) {
  return Qt::AltModifier | static_cast<Qt::Key>(Qt::Key_1 + entry);
}

// A missing number and an empty string both count as empty.
bool isEmptyEntry(const SettingsFrame::Record::Text& text) {
  return !text || text->empty();
}

}  // namespace

// ---- The formatter -----------------------------------------------------------------------------

bool SpeedDialFormatter::holdsOnlyDialCharacters(const QString& text) {
  // find_first_not_of returns npos only when every character is in the allowed set, so an empty
  // text also passes.
  return text.toStdString().find_first_not_of(device_data::kSpeedDialCharacters) ==
         std::string::npos;
}

bool SpeedDialFormatter::isPartialStringValid(const QString& text) {
  // The length is counted in QString units, the same count isSpeedDialValid trims to.
  return text.size() <= kMaxLength && holdsOnlyDialCharacters(text);
}

// A text that is too long, or that has any other character, is Invalid rather than Intermediate,
// so the line edit refuses the keystroke. The cursor position is not used.
QValidator::State SpeedDialFormatter::validate(QString& input, int&) const {
  return isPartialStringValid(input) ? Acceptable : Invalid;
}

// ---- The page ----------------------------------------------------------------------------------

DeviceSettingsSpeedDialViewController::DeviceSettingsSpeedDialViewController()
    : SettingsFrame(kMode, kSavePromptCode,
                    {settings::kSpeedDialNotSaved, settings::kSpeedDialNotRecognizedUnit,
                     settings::kSpeedDialUnitNotAnswering}) {
  QWidget* page = view();
  const int height = kPageSize.height();
  // Rows are built top to bottom from kEntryRowY, and the lambda captures the row's entry number.
  for (int entry = 0; entry < kEntryCount; ++entry) {
    const int y = kEntryRowY[entry];
    auto* label = new PlainLabel(page);  // owned by the page view, as every widget below
    label->setGeometry(
        frameFromBottomLeft(height, {kEntryLabelX, y, kEntryLabelWidth, kEntryHeight}));
    // Labels are right-aligned so each one ends next to its button.
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* button = new QPushButton(page);
    button->setGeometry(
        frameFromBottomLeft(height, {kEntryButtonX, y, kEntryButtonWidth, kEntryHeight}));
    connect(button, &QPushButton::clicked, this, [this, entry] { openSpeedDialEdit(entry); });
    lblSpeedDials_[static_cast<std::size_t>(entry)] = label;
    btnSpeedDials_[static_cast<std::size_t>(entry)] = button;
  }
  buildPageButtons();
  piProcessing_ = new QProgressBar(page);
  piProcessing_->setGeometry(frameFromBottomLeft(height, kProcessingFrame));
  piProcessing_->setTextVisible(false);
  // The indicator starts hidden; setControls shows it while the app is busy.
  showProcessing(piProcessing_, false);
}

DeviceSettingsSpeedDialViewController::~DeviceSettingsSpeedDialViewController() {
  delete sheet_.dialog;  // null once the window has taken it down
}

// Builds the sheet on first use and returns the same one after that. The dialog pointer marks
// whether it is built, so it is stored only after every other part is in place.
DeviceSettingsSpeedDialViewController::EditSheet& DeviceSettingsSpeedDialViewController::sheet() {
  if (sheet_.dialog != nullptr) return sheet_;
  auto* dialog = new QDialog(&appController()->window());  // owned by the window
  dialog->setObjectName(QStringLiteral("sheetSpeedDialEdit"));
  dialog->setWindowModality(Qt::WindowModal);
  dialog->setFixedWidth(kSheetWidth);
  auto* layout = new QGridLayout(dialog);  // owned by the sheet, as everything below
  sheet_.number = new PlainLabel(dialog);
  sheet_.number->setObjectName(QStringLiteral("lblSpeedDialEditNumber"));
  sheet_.field = new QLineEdit(dialog);
  sheet_.field->setObjectName(QStringLiteral("tfSpeedDialEdit"));
  // The validator is parented to the field, so the field owns it.
  sheet_.field->setValidator(new SpeedDialFormatter(sheet_.field));
  layout->addWidget(sheet_.number, 0, 0);
  layout->addWidget(sheet_.field, 0, 1);
  auto* buttons = new QHBoxLayout();
  sheet_.cancel = new QPushButton(dialog);
  sheet_.ok = new QPushButton(dialog);
  sheet_.ok->setDefault(true);
  buttons->addStretch();
  buttons->addWidget(sheet_.cancel);
  buttons->addWidget(sheet_.ok);
  layout->addLayout(buttons, 1, 0, 1, 2);
  connect(sheet_.ok, &QPushButton::clicked, this, [this] { okSpeedDialEdit(); });
  connect(sheet_.cancel, &QPushButton::clicked, this, [this] { cancelSpeedDialEdit(); });
  // Escape closes the sheet as Cancel does.
  connect(dialog, &QDialog::rejected, this, [this] { cancelSpeedDialEdit(); });
  sheet_.dialog = dialog;
  return sheet_;
}

QDialog* DeviceSettingsSpeedDialViewController::sheetSpeedDialEdit() {
  return sheet().dialog;
}

// ---- The frame's rules
// ---------------------------------------------------------------------------

bool DeviceSettingsSpeedDialViewController::isSettingsChanged() const {
  // A missing entry and an empty one compare equal, because both become an empty string: a missing
  // first entry against a reference "" is no change.
  const Record reference = referenceData();
  for (int entry = 0; entry < kEntryCount; ++entry) {
    if (dataCurrent().speedDialAt(entry).value_or(std::string()) !=
        reference.speedDialAt(entry).value_or(std::string())) {
      return true;
    }
  }
  return false;
}

// Default empties the numbers and nothing else: the edited copy never carries factory values of
// settings this page does not write.
SettingsFrame::Record DeviceSettingsSpeedDialViewController::makeDefaultData(
    const Record& current) const {
  return Record::makeDefaultSpeedDialDataWithSource(current);
}

SettingsFrame::SaveJob DeviceSettingsSpeedDialViewController::makeSaveJob() {
  auto request = saveRequest<settings::SpeedDialSaveRequest>();
  for (int entry = 0; entry < kEntryCount; ++entry) {
    // Entries are copied as they are, so a missing entry stays missing in the request rather than
    // becoming an empty string.
    request.entries[static_cast<std::size_t>(entry)] = dataCurrent().speedDialAt(entry);
  }
  return [request = std::move(request)] { return settings::saveSpeedDial(request); };
}

// Every other result names the first entry.
std::string DeviceSettingsSpeedDialViewController::failureReason(int, int language) const {
  return ui_text::vexa_string_cannot_save_in(ui_text::kItemSpeedDialFirst, language);
}

// ---- Controls
// ------------------------------------------------------------------------------------

void DeviceSettingsSpeedDialViewController::setControlsWithData() {
  const int language = appController()->languageManager();
  for (int entry = 0; entry < kEntryCount; ++entry) {
    const Record::Text& number = dataCurrent().speedDialAt(entry);
    // An empty entry shows the localized empty title; any other entry shows the number itself.
    const QString title =
        isEmptyEntry(number)
            ? toQString(ui_text::localizedTitle(ui_text::LocalizedTitle::kEmpty, language))
            : QString::fromStdString(*number);
    setTextAndKey(btnSpeedDials_[static_cast<std::size_t>(entry)], title, entryKey(entry));
  }
}

void DeviceSettingsSpeedDialViewController::setControls() {
  setShortcuts();
  setControlsWithData();
  const bool busy = appController()->onProcessing();
  enablePageButtons(busy);
  // Busy disables every entry button along with the page buttons.
  for (QPushButton* button : btnSpeedDials_) button->setEnabled(!busy);
  showProcessing(piProcessing_, busy);
}

void DeviceSettingsSpeedDialViewController::setShortcuts() {
  auto& controller = *appController();
  const int language = controller.languageManager();
  const bool hints = controller.showShortcuts();
  setPageButtonTitles(hints, language);
  for (int entry = 0; entry < kEntryCount; ++entry) {
    // With hints on, the labels show the key hint "[O]-1" to "[O]-3" instead of the entry names.
    lblSpeedDials_[static_cast<std::size_t>(entry)]->setText(
        hints ? QString::fromStdString(ui_text::formatText("[O]-%d", {entry + 1}))
              : QString::fromStdString(ui_text::speedDialEntryLabel(entry, language)));
  }
}

// ---- The edit sheet
// ------------------------------------------------------------------------------

void DeviceSettingsSpeedDialViewController::openSpeedDialEdit(int entry) {
  // The range is checked before beginAction, so an invalid entry number does not begin an action.
  if (entry < 0 || entry >= kEntryCount || !beginAction()) return;
  EditSheet& edit = sheet();
  const int language = appController()->languageManager();
  indexSelectedSpeedDialEdit_ = entry;
  edit.number->setText(QString::number(entry + 1));
  // The field starts with the button's text; for an empty entry that is the empty title, which the
  // clear at the end removes.
  edit.field->setText(btnSpeedDials_[static_cast<std::size_t>(entry)]->text());
  edit.field->selectAll();
  edit.ok->setText(toQString(ui_text::vexa_string_ok_in(language)));
  edit.cancel->setText(toQString(ui_text::vexa_string_cancel_in(language)));
  edit.dialog->setWindowTitle(
      QString::fromStdString(ui_text::speedDialEntryLabel(entry, language)));
  // open() shows the sheet window-modal and returns at once; the result arrives later through OK,
  // Cancel or rejected.
  edit.dialog->open();
  edit.dialog->activateWindow();
  edit.field->setFocus();
  // The empty-entry title is never edited as a number.
  if (isEmptyEntry(dataCurrent().speedDialAt(entry))) edit.field->clear();
}

// A text longer than kMaxLength is cut to kMaxLength, selected and refused, so a second OK can
// store it. A text with any other character is selected and refused as it stands. Anything else is
// stored, including an empty text, which the page then shows as an empty entry.
bool DeviceSettingsSpeedDialViewController::isSpeedDialValid() {
  QLineEdit* field = sheet().field;
  const QString text = field->text();
  if (text.size() > SpeedDialFormatter::kMaxLength) {
    field->setText(text.left(SpeedDialFormatter::kMaxLength));
    field->selectAll();
    return false;
  }
  if (!SpeedDialFormatter::holdsOnlyDialCharacters(text)) {
    field->selectAll();
    return false;
  }
  // The entry comes from openSpeedDialEdit, which set it before the sheet opened.
  dataCurrent().setSpeedDialAt(indexSelectedSpeedDialEdit_, text.toStdString());
  setControlsWithData();
  setControls();
  return true;
}

void DeviceSettingsSpeedDialViewController::okSpeedDialEdit() {
  // OK also passes through beginAction, so while the app is busy the sheet stays open and nothing
  // is stored.
  if (!beginAction()) return;
  if (isSpeedDialValid()) closeSheet();
}

void DeviceSettingsSpeedDialViewController::cancelSpeedDialEdit() {
  if (!beginAction()) return;
  closeSheet();
}

void DeviceSettingsSpeedDialViewController::closeSheet() {
  // Returns when the sheet was never built or is already hidden, as it is when Escape's reject has
  // closed it and rejected then calls Cancel.
  if (sheet_.dialog == nullptr || !sheet_.dialog->isVisible()) return;
  // hide(), not reject(): the rejected signal is Cancel's own way in.
  sheet_.dialog->hide();
}

}  // namespace app
