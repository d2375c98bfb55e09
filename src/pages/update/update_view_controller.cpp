/*
 * Builds and runs one page of the firmware screen, in update or restore mode as chosen at
 * construction. The constructor lays out widgets at fixed frames measured from the bottom-left
 * corner, builds the new-update sheet and connects the actions. The entry methods
 * initializeObjectWithDefaultStatus and readLatest reset the page's state, mark the controller
 * busy, and start a list worker and the timer, whose ticks call timerMethodUpdate. Fields the
 * workers share with the UI are read and written under fieldsMutex_. setControls rebuilds titles,
 * enabled states, visibility and progress from the controller and those fields each time it runs,
 * so any state change is followed by a call to it.
 */
#include "pages/update/update_view_controller.h"

#include "app/geometry.h"
#include "app/main_window.h"
#include "app/plain_text.h"
#include "app/progress_indicator.h"
#include "app/qt_text.h"
#include "app/text_fitting.h"

#include "text/controller_texts.h"
#include "text/format.h"
#include "text/product_names.h"
#include "text/sentences.h"
#include "text/settings_texts.h"
#include "text/status_texts.h"
#include "text/update_texts.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace app {

namespace {

constexpr int kPageHeight = kPageSize.height();

// The progress area: the voice-prompt instructions, the bar, its number and the percent sign.
struct ProgressFrames {
  Frame instructions;
  Frame bar;
  Frame number;
  Frame sign;
};

// The controls both pages show, one row a page (bottom-left origin in the page view).
struct PageFrames {
  Frame back;
  Frame next;
  Frame update;
  Frame restore;
  Frame languagePopUp;
  Frame circular;
  // The progress layout used when no language choice is shown; setControlsFirmwareUpdate swaps in
  // kProgressUnderInstructions only while both the instructions and the bar are visible.
  ProgressFrames progress;
};

// The rows of the two pages, in the order of PageFrames. The update page's progress area is the
// bar with its number above it, or, while the voice-prompt instructions are shown too, the
// instructions above a bar with its number beside it (kProgressUnderInstructions).
// clang-format off
constexpr PageFrames kUpdatePage{
    {7, 8, 140, 19}, {375, 8, 140, 19}, {185, 7, 155, 19}, {335, 33, 180, 19}, {398, 190, 120, 26},
    {500, 244, 16, 16}, {{4, 62, 514, 100}, {17, 100, 490, 20}, {223, 122, 38, 17}, {263, 122, 38, 17}}};
// The restore page swaps the two mode buttons: its own Restore takes the centre slot {185, 7} that
// Update has on the update page, and Update moves to the second row. Each page's own action button
// therefore sits in the same place.
constexpr PageFrames kRestorePage{
    {7, 7, 140, 19}, {375, 7, 140, 19}, {7, 28, 180, 19}, {185, 7, 155, 19}, {398, 231, 112, 26},
    {500, 251, 16, 16}, {{4, 74, 514, 32}, {17, 51, 490, 20}, {223, 43, 38, 17}, {263, 43, 38, 17}}};
// clang-format on

// The update page's own frames.
namespace update_frames {
// The bar narrows from 490 to 444 and its number and sign move beside it at y 59, so the
// instructions get the 80-high band from y 82 upward.
constexpr ProgressFrames kProgressUnderInstructions{
    {4, 82, 514, 80}, {17, 58, 444, 20}, {463, 59, 32, 17}, {497, 59, 20, 17}};
// Download rises 23 points, from y 194 to 171, when the language pop-up and its label take the row
// at y 190.
constexpr Frame kDownloadPopUpHidden{400, 194, 115, 19};
constexpr Frame kDownloadPopUpShown{400, 171, 115, 19};
constexpr Frame kFirmwareFileLabel{4, 240, 390, 17};
constexpr Frame kFirmwareFile{4, 215, 392, 22};
constexpr Frame kBrowse{400, 217, 115, 19};
// The wide frame spans 392 points; the narrow one stops at 198 so that it clears the language
// label, which starts at x 205.
constexpr Frame kLatestVersionWide{4, 194, 392, 17};
constexpr Frame kLatestVersionNarrow{4, 194, 198, 17};
constexpr Frame kLanguageLabel{205, 194, 190, 17};
}  // namespace update_frames

// The restore page's own frames; the summary rows run down from kRowY[0], each a label and its
// value.
namespace restore_frames {
constexpr Frame kHeading{0, 250, 525, 17};
constexpr Frame kLanguageLabel{205, 235, 194, 17};
constexpr Frame kVersionLabel{4, 232, 305, 17};
constexpr Frame kVersion{315, 232, 200, 17};
constexpr Frame kDateLabel{4, 215, 305, 17};
constexpr Frame kDate{315, 215, 200, 17};
// Six rows, 17 apart, running down from 194. buildRestoreView indexes this array by row, so the
// arrays of row labels and values must not hold more than six entries.
constexpr int kRowY[6] = {194, 177, 160, 143, 126, 109};
// The y of 0 is a placeholder; buildRestoreView copies x, width and height and takes y from kRowY
// for each row.
constexpr Frame kRowLabel{4, 0, 305, 17};
constexpr Frame kRowValue{315, 0, 200, 17};
constexpr Frame kTable{4, 96, 514, 117};
}  // namespace restore_frames

// The new-update sheet (bottom-left origin in the sheet).
namespace sheet_frames {
constexpr QSize kSize{470, 200};
constexpr Frame kImage{20, 116, 64, 64};
constexpr Frame kInformation{100, 128, 355, 56};
constexpr Frame kCurrentVersionLabel{100, 102, 170, 17};
constexpr Frame kCurrentVersion{275, 102, 180, 17};
constexpr Frame kNewVersionLabel{100, 82, 170, 17};
constexpr Frame kNewVersion{275, 82, 180, 17};
constexpr Frame kLanguageLabel{100, 54, 170, 17};
constexpr Frame kLanguagePopUp{275, 50, 180, 26};
constexpr Frame kNo{250, 12, 100, 28};
constexpr Frame kYes{355, 12, 100, 28};
}  // namespace sheet_frames

// Keyboard-shortcut labels and the keys they stand for ([C] Ctrl, [O] Alt). Next, Back and the
// keys the page's buttons share with the main buttons ([C]-U, [C]-E: the same page switch) are the
// window's, as a key with two owners would do nothing.
constexpr const char* kLabelNext = "[C]-▶";
constexpr const char* kLabelBack = "[C]-◀";
// "Own" titles the page's own action button, which has the Alt chord; "Other" titles the button
// that switches to the other page and uses the window's plain Ctrl key.
constexpr const char* kLabelOwnUpdate = "[O][C]-U";
constexpr const char* kLabelOtherUpdate = "[C]-U";
constexpr const char* kLabelOwnRestore = "[O][C]-E";
constexpr const char* kLabelOtherRestore = "[C]-E";
constexpr const char* kLabelBrowse = "[C]-B";
constexpr const char* kLabelDownload = "[C]-D";
constexpr const char* kLabelLanguage = "[C]-L";
constexpr const char* kLabelCancel = "Esc";

// The frame is turned into top-left geometry using the parent's height at this moment, so the
// parent must already be at its final size. Callers that pass an empty frame place the label later
// with place or placeProgress.
QLabel* addLabel(QWidget* parent, const Frame& frame, Qt::Alignment alignment = Qt::AlignLeft) {
  auto* label = new PlainLabel(parent);  // owned by the parent
  label->setGeometry(frameFromBottomLeft(parent->height(), frame));
  label->setAlignment(alignment | Qt::AlignVCenter);
  return label;
}

// Placed the same way as addLabel; callers that pass an empty frame move the button later with
// placeButtons.
QPushButton* addButton(QWidget* parent, const Frame& frame) {
  auto* button = new QPushButton(parent);  // owned by the parent
  button->setGeometry(frameFromBottomLeft(parent->height(), frame));
  return button;
}

// Binds `key` to `button` for as long as the button is shown and enabled (a button's own shortcut
// would be reset by every change of its title).
void bindKey(QPushButton* button, const QKeySequence& key) {
  auto* shortcut = new QShortcut(key, button);  // owned by the button
  // With a window context the key fires wherever focus is in the window, not only when the button
  // has focus.
  shortcut->setContext(Qt::WindowShortcut);
  // click() does nothing while the button is disabled, so a disabled button also swallows its key.
  QObject::connect(shortcut, &QShortcut::activated, button, [button] { button->click(); });
}

// Point sizes a fitted text tries, from its own size down to the smallest readable one.
constexpr double kFittingStep = 0.5;

// Shows `title` on `button`: in the usual font when it fits, else in a smaller one (down to the
// smallest readable size), else elided with the whole title as the tooltip, so that no title is
// cut without a trace.
void setButtonTitle(QPushButton* button, const QString& title) {
  // Room is the width minus the padding: a 140-wide button leaves 130 for the title.
  constexpr int kPadding = 10;
  const QFont usual = QApplication::font(button);
  const int room = button->width() - kPadding;
  QFont font = usual;
  // The 1e-9 slack lets the smallest size itself be tried even though repeated 0.5 steps land
  // exactly on it. With a usual size of 13 and a smallest of 9, the loop tries 13, 12.5, and so on
  // down to 9: nine sizes. If the usual size is already below the smallest, the loop does not run
  // and the usual font is used for eliding.
  for (double size = usual.pointSizeF(); size >= smallestFontSize(usual) - 1e-9;
       size -= kFittingStep) {
    font.setPointSizeF(size);
    if (QFontMetrics(font).horizontalAdvance(title) <= room) {
      button->setFont(font);
      button->setText(title);
      button->setToolTip(QString());
      return;
    }
  }
  // After the loop the font holds the last size tried, which is the smallest reached. The title is
  // elided at that size with the full title as tooltip.
  button->setFont(font);
  button->setText(QFontMetrics(font).elidedText(title, Qt::ElideRight, room));
  button->setToolTip(title);
}

void place(QWidget* widget, const Frame& frame) {
  // Converts using the parent's current height, so the widget must have a parent before it is
  // placed.
  widget->setGeometry(frameFromBottomLeft(widget->parentWidget()->height(), frame));
}

// Moves the instructions, bar, number and sign together so they never mix two layouts.
void placeProgress(const UpdateViewController& page, const ProgressFrames& frames) {
  place(page.lblUpdateVoicePromptInformation, frames.instructions);
  place(page.piProcessing, frames.bar);
  place(page.tfProcessing, frames.number);
  place(page.tfPercent, frames.sign);
}

// Moves the shared buttons and the language pop-up to a page row. The circular indicator is left
// out: buildCommonControls places it once and it never moves.
void placeButtons(const UpdateViewController& page, const PageFrames& frames) {
  place(page.btnBack(), frames.back);
  place(page.btnNext(), frames.next);
  place(page.btnUpdate, frames.update);
  place(page.btnRestore, frames.restore);
  place(page.popUpLanguageFirmware, frames.languagePopUp);
}

// A pop-up that tells when its menu is about to open.
class PopUpButton : public QComboBox {
 public:
  // `willOpen` may be empty; then the pop-up opens like a plain combo box.
  PopUpButton(QWidget* parent, std::function<void()> willOpen)
      : QComboBox(parent), willOpen_(std::move(willOpen)) {}

  // The callback runs before the base class opens the menu, so it can close other UI first.
  void showPopup() override {
    if (willOpen_) {
      willOpen_();
    }
    QComboBox::showPopup();
  }

 private:
  std::function<void()> willOpen_;
};

// A model's file in the archive folder: its internal product name and `extension`; empty for a
// model without a name.
QString archiveFilePath(int modelId, const char* extension) {
  const auto name = ui_text::vexa_product_name_for_internal(modelId, true);
  // Both path helpers return an empty string for such a model, with no folder part.
  if (!name) {
    return QString();
  }
  // The archive folder, a slash, the model's name and the extension: a model named N with ".img"
  // gives "<folder>/N.img".
  return ZADIDivezidizAzerideAppController::archiveFolderPath() + QLatin1Char('/') +
         toQString(*name) + QLatin1String(extension);
}

QString voicePromptLabel(int language) {
  return toQString(ui_text::localizedTitle(ui_text::LocalizedTitle::kVoicePrompt, language));
}

}  // namespace

// The first call stores the label's starting point size in the "usualPointSize" property. Later
// calls start from that stored size rather than from the shrunk font a previous fit left behind,
// so a shorter text grows back. Unlike setButtonTitle, the starting size comes from the label
// itself, not from the application font.
void setLabelFitting(QLabel* label, const QString& text, int room) {
  QFont font = label->font();
  const double usual = label->property("usualPointSize").isValid()
                           ? label->property("usualPointSize").toDouble()
                           : font.pointSizeF();
  label->setProperty("usualPointSize", usual);
  font.setPointSizeF(usual);
  const double smallest = smallestFontSize(font);
  for (double size = usual; size >= smallest - 1e-9; size -= kFittingStep) {
    font.setPointSizeF(size);
    if (QFontMetrics(font).horizontalAdvance(text) <= room) {
      label->setFont(font);
      label->setText(text);
      label->setToolTip(QString());
      return;
    }
  }
  // Too long even at the smallest readable size: elided, the whole text as the tooltip.
  font.setPointSizeF(smallest);
  label->setFont(font);
  label->setText(QFontMetrics(font).elidedText(text, Qt::ElideRight, room));
  label->setToolTip(text);
}

// Any mode other than kUpdateMode gives a restore page. The page view is built first, then the
// sheet, because connectActions wires widgets from both. The timer is connected last.
UpdateViewController::UpdateViewController(int mode)
    : pageMode_(mode == kUpdateMode ? kUpdateMode : kRestoreMode),
      services_(UpdatePageServices::system()) {
  if (isUpdatePage()) {
    buildUpdateView();
  } else {
    buildRestoreView();
  }
  buildNewUpdateSheet();
  connectActions();
  connect(&timer_, &QTimer::timeout, this, [this] { timerMethodUpdate(); });
}

// The stop flag is raised first so that running workers can see it. The timer is stopped so that
// no tick runs timerMethodUpdate while the workers are being joined.
UpdateViewController::~UpdateViewController() {
  workerStopRequested_.store(true);
  timer_.stop();
  joinListWorker();
  joinUpdateWorker();
}

// ---- Views -----------------------------------------------------------------------------------

// The controls both pages show, placed from the page's row of frames; each page adds its own
// around them.
void UpdateViewController::buildCommonControls() {
  // Both pages create the same shared widgets; only the frames they are placed at differ.
  const PageFrames& frames = isUpdatePage() ? kUpdatePage : kRestorePage;
  QWidget* page = view();
  // Opening this pop-up first runs menuWillOpen, which closes an open tab list.
  popUpLanguageFirmware = new PopUpButton(page, [this] { menuWillOpen(); });  // owned by the view
  lblUpdateVoicePromptInformation = addLabel(page, {}, Qt::AlignLeft);
  // Top alignment keeps the first line of the instructions at the top of the tall frame.
  lblUpdateVoicePromptInformation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  piProcessingCircular = new CircularProgressIndicator(page);  // owned by the page view
  place(piProcessingCircular, frames.circular);
  piProcessing = new QProgressBar(page);  // owned by the page view
  // The bar runs from 0 to 100, matching the percentage shown in tfProcessing.
  piProcessing->setRange(0, 100);
  piProcessing->setTextVisible(false);
  tfProcessing = addLabel(page, {}, Qt::AlignRight);
  tfPercent = addLabel(page, {}, Qt::AlignLeft);
  tfPercent->setText(QStringLiteral("%"));
  // Placed only after all four progress widgets exist, since placeProgress moves all of them.
  placeProgress(*this, frames.progress);
  btnUpdate = addButton(page, {});
  btnRestore = addButton(page, {});
  btnBack_ = addButton(page, {});
  btnNext_ = addButton(page, {});
  // The back and next buttons must exist before this call, because placeButtons positions them
  // together with the others.
  placeButtons(*this, frames);
}

void UpdateViewController::buildUpdateView() {
  using namespace update_frames;
  QWidget* page = view();
  lblFirmwareFile = addLabel(page, kFirmwareFileLabel);
  tfFirmwareFile = new QLineEdit(page);  // owned by the page view
  place(tfFirmwareFile, kFirmwareFile);
  btnBrowse = addButton(page, kBrowse);
  tfLatestVersion = addLabel(page, kLatestVersionWide);
  QPalette black = tfLatestVersion->palette();
  black.setColor(QPalette::WindowText, Qt::black);
  tfLatestVersion->setPalette(black);
  lblUpdateLanguageVoicePrompt = addLabel(page, kLanguageLabel, Qt::AlignRight);
  btnDownload = addButton(page, kDownloadPopUpHidden);
  // The shared controls are built after the update-only widgets; the instructions font can only be
  // shrunk after this call, because the label is created here.
  buildCommonControls();
  QFont small = lblUpdateVoicePromptInformation->font();
  // 85 percent of the usual size: 13 points becomes 11.05.
  small.setPointSizeF(small.pointSizeF() * 0.85);
  lblUpdateVoicePromptInformation->setFont(small);

  // Only the Alt+Ctrl chord is bound here; plain Ctrl+U belongs to the window.
  bindKey(btnUpdate, QKeySequence(Qt::ALT | Qt::CTRL | Qt::Key_U));
  bindKey(btnBrowse, QKeySequence(Qt::CTRL | Qt::Key_B));
  bindKey(btnDownload, QKeySequence(Qt::CTRL | Qt::Key_D));
}

void UpdateViewController::buildRestoreView() {
  using namespace restore_frames;
  QWidget* page = view();
  lblBackupFirmwareInformation = addLabel(page, kHeading, Qt::AlignHCenter);
  QFont bold = lblBackupFirmwareInformation->font();
  bold.setBold(true);
  lblBackupFirmwareInformation->setFont(bold);
  lblRestoreLanguageVoicePrompt = addLabel(page, kLanguageLabel, Qt::AlignRight);
  lblRestoreLanguageVoicePrompt->setContentsMargins(0, 0, 4, 0);  // clear of the pop-up beside it
  lblRestoredVersion = addLabel(page, kVersionLabel, Qt::AlignRight);
  tfRestoredVersion = addLabel(page, kVersion);
  lblRestoredDate = addLabel(page, kDateLabel, Qt::AlignRight);
  tfRestoredDate = addLabel(page, kDate);
  // One label and one value per row, each row at kRowY[row], with the label right-aligned against
  // its value.
  for (std::size_t row = 0; row < lblRestoredData.size(); ++row) {
    const int y = kRowY[row];
    lblRestoredData[row] =
        addLabel(page, {kRowLabel.x, y, kRowLabel.width, kRowLabel.height}, Qt::AlignRight);
    tfRestoredData[row] = addLabel(page, {kRowValue.x, y, kRowValue.width, kRowValue.height});
  }
  // The table sits inside a plain frame; the margin-free layout makes it fill the 514 by 117 frame
  // exactly. The frame starts hidden.
  scrollViewRestore = new QWidget(page);  // owned by the page view
  place(scrollViewRestore, kTable);
  tableViewRestore = new QTableWidget(0, 2, scrollViewRestore);  // owned by its frame
  tableViewRestore->horizontalHeader()->hide();
  tableViewRestore->verticalHeader()->hide();
  tableViewRestore->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tableViewRestore->setSelectionMode(QAbstractItemView::NoSelection);
  tableViewRestore->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Compact rows, each as tall as its wrapped name needs.
  tableViewRestore->setWordWrap(true);
  // A zero minimum together with size-to-contents lets each row be only as tall as its wrapped
  // text.
  tableViewRestore->verticalHeader()->setMinimumSectionSize(0);
  tableViewRestore->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  auto* frameLayout = new QVBoxLayout(scrollViewRestore);  // owned by the frame
  frameLayout->setContentsMargins(0, 0, 0, 0);
  frameLayout->addWidget(tableViewRestore);
  scrollViewRestore->hide();

  buildCommonControls();
  // On the restore page the instructions wrap within the 514-wide frame.
  lblUpdateVoicePromptInformation->setWordWrap(true);

  // Only Restore gets the Alt chord here; plain Ctrl+E stays with the window.
  bindKey(btnRestore, QKeySequence(Qt::ALT | Qt::CTRL | Qt::Key_E));
}

void UpdateViewController::buildNewUpdateSheet() {
  using namespace sheet_frames;
  sheetNewUpdateFound = new QDialog(view());  // owned by the page view until shown
  // Window-modal: the sheet blocks only its own window while it is shown.
  sheetNewUpdateFound->setWindowModality(Qt::WindowModal);
  sheetNewUpdateFound->setFixedSize(kSize);
  QWidget* sheet = sheetNewUpdateFound;
  imgNewUpdate = addLabel(sheet, kImage);
  lblNewUpdateInformation = addLabel(sheet, kInformation);
  lblNewUpdateInformation->setWordWrap(true);
  lblCurrentVersion = addLabel(sheet, kCurrentVersionLabel, Qt::AlignRight);
  tfCurrentVersion = addLabel(sheet, kCurrentVersion);
  lblNewVersion = addLabel(sheet, kNewVersionLabel, Qt::AlignRight);
  tfNewVersion = addLabel(sheet, kNewVersion);
  lblNewUpdateFoundLanguageVoicePrompt = addLabel(sheet, kLanguageLabel, Qt::AlignRight);
  popUpLanguageFirmwareSheet = new QComboBox(sheet);  // owned by the sheet
  place(popUpLanguageFirmwareSheet, kLanguagePopUp);
  btnNo = addButton(sheet, kNo);
  btnYes = addButton(sheet, kYes);
  // As the default button, Yes answers Enter.
  btnYes->setDefault(true);
}

void UpdateViewController::connectActions() {
  connect(btnBack_, &QPushButton::clicked, this, [this] { moveToBack(); });
  connect(btnNext_, &QPushButton::clicked, this, [this] { moveToNext(); });
  // The page's own action button is the Cancel button while a download runs.
  connect(btnUpdate, &QPushButton::clicked, this, [this] {
    if (isUpdatePage() && downloadRunning()) {
      cancelDownload();
    } else {
      updateFirmware();
    }
  });
  // The restore page mirrors this: its Restore button cancels a running download, and on the
  // update page it only switches pages.
  connect(btnRestore, &QPushButton::clicked, this, [this] {
    if (!isUpdatePage() && downloadRunning()) {
      cancelDownload();
    } else {
      restoreFirmware();
    }
  });
  // Escape stays disabled until showCancelControl enables it for a running download.
  cancelKey_ = new QShortcut(QKeySequence(Qt::Key_Escape), view());  // owned by the view
  cancelKey_->setContext(Qt::WindowShortcut);
  cancelKey_->setEnabled(false);
  connect(cancelKey_, &QShortcut::activated, this, [this] { cancelDownload(); });
  connect(btnYes, &QPushButton::clicked, this, [this] { yesButtonSelectedAt(); });
  connect(btnNo, &QPushButton::clicked, this, [this] { noButtonSelectedAt(); });
  // Closing the sheet without a button counts as No.
  connect(sheetNewUpdateFound, &QDialog::rejected, this, [this] { setNewUpdateFound(false); });
  // activated fires only on the user's choice, not on setCurrentIndex. The index is stored under
  // the lock because workers read the selection.
  connect(popUpLanguageFirmware, &QComboBox::activated, this, [this](int index) {
    std::lock_guard lock(fieldsMutex_);
    selectedLanguage_ = index;
  });
  auto* languageKey =
      new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), popUpLanguageFirmware);  // owned by it
  languageKey->setContext(Qt::WindowShortcut);
  connect(languageKey, &QShortcut::activated, this, [this] {
    // The pop-up is hidden when there is no language choice, so the key opens it only when it is
    // visible and enabled.
    if (popUpLanguageFirmware->isVisible() && popUpLanguageFirmware->isEnabled()) {
      popUpLanguageFirmware->showPopup();
    }
  });
  if (isUpdatePage()) {
    connect(btnBrowse, &QPushButton::clicked, this, [this] { browseFirmware(); });
    connect(btnDownload, &QPushButton::clicked, this, [this] { downloadFirmware(); });
    // textEdited fires only on typing, so setFirmwareFile's setText does not loop back into this
    // handler.
    connect(tfFirmwareFile, &QLineEdit::textEdited, this, [this](const QString& text) {
      {
        std::lock_guard lock(fieldsMutex_);
        firmwareFile_ = text;
      }
      firmwareFileChanged();
    });
  }
}

// ---- Fields ----------------------------------------------------------------------------------

QString UpdateViewController::firmwareFile() const {
  // Locked because workers may read the path while the UI edits it.
  std::lock_guard lock(fieldsMutex_);
  return firmwareFile_;
}

// The field is updated before the widget. The null check lets the restore page, which builds no
// line edit, still hold a path.
void UpdateViewController::setFirmwareFile(const QString& path) {
  {
    std::lock_guard lock(fieldsMutex_);
    firmwareFile_ = path;
  }
  if (tfFirmwareFile != nullptr) {
    tfFirmwareFile->setText(path);
  }
}

void UpdateViewController::setUpdateStatus(int language, const QString& text) {
  // Out-of-range languages are ignored silently; nothing is stored for them.
  if (language < 0 || language >= kLanguageCount) {
    return;
  }
  std::lock_guard lock(fieldsMutex_);
  updateStatus_[static_cast<std::size_t>(language)] = text;
}

// `textIn` is called once for each language from 0 to kLanguageCount - 1, and each text is stored
// under its own short lock.
void UpdateViewController::setUpdateStatusTexts(const std::function<QString(int)>& textIn) {
  for (int language = 0; language < kLanguageCount; ++language) {
    setUpdateStatus(language, textIn(language));
  }
}

QString UpdateViewController::updateStatusIn(int language) const {
  if (language < 0 || language >= kLanguageCount) {
    return QString();
  }
  std::lock_guard lock(fieldsMutex_);
  return updateStatus_[static_cast<std::size_t>(language)];
}

void UpdateViewController::copyUpdateStatusToController() {
  for (int language = 0; language < kLanguageCount; ++language) {
    // Each language's status is read under the lock and handed to the controller outside it.
    appController()->setStrStatus(updateStatusIn(language), language);
  }
}

// The three vectors are parallel and are cleared together; -1 means no language is selected.
void UpdateViewController::removeAllLanguageItems() {
  std::lock_guard lock(fieldsMutex_);
  arrLanguageFirmware_.clear();
  arrFileNamesLatestVersion_.clear();
  languageTitles_.clear();
  selectedLanguage_ = -1;
}

void UpdateViewController::addLanguageItem(const QString& englishName, const QString& fileName) {
  // The localized title is computed before the lock is taken, so the lock covers only the three
  // pushes that keep the vectors the same length.
  const std::string title = ui_text::vexa_language_manager_from_language_in(
      englishName.toStdString(), appController()->languageManager());
  std::lock_guard lock(fieldsMutex_);
  arrLanguageFirmware_.push_back(englishName);
  arrFileNamesLatestVersion_.push_back(fileName);
  languageTitles_.push_back(QString::fromStdString(title));
  // The first item added becomes the selection, so a list with entries always has index 0 or a
  // later choice selected.
  if (selectedLanguage_ < 0) {
    selectedLanguage_ = 0;
  }
}

void UpdateViewController::selectLanguageItem(int index) {
  std::lock_guard lock(fieldsMutex_);
  // An out-of-range index leaves the previous selection unchanged.
  if (index >= 0 && index < static_cast<int>(arrLanguageFirmware_.size())) {
    selectedLanguage_ = index;
  }
}

int UpdateViewController::languageItemCount() const {
  std::lock_guard lock(fieldsMutex_);
  return static_cast<int>(arrLanguageFirmware_.size());
}

QString UpdateViewController::languageFirmwareAt(int index) const {
  std::lock_guard lock(fieldsMutex_);
  // An out-of-range index gives an empty string.
  return index >= 0 && index < static_cast<int>(arrLanguageFirmware_.size())
             ? arrLanguageFirmware_[static_cast<std::size_t>(index)]
             : QString();
}

QString UpdateViewController::fileNameLatestVersionAt(int index) const {
  std::lock_guard lock(fieldsMutex_);
  return index >= 0 && index < static_cast<int>(arrFileNamesLatestVersion_.size())
             ? arrFileNamesLatestVersion_[static_cast<std::size_t>(index)]
             : QString();
}

int UpdateViewController::selectedLanguageIndex() const {
  std::lock_guard lock(fieldsMutex_);
  return selectedLanguage_;
}

// The titles and selection are copied under the lock, and widgets are touched only after it is
// released. The items are rebuilt only when the titles differ, so an unchanged list keeps its
// items. A selection of -1 clears the pop-up's current item.
void UpdateViewController::syncLanguagePopUp() {
  std::vector<QString> titles;
  int selected = -1;
  {
    std::lock_guard lock(fieldsMutex_);
    titles = languageTitles_;
    selected = selectedLanguage_;
  }
  bool same = popUpLanguageFirmware->count() == static_cast<int>(titles.size());
  for (int i = 0; same && i < popUpLanguageFirmware->count(); ++i) {
    same = popUpLanguageFirmware->itemText(i) == titles[static_cast<std::size_t>(i)];
  }
  if (!same) {
    popUpLanguageFirmware->clear();
    for (const QString& title : titles) {
      popUpLanguageFirmware->addItem(title);
    }
  }
  popUpLanguageFirmware->setCurrentIndex(selected);
}

RecognitionInfo UpdateViewController::dataToUnarchive() const {
  // Returned by value under the lock, so a worker's later write does not change what the caller
  // holds.
  std::lock_guard lock(fieldsMutex_);
  return dataToUnarchive_;
}

void UpdateViewController::setDataToUnarchive(RecognitionInfo data) {
  std::lock_guard lock(fieldsMutex_);
  dataToUnarchive_ = std::move(data);
}

int UpdateViewController::tabAt(int index) const {
  // An index outside the tab set gives 0.
  return index >= 0 && index < static_cast<int>(tabSet_.tabs.size())
             ? tabSet_.tabs[static_cast<std::size_t>(index)]
             : 0;
}

void UpdateViewController::initTabData() {
  // Resets the tab set to its defaults and tells the controller the tab list is closed.
  SetTabDataDefaultInTabCount(tabSet_);
  appController()->setListTabsOpened(false);
}

// ---- Entry -----------------------------------------------------------------------------------

void UpdateViewController::initializeObjectWithDefaultStatus(bool defaultStatus) {
  auto& controller = *appController();
  // The page is reset before anything starts: the progress is cleared, stale language items are
  // dropped from the lists and the pop-up, the status text in each language is emptied, and
  // shortcut labels are hidden.
  setWriteDefaultStatus(defaultStatus);
  setUpdateProcessed(-1);
  setUpdateFinished(false);
  removeAllLanguageItems();
  syncLanguagePopUp();
  setUpdateStatusTexts([](int) { return QString(); });
  controller.setShowShortcuts(false);
  controller.reflectShortcuts();
  setNewUpdateFound(false);

  if (isUpdatePage()) {
    setState(kStateReadingFirmwareList);
    setCheckNewUpdate(true);
    // All four parts at zero mean no version has been read; setControlsFirmwareUpdate shows the
    // cannot-connect text for that until the list worker fills them in.
    setLatestVersionMajor(0);
    setLatestVersionMinor(0);
    setLatestVersionSecondaryType(0);
    setLatestVersionSecondary(0);
    setFileNameLatestVersion(QString());
    setFirmwareFile(QString());
    // The controller is marked busy before the worker starts, so every button is disabled while
    // the list is read.
    controller.setOnProcessing(true);
    controller.setControls();
    setControls();
    startListWorker();
    startTimer();
    return;
  }

  setRestorePossible(true);
  initTabData();
  controller.setOnProcessing(true);
  controller.setControls();
  setControls();  // reads the settings backup
  setState(kStateIdle);
  // When no backup can be restored, the busy state is lifted at once. If the controller is
  // resuming an interrupted run, the restore starts straight away.
  if (!restorePossible()) {
    controller.setOnProcessing(false);
    controller.setControls();
    setControls();
    if (controller.isRestartDFU()) {
      setNewUpdateFound(false);
      restoreFirmware();
    }
  } else {
    setState(kStateReadingRevisionList);
    controller.setControls();
    setControls();
    startListWorker();
    startTimer();
  }
  // The backup view's tab set follows the backed-up model and firmware.
  if (const RecognitionInfo backup = dataToUnarchive()) {
    SetTabDataInTabCount(tabSet_, backup->deviceRecognized(), backup->deviceVersionMajor(),
                         backup->deviceVersionMinor(), controller.fmRadioShowAndHide());
    setControls();  // the summary of the selected tab
  }
}

void UpdateViewController::readLatest() {
  auto& controller = *appController();
  // With no language items there is nothing to refresh, so only the controls are redrawn.
  if (popUpLanguageFirmware->count() == 0) {
    setControls();
    return;
  }
  setUpdateProcessed(-1);
  setUpdateFinished(false);
  removeAllLanguageItems();
  syncLanguagePopUp();
  if (isUpdatePage()) {
    setState(kStateReadingFirmwareList);
    // Unlike initializeObjectWithDefaultStatus, this path turns the new-update check off and keeps
    // the chosen firmware file.
    setCheckNewUpdate(false);
    setLatestVersionMajor(0);
    setLatestVersionMinor(0);
    setLatestVersionSecondaryType(0);
    setLatestVersionSecondary(0);
    setFileNameLatestVersion(QString());
    controller.setOnProcessing(true);
  } else {
    setRestorePossible(true);
    initTabData();
    controller.setOnProcessing(true);
    controller.setControls();
    setControls();
    setState(kStateIdle);
    if (!restorePossible()) {
      controller.setOnProcessing(false);
      controller.setControls();
      setControls();
      return;
    }
    setState(kStateReadingRevisionList);
  }
  controller.setControls();
  setControls();
  startListWorker();
  startTimer();
}

// ---- Actions ---------------------------------------------------------------------------------

void UpdateViewController::selectRestartLanguageItem() {
  // The controller's restart language is used only when it indexes an item in the current list.
  const int index = appController()->indexRestartDFUFirmwareLanguage();
  if (index >= 0 && index < languageItemCount()) {
    selectLanguageItem(index);
    syncLanguagePopUp();
  }
}

void UpdateViewController::takeSelectedFirmwareLanguage() {
  const int selected = selectedLanguageIndex();
  if (languageItemCount() > 0 && selected >= 0) {
    // The controller receives the English name of the selected language, not its localized title.
    appController()->setStrLanguageFirmware(languageFirmwareAt(selected));
  }
}

void UpdateViewController::updateFirmware() {
  auto& controller = *appController();
  // On the restore page, Update only asks the controller to switch to the update page.
  if (!isUpdatePage()) {
    controller.setFirmwareUpdateWithStatus(true);
    return;
  }
  setState(kStateUpdating);
  controller.setOnProcessing(true);
  controller.setControls();
  setControls();
  // A resumed run reuses the controller's stored file and language; otherwise the language chosen
  // in the pop-up is used.
  if (controller.isRestartDFU()) {
    setFirmwareFile(controller.strRestartDFUFirmwareFile());
    selectRestartLanguageItem();
  } else {
    takeSelectedFirmwareLanguage();
  }
  startUpdateWorker();
  startTimer();
}

void UpdateViewController::restoreFirmware() {
  auto& controller = *appController();
  // On the update page, Restore only asks the controller to switch to the restore page.
  if (isUpdatePage()) {
    controller.setFirmwareRestoreWithStatus(true);
    return;
  }
  const bool handOver = controller.isRestartDFU();
  // A resumed run flashes straight away, while a fresh restore first downloads the image.
  setState(handOver ? kStateRestoring : kStateDownloadingRestoreImage);
  setUpdateFinished(false);
  setUpdateProcessed(-1);
  controller.setOnProcessing(true);
  controller.setStatus(controller.getStatusProcessing(), false);
  controller.setControls();
  setControls();

  showProcessingTexts(ui_text::vexa_string_about_to_download_backup_firmware_in);

  if (handOver) {
    // The restore image of the interrupted run is flashed again, without a download.
    setFirmwareFile(controller.strRestartDFUFirmwareFile());
    selectRestartLanguageItem();
    startUpdateWorker();
    startTimer();
    return;
  }
  // The selected language decides both the controller's firmware language and the file name to
  // download.
  const int selected = selectedLanguageIndex();
  if (languageItemCount() > 0 && selected >= 0) {
    controller.setStrLanguageFirmware(languageFirmwareAt(selected));
    setFileNameLatestVersion(fileNameLatestVersionAt(selected));
  }
  // mkpath creates the archive folder and any missing parents, so the download has somewhere to
  // write.
  QDir().mkpath(ZADIDivezidizAzerideAppController::archiveFolderPath());
  setLocalPathLatestVersion(restoreImagePath(controller.deviceTarget()));
  downloadFirmwareFromServer();
}

void UpdateViewController::browseFirmware() {
  // File choosing is an optional service; without it, or on the restore page, Browse does nothing.
  if (!isUpdatePage() || !services_.chooseFirmwareFile) {
    return;
  }
  const std::optional<QString> chosen =
      services_.chooseFirmwareFile(appController()->window().tfStatus->window());
  // No value means the user cancelled, and the page is left unchanged.
  if (!chosen) {
    return;
  }
  setFirmwareFile(*chosen);
  // A newly chosen file resets the status in every language to the press-Update prompt and clears
  // any earlier progress.
  setUpdateStatusTexts([](int language) {
    return toQString(ui_text::vexa_string_press_update_button_in(language));
  });
  copyUpdateStatusToController();
  appController()->setStatus(appController()->getStrStatus(), false);
  setUpdateProcessed(-1);
  setUpdateFinished(false);
  setControls();
}

void UpdateViewController::firmwareFileChanged() {
  setControls();
}

void UpdateViewController::yesButtonSelectedAt() {
  if (languageItemCount() > 0) {
    // The sheet's pop-up index is applied to the page's list, so both show the same language
    // before it is handed to the controller.
    selectLanguageItem(popUpLanguageFirmwareSheet->currentIndex());
    syncLanguagePopUp();
    takeSelectedFirmwareLanguage();
  }
  sheetNewUpdateFound->done(QDialog::Accepted);
  // newUpdateFound stays set: the finished download starts the update by itself.
  downloadFirmware();
}

void UpdateViewController::noButtonSelectedAt() {
  sheetNewUpdateFound->done(QDialog::Rejected);
  // Closing with Rejected also fires the rejected signal, which clears the same flag.
  setNewUpdateFound(false);
}

void UpdateViewController::moveToBack() {
  // Going back asks the controller for device recognition again, with no device passed in.
  appController()->setDeviceRecognitionWithStatus(true, nullptr, 0);
}

bool UpdateViewController::nextGoesToSelection() {
  auto& controller = *appController();
  // True in firmware-management USB mode and for devices whose settings are excluded; the Next
  // title follows the same test.
  return controller.usbStatus() >=
             ZADIDivezidizAzerideAppController::kFirmwareManagementUsbStatus ||
         controller.settingsExcluded();
}

// Firmware-management mode and models without settings pages (some only below a firmware
// version) go to the device selection; the speed-dial-only models to their page; the others to
// the basic settings.
void UpdateViewController::moveToNext() {
  auto& controller = *appController();
  // Targets in this list go to the speed-dial settings page instead of the basic settings.
  constexpr int kSpeedDialOnly[] = {0x4111, 0x4112, 0x6460, 0x6480, 0x6490};
  if (nextGoesToSelection()) {
    controller.setDeviceSelection();
  } else if (std::find(std::begin(kSpeedDialOnly), std::end(kSpeedDialOnly),
                       controller.deviceTarget()) != std::end(kSpeedDialOnly)) {
    controller.setDeviceSettingsSpeedDialWithStatus(true);
  } else {
    controller.setDeviceSettingsWithStatus(true);
  }
}

void UpdateViewController::menuWillOpen() {
  auto& controller = *appController();
  // An open tab list is closed before the pop-up opens over it.
  if (controller.listTabsOpened()) {
    controller.setListTabsOpened(false);
    controller.enableListTabsTo(false);
  }
}

void UpdateViewController::endMalvoranUpdate() {
  // The bar is forced to 100 and the run marked finished before the completion flag is set.
  setUpdateProcessed(100);
  setUpdateFinished(true);
  setCheckMalvoranUpdateComplete(true);
}

// ---- Controls --------------------------------------------------------------------------------

void UpdateViewController::setControls() {
  // Titles come first, then the page's own controls. showCancelControl runs last because
  // setControlsFirmwareUpdate disables every button while busy, and only a later call can
  // re-enable the page's own button as Cancel.
  setShortcuts();
  if (isUpdatePage()) {
    setControlsFirmwareUpdate();
  } else {
    setControlsFirmwareRestore();
  }
  showCancelControl();
}

void UpdateViewController::showCancelControl() {
  const bool downloading = downloadRunning();
  // Escape is live only while a download runs.
  cancelKey_->setEnabled(downloading);
  if (!downloading) {
    return;
  }
  auto& controller = *appController();
  // The page's own button becomes Cancel, with "Esc" as its title in shortcut mode, and stays
  // enabled although the page is busy.
  QPushButton* own = isUpdatePage() ? btnUpdate : btnRestore;
  setButtonTitle(own,
                 controller.showShortcuts()
                     ? QString::fromUtf8(kLabelCancel)
                     : toQString(ui_text::vexa_string_cancel_in(controller.languageManager())));
  own->setEnabled(true);
}

void UpdateViewController::setControlsFirmwareUpdate() {
  using namespace update_frames;
  auto& controller = *appController();
  const int language = controller.languageManager();
  const bool busy = controller.onProcessing();
  syncLanguagePopUp();

  lblFirmwareFile->setText(toQString(ui_text::stringFirmwareToUpdate(language)));
  for (QWidget* control :
       std::initializer_list<QWidget*>{btnBrowse, btnDownload, btnRestore, btnUpdate, btnNext_,
                                       btnBack_, popUpLanguageFirmware}) {
    // While the controller is busy every button and the pop-up is disabled; showCancelControl may
    // re-enable one button afterwards.
    control->setEnabled(!busy);
  }

  // The spinner runs while the list or the firmware is being fetched; otherwise the bar shows.
  const bool showBar =
      showProgress(state() == kStateReadingFirmwareList || state() == kStateDownloadingFirmware);

  // Latest version: nothing read yet, one file, or a file per voice-prompt language.
  const int major = latestVersionMajor();
  const int minor = latestVersionMinor();
  const int secondaryType = latestVersionSecondaryType();
  const int secondary = latestVersionSecondary();
  const bool fourPart = controller.deviceTarget() == 0x3020;
  const int items = popUpLanguageFirmware->count();
  const QString label = toQString(ui_text::stringLatestVersion(language));
  const QString secondaryPart = secondary == 0 ? QString() : QStringLiteral(".%1").arg(secondary);
  QString version =
      fourPart
          ? QStringLiteral("v%1.%2.%3.%4").arg(secondaryType).arg(secondary).arg(major).arg(minor)
          : QStringLiteral("v%1.%2%3").arg(major).arg(minor).arg(secondaryPart);
  bool languageChoice = false;
  // All four parts at zero mean nothing has been read, so Download is disabled and the
  // cannot-connect text is shown.
  if (major == 0 && minor == 0 && secondaryType == 0 && secondary == 0) {
    btnDownload->setEnabled(false);
    tfLatestVersion->setText(
        toQString(ui_text::vexa_string_cannot_connect_to_the_server_in(language)));
  } else if (items < 2) {
    tfLatestVersion->setText(
        QStringLiteral("%1: %2 (%3)").arg(label, version, fileNameLatestVersion()));
  } else {
    tfLatestVersion->setText(QStringLiteral("%1: %2").arg(label, version));
    languageChoice = true;
  }
  popUpLanguageFirmware->setVisible(languageChoice);
  lblUpdateLanguageVoicePrompt->setVisible(languageChoice);
  place(btnDownload, languageChoice ? kDownloadPopUpShown : kDownloadPopUpHidden);
  place(tfLatestVersion, languageChoice ? kLatestVersionNarrow : kLatestVersionWide);
  // The language list decides the instructions last, whatever the progress display: with a
  // choice they stay shown under a running update, and the bar makes room below them.
  lblUpdateVoicePromptInformation->setVisible(languageChoice);
  if (languageChoice) {
    lblUpdateVoicePromptInformation->setText(
        toQString(ui_text::stringVoicePromptInformation(language)));
  }
  // The bar moves under the instructions only when both are shown; otherwise the page's normal
  // progress frames are used.
  placeProgress(*this,
                languageChoice && showBar ? kProgressUnderInstructions : kUpdatePage.progress);

  // Update needs a file; an empty field disables it even when the page is idle.
  if (tfFirmwareFile->text().isEmpty()) {
    btnUpdate->setEnabled(false);
  }
  // Puts the shared buttons and the pop-up back at the update page's row.
  placeButtons(*this, kUpdatePage);
}

bool UpdateViewController::showProgress(bool fetching) {
  const bool busy = appController()->onProcessing();
  const int progress = updateProcessed();
  // The spinner turns, showing 50, only while fetching and busy; otherwise it stops at 0.
  if (fetching && busy) {
    piProcessingCircular->setValue(50);
    piProcessingCircular->startAnimation();
  } else {
    piProcessingCircular->setValue(0);
    piProcessingCircular->stopAnimation();
  }
  // A progress of -1 hides the bar, number and sign. At 42 and not fetching, the bar sits at 42
  // and "42 %" shows; the number is clamped to 0 so -1 never appears as text.
  const bool showBar = !fetching && progress >= 0;
  piProcessing->setValue(showBar ? progress : 0);
  piProcessing->setVisible(showBar);
  tfProcessing->setText(QString::number(std::max(progress, 0)));
  tfProcessing->setVisible(showBar);
  tfPercent->setVisible(showBar);
  return showBar;
}

void UpdateViewController::setShortcuts() {
  auto& controller = *appController();
  const int language = controller.languageManager();
  // In shortcut mode the navigation buttons show their keys. Otherwise Next reads "new device"
  // when it leads to the device selection, else its usual title.
  if (controller.showShortcuts()) {
    setButtonTitle(btnNext_, QString::fromUtf8(kLabelNext));
    setButtonTitle(btnBack_, QString::fromUtf8(kLabelBack));
  } else {
    setButtonTitle(btnBack_, toQString(ui_text::vexa_string_back_in(language)));
    setButtonTitle(btnNext_,
                   toQString(nextGoesToSelection() ? ui_text::vexa_string_new_device_in(language)
                                                   : ui_text::vexa_string_next_in(language)));
  }
  if (isUpdatePage()) {
    setShortcutsFirmwareUpdate();
  } else {
    setShortcutsFirmwareRestore();
  }
  showCancelControl();
}

void UpdateViewController::setShortcutsFirmwareUpdate() {
  auto& controller = *appController();
  const int language = controller.languageManager();
  // In shortcut mode every button shows its key label, and the language label shows the Ctrl+L key
  // label.
  if (controller.showShortcuts()) {
    setButtonTitle(btnUpdate, QString::fromUtf8(kLabelOwnUpdate));
    setButtonTitle(btnRestore, QString::fromUtf8(kLabelOtherRestore));
    setButtonTitle(btnBrowse, QString::fromUtf8(kLabelBrowse));
    setButtonTitle(btnDownload, QString::fromUtf8(kLabelDownload));
    lblUpdateLanguageVoicePrompt->setText(QString::fromUtf8(kLabelLanguage));
    return;
  }
  setButtonTitle(btnUpdate, toQString(ui_text::vexa_string_update_in(language)));
  setButtonTitle(btnRestore, toQString(ui_text::vexa_string_mode_in(kRestoreMode, language)));
  setButtonTitle(btnBrowse, toQString(ui_text::stringBrowse(language)));
  setButtonTitle(btnDownload, toQString(ui_text::stringDownload(language)));
  lblUpdateLanguageVoicePrompt->setText(voicePromptLabel(language));
}

void UpdateViewController::setShortcutsFirmwareRestore() {
  auto& controller = *appController();
  const int language = controller.languageManager();
  // On the restore page Update shows the plain window key and Restore the Alt chord, the reverse
  // of the update page.
  if (controller.showShortcuts()) {
    setButtonTitle(btnUpdate, QString::fromUtf8(kLabelOtherUpdate));
    setButtonTitle(btnRestore, QString::fromUtf8(kLabelOwnRestore));
    lblRestoreLanguageVoicePrompt->setText(QString::fromUtf8(kLabelLanguage));
    return;
  }
  setButtonTitle(btnUpdate, toQString(ui_text::vexa_string_mode_in(kUpdateMode, language)));
  setButtonTitle(btnRestore, toQString(ui_text::vexa_string_restore_in(language)));
  lblRestoreLanguageVoicePrompt->setText(voicePromptLabel(language));
}

void UpdateViewController::setControlsNewUpdateFound() {
  const int language = appController()->languageManager();
  QIcon icon = QApplication::windowIcon();
  // When the application has no window icon, the style's information icon is used instead.
  if (icon.isNull()) {
    icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
  }
  // The icon is rendered at the image label's own size, 64 by 64 on the sheet.
  imgNewUpdate->setPixmap(icon.pixmap(imgNewUpdate->size()));
  lblNewUpdateInformation->setText(toQString(ui_text::stringNewUpdateFoundInformation(language)));
  lblCurrentVersion->setText(toQString(ui_text::stringNewUpdateFoundCurrentVersion(language)) +
                             QLatin1Char(':'));
  lblNewVersion->setText(toQString(ui_text::stringNewUpdateFoundNewVersion(language)) +
                         QLatin1Char(':'));
  setButtonTitle(btnYes, toQString(ui_text::vexa_string_yes_in(language)));
  setButtonTitle(btnNo, toQString(ui_text::vexa_string_no_in(language)));
}

// ---- Paths -----------------------------------------------------------------------------------

QString UpdateViewController::settingsBackupPath(int modelId) {
  // The settings backup file sits beside the restore image in the same archive folder, under the
  // same model name.
  return archiveFilePath(modelId, ".vexaarch");
}

QString UpdateViewController::restoreImagePath(int modelId) {
  // Used by restoreFirmware as the local path for the downloaded restore image of the device's
  // target.
  return archiveFilePath(modelId, ".img");
}

}  // namespace app
