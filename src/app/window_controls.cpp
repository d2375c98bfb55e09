// The main window's controls: enabling, highlighting and titling them after every change, the
// shortcut labels, the settings tab sets with the page header and the tab list, the keyboard
// navigation and the menus.
#include "app/app_controller.h"
#include "app/geometry.h"
#include "app/main_window.h"
#include "app/qt_text.h"
#include "pages/recognition/device_recognition_view_controller.h"
#include "pages/recognition/device_selection_view_controller.h"
#include "pages/settings/settings_stand_in.h"
#include "pages/update/update_view_controller.h"

#include "device_data/setting_labels.h"
#include "text/controller_texts.h"
#include "text/menu_texts.h"
#include "text/window_texts.h"

#include <QApplication>

#include <algorithm>

namespace app {

namespace {

// The mode shown by each main button, top to bottom.
constexpr int kButtonModes[] = {3, 4, 5, 6, 7};

// Language badges of the language button, by UI language.
constexpr const char* kLanguageBadges[] = {
    "english.png", "french.png",  "german.png", "italian.png", "japanese.png",
    "korean.png",  "spanish.png", "dutch.png",  "russian.png", "chinese.png",
    "finland.png", "czech.png",   "poland.png"};

// The recognition, restore and settings buttons take the system font.
constexpr std::size_t kSystemFontButtons[] = {1, 3, 4};

// Main-button font sizes that differ from the system size: button index, UI language, points
// less.
struct FontReduction {
  // Index into mainButtons(), in the same numbering as kSystemFontButtons.
  int button;
  int language;
  int points;
};
// A row applies only when its language is the current UI language. For example, German takes one
// point off buttons 3 and 4, and French takes one point off button 1 and two off button 3.
constexpr FontReduction kFontReductions[] = {{1, ui_text::kFrench, 1},
                                             {3, ui_text::kFrench, 2},
                                             {3, ui_text::kGerman, 1},
                                             {4, ui_text::kGerman, 1}};

// The main button of `mode`, 0 to 4, or -1.
int mainButtonIndexOf(int mode) {
  // Modes 3 to 7 map one to one onto buttons 0 to 4. Modes 8 and 9 clamp onto button 4, so mode 9
  // gives min(6, 4) = 4 and the last button stays highlighted through modes 7 to 9. Any other mode
  // gives -1, which matches no index, so setControls checks no button.
  return mode >= 3 && mode <= 9 ? std::min(mode - 3, 4) : -1;
}

// Copies the label's palette, changes only the background and text roles, and sets it back, so
// every other role keeps its value.
void setLabelColors(QWidget* label, const QColor& background, const QColor& text) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::WindowText, text);
  label->setPalette(palette);
}

// Keeps the widget's current x and width and replaces only y and height, passing the rectangle
// through frameFromBottomLeft with the window height.
void setGeometryY(QWidget* widget, int y, int height) {
  const QRect frame = widget->geometry();
  widget->setGeometry(
      frameFromBottomLeft(kWindowSize.height(), {frame.x(), y, frame.width(), height}));
}

}  // namespace

// Each call adds a further connection to every signal, so running it twice would make every click
// run its handler twice.
void ZADIDivezidizAzerideAppController::connectWindowControls() {
  MainWindow& window = *window_;
  for (std::size_t i = 0; i < window.btnListTabs.size(); ++i) {
    // Each list row's lambda captures its own index by value, so the handler learns which row was
    // clicked.
    connect(window.btnListTabs[i], &QPushButton::clicked, this,
            [this, i] { changeSelectionListTabs(static_cast<int>(i)); });
  }
  connect(window.btnDetailTitlePagesFirst, &QPushButton::clicked, this,
          [this] { moveToFirstPage(); });
  connect(window.btnDetailTitlePagesSecond, &QPushButton::clicked, this,
          [this] { moveToSecondPage(); });
  connect(window.btnStatus, &QPushButton::clicked, this, [this] { showStatus(); });
  connect(window.actionGoNext, &QAction::triggered, this, [this] { goNext(); });
  connect(window.actionGoBack, &QAction::triggered, this, [this] { goBack(); });
  connect(window.menuItemAbout, &QAction::triggered, this, [this] { about(); });
  connect(window.menuItemQuit, &QAction::triggered, this, [this] { stopManager(); });
  // Goes through beginMainAction, so hiding does nothing while processing and closes an open tab
  // list before minimizing.
  connect(window.menuItemHideThis, &QAction::triggered, this, [this] {
    if (beginMainAction()) {
      window_->showMinimized();
    }
  });
  connect(window.menuItemOnlineHelp, &QAction::triggered, this, [this] { showOnlineHelp(); });
  connect(window.menuItemManagerLanguage, &QAction::triggered, this,
          [this] { openLanguageManager(); });
  connect(window.menuItemDiagnosticLog, &QAction::triggered, this, [this] { logStatus(); });
  connect(window.menuItemKeyboradShortcuts, &QAction::triggered, this,
          [this] { changeShortcuts(); });
}

// Gate for user actions. It returns false while onProcessing() is true; otherwise it closes an
// open tab list, both the flag and the widgets, and returns true. Callers stop on false.
bool ZADIDivezidizAzerideAppController::beginMainAction() {
  if (onProcessing()) {
    return false;
  }
  if (listTabsOpened()) {
    setListTabsOpened(false);
    enableListTabsTo(false);
  }
  return true;
}

// Models without settings pages, for good or below the firmware that brought them.
bool ZADIDivezidizAzerideAppController::settingsExcluded() {
  // The listed targets are always excluded. The two version-checked groups are excluded only while
  // compareVersionUpToMinorWithMajor returns a negative value for (2, 2) or (1, 1). Any other
  // target keeps its settings.
  switch (deviceTarget()) {
    case 0x3010:
    case 0x3020:
    case 0x3550:
    case 0x5310:
    case 0x5320:
    case 0x5330:
    case 0x5345:
      return true;
    case 0x3500: {
      // The version check reads data_, so it takes dataMutex_ for the duration of the call.
      std::lock_guard lock(dataMutex_);
      return data_->compareVersionUpToMinorWithMajor(2, 2) < 0;
    }
    case 0x3560:
    case 0x3570: {
      std::lock_guard lock(dataMutex_);
      return data_->compareVersionUpToMinorWithMajor(1, 1) < 0;
    }
    default:
      return false;
  }
}

// ---- Refreshing the controls -----------------------------------------------------------------

void ZADIDivezidizAzerideAppController::setControls() {
  // Rebuilds the controls from scratch in two passes. First it resets to a default: every main
  // button enabled with only the current mode's checked, status and header controls hidden, and
  // the tab list matching listTabsOpened(). Then the processing or per-mode rules narrow that
  // default. Because nothing carries over from the last call, it can run after any state change.
  MainWindow& window = *window_;
  setTitle();
  // Cleared on each refresh so no title from an earlier mode stays.
  window.lblDetailTitle->setText(QString());

  const int current = mode();
  const auto buttons = window.mainButtons();
  const int highlighted = mainButtonIndexOf(current);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    buttons[i]->setChecked(static_cast<int>(i) == highlighted);
    buttons[i]->setEnabled(true);
  }
  window.btnAbout->setEnabled(true);
  window.btnClose->setEnabled(true);
  window.btnLanguageManager->setEnabled(true);
  // The status button and the header controls start hidden and disabled; showPageHeader turns back
  // on only those a tab set needs.
  window.btnStatus->setEnabled(false);
  window.btnStatus->hide();
  for (QWidget* control : window.headerControls()) {
    control->setEnabled(false);
    control->hide();
  }
  // Reapplies the list so it follows the tab set of the mode now shown, or stays hidden when
  // closed.
  enableListTabsTo(listTabsOpened());

  // While processing, the main buttons, about, close, the language button and the tab list are
  // disabled whatever the mode. The menu texts below are still refreshed.
  if (onProcessing()) {
    for (auto* button : buttons) {
      button->setEnabled(false);
    }
    window.btnAbout->setEnabled(false);
    window.btnClose->setEnabled(false);
    window.btnLanguageManager->setEnabled(false);
    enableListTabsTo(false);
  } else {
    setInformationDeviceRecognized();
    switch (current) {
      // Modes 0, 2 and 3 leave only the first main button enabled.
      case 0:
      case 2:
      case 3:
        for (std::size_t i = 1; i < buttons.size(); ++i) {
          buttons[i]->setEnabled(false);
        }
        break;
      case 4:
        // Mode 4 keeps button 1 enabled and lets buttons 2 to 4 follow recognition.
        // btnDeviceSettings is then turned off again for an excluded target.
        for (std::size_t i = 2; i < buttons.size(); ++i) {
          buttons[i]->setEnabled(recognized());
        }
        if (recognized() && settingsExcluded()) {
          window.btnDeviceSettings->setEnabled(false);
        }
        break;
      case 5:
      case 6:
        // Modes 5 and 6 keep the main buttons but disable btnDeviceSettings when usbStatus()
        // reaches kFirmwareManagementUsbStatus or the target is excluded.
        if (usbStatus() >= kFirmwareManagementUsbStatus || settingsExcluded()) {
          window.btnDeviceSettings->setEnabled(false);
        }
        // headerTabSet() always returns a set in mode 6, which the dereference below relies on.
        if (current == 6 && restoreViewController()->restorePossible() &&
            restoreViewController()->tabCount() >= 2) {
          showPageHeader(*headerTabSet());
        }
        break;
      case 7:
      case 8:
      case 9:
        // Modes 7 to 9 show a header from the controller's own tab set only for two or more tabs.
        if (tabCount() >= 2) {
          showPageHeader(tabSet());
        }
        break;
      default:
        break;
    }
  }

  // Menu texts are read again in the current language on every refresh, so a language change needs
  // only this call.
  const int language = languageManager();
  window.menuHelp->setTitle(toQString(ui_text::stringMenuHelp(language)));
  window.menuItemAbout->setText(toQString(ui_text::stringMenuItemAbout(language)));
  window.menuItemHideThis->setText(toQString(ui_text::stringMenuItemHideThis(language)));
  window.menuItemQuit->setText(toQString(ui_text::stringMenuItemQuit(language)));
  window.menuItemOnlineHelp->setText(toQString(ui_text::stringMenuItemOnlineHelp(language)));
  window.menuItemManagerLanguage->setText(
      toQString(ui_text::stringMenuItemManagerLanguage(language)));
  window.menuItemDiagnosticLog->setText(toQString(ui_text::stringMenuItemDiagnosticLog(language)));
  // The text also depends on showShortcuts(), so it can differ by whether shortcut labels are
  // shown.
  window.menuItemKeyboradShortcuts->setText(
      toQString(ui_text::stringMenuItemKeyboradShortcuts(language, showShortcuts())));
  window.menuItemShowPrecaution->setText(
      toQString(ui_text::stringMenuItemShowPrecaution(language)));
  // Online help and the precaution item are always hidden and disabled after their texts are set.
  for (QAction* hidden : {window.menuItemOnlineHelp, window.menuItemShowPrecaution}) {
    hidden->setVisible(false);
    hidden->setEnabled(false);
  }

  // The result indexes kLanguageBadges directly with no bound check, so it must lie from 0 to 12.
  const int badge = ui_text::effectiveLanguage(language);
  window.btnLanguageManager->setIcon(
      QIcon(QStringLiteral(":/images/languages/") + QLatin1String(kLanguageBadges[badge])));
  // Runs last because it rewrites the main button texts and then colours them by the checked
  // states set above.
  setShortcuts();
}

// Sets the window font for the language. Buttons 1, 3 and 4 take that font; buttons 0 and 2 keep
// their own unless a reduction row names them.
void ZADIDivezidizAzerideAppController::setControlsFont() {
  MainWindow& window = *window_;
  const int language = languageManager();
  const auto buttons = window.mainButtons();
  // The window's texts are drawn in the font of the language's own script.
  const QFont system = languageFont(QApplication::font(), language);
  window.setFont(system);
  for (std::size_t i : kSystemFontButtons) {
    buttons[i]->setFont(system);
  }
  // Runs after the system-font loop so a smaller size replaces it. For example, in French button 3
  // ends two points below the system size.
  for (const FontReduction& reduction : kFontReductions) {
    if (reduction.language == language) {
      QFont smaller = system;
      // pointSizeF() is -1 when the font is sized in pixels, so the reduction then comes off the
      // pixel size, as pixels rather than points.
      if (system.pointSizeF() > 0) {
        smaller.setPointSizeF(system.pointSizeF() - reduction.points);
      } else {
        smaller.setPixelSize(system.pixelSize() - reduction.points);
      }
      buttons[static_cast<std::size_t>(reduction.button)]->setFont(smaller);
    }
  }
  // The tooltips reuse the menu item texts, so a button and its menu item read the same.
  window.btnAbout->setToolTip(toQString(ui_text::stringMenuItemAbout(language)));
  window.btnClose->setToolTip(toQString(ui_text::stringMenuItemQuit(language)));
  window.btnLanguageManager->setToolTip(
      toQString(ui_text::vexa_string_language_manager_in(language)));
}

// With shortcuts shown, every shortcut label, main button and header label shows its key.
// Otherwise the main buttons show their mode names and the header labels show tab titles. Either
// way the button colours are refreshed after the texts.
void ZADIDivezidizAzerideAppController::setShortcuts() {
  MainWindow& window = *window_;
  const bool shortcuts = showShortcuts();
  const int language = languageManager();
  for (FittedLabel* label : window.shortcutLabels()) {
    label->setVisible(shortcuts);
  }
  const auto buttons = window.mainButtons();
  if (shortcuts) {
    // Each label is built from its action's own shortcut, so it follows whatever key the menu item
    // has.
    window.lblShortcutsKeys->setText(shortcutLabel(window.menuItemKeyboradShortcuts->shortcut()));
    window.lblShortcutsAbout->setText(shortcutLabel(window.menuItemAbout->shortcut()));
    window.lblShortcutsLanguageManager->setText(
        shortcutLabel(window.menuItemManagerLanguage->shortcut()));
    window.lblShortcutsClose->setText(shortcutLabel(window.menuItemQuit->shortcut()));
    for (auto* button : buttons) {
      button->setText(shortcutLabel(window.buttonKey(button)));
    }
    window.lblDetailTitlePagesFirstForeground->setText(
        shortcutLabel(window.buttonKey(window.btnDetailTitlePagesFirst)));
    window.lblDetailTitlePagesSecondForeground->setText(
        shortcutLabel(window.buttonKey(window.btnDetailTitlePagesSecond)));
    setMainButtonTitleColor();
    // Returns early: in shortcut mode the header labels keep the key text instead of tab titles.
    return;
  }
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // kButtonModes and mainButtons() are walked in step, so there must be no more than five
    // buttons.
    buttons[i]->setText(toQString(ui_text::vexa_string_mode_in(kButtonModes[i], language)));
  }
  setMainButtonTitleColor();
  const std::optional<TabSet> set = headerTabSet();
  // Below two tabs, or outside modes 6 to 9 where headerTabSet() gives nothing, the header labels
  // keep whatever they held.
  if (!set || set->tabCount < 2) {
    return;
  }
  auto title = [&](int index) {
    return toQString(
        device_data::getTabText(set->tabs[static_cast<std::size_t>(index)], false, language));
  };
  // With two tabs each label names its own tab. With three, the first label names the selected tab
  // (an index of 5 clamps to tab 2) and the second offers the list of further tabs.
  if (set->tabCount == 2) {
    window.lblDetailTitlePagesFirstForeground->setText(title(0));
    window.lblDetailTitlePagesSecondForeground->setText(title(1));
  } else {
    window.lblDetailTitlePagesFirstForeground->setText(
        title(std::clamp(set->tabIndexSelected, 0, 2)));
    window.lblDetailTitlePagesSecondForeground->setText(
        toQString(ui_text::headerMoreTabsText(language)));
  }
}

// The highlighted button's title is white on black; the others are black on white.
void ZADIDivezidizAzerideAppController::setMainButtonTitleColor() {
  // Reads isChecked(), so it must run after the checked states are set, as setControls and
  // setShortcuts arrange.
  for (auto* button : window_->mainButtons()) {
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, button->isChecked() ? Qt::white : Qt::black);
    button->setPalette(palette);
  }
}

void ZADIDivezidizAzerideAppController::changeShortcuts() {
  // Ignored while processing; otherwise it flips the stored flag and pushes it to every control
  // that shows keys.
  if (onProcessing()) {
    return;
  }
  setShowShortcuts(!showShortcuts());
  reflectShortcuts();
}

void ZADIDivezidizAzerideAppController::reflectShortcuts() {
  // Updates only what depends on the flag: list rows rebuilt with or without keys, the menu item,
  // the window's labels and the current detail page's own labels. It does not run setControls.
  enableListTabsTo(listTabsOpened());
  window_->menuItemKeyboradShortcuts->setText(
      toQString(ui_text::stringMenuItemKeyboradShortcuts(languageManager(), showShortcuts())));
  setShortcuts();
  if (auto* page = currentDetailViewController()) {
    page->setShortcuts();
  }
}

// ---- Tab sets --------------------------------------------------------------------------------

TabSet ZADIDivezidizAzerideAppController::tabSet() const {
  // Returns a copy taken under fieldsMutex_, so changes to the copy never reach the controller;
  // writes go through the setters.
  std::lock_guard lock(fieldsMutex_);
  return tabSet_;
}

void ZADIDivezidizAzerideAppController::setTabSet(const TabSet& set) {
  std::lock_guard lock(fieldsMutex_);
  tabSet_ = set;
}

// Resets the tab data in place under fieldsMutex_, then closes the tab list so no list of the old
// tabs stays open.
void ZADIDivezidizAzerideAppController::initTabData() {
  {
    std::lock_guard lock(fieldsMutex_);
    SetTabDataDefaultInTabCount(tabSet_);
  }
  setListTabsOpened(false);
}

int ZADIDivezidizAzerideAppController::tabCount() const {
  // Each getter locks on its own, so separate calls can see different sets if another thread
  // writes between them. When fields must agree, callers take one tabSet() snapshot.
  return tabSet().tabCount;
}

void ZADIDivezidizAzerideAppController::setTabCount(int count) {
  std::lock_guard lock(fieldsMutex_);
  tabSet_.tabCount = count;
}

// An index outside the tabs, negative included, gives 0 rather than failing.
int ZADIDivezidizAzerideAppController::tabAt(int index) const {
  const TabSet set = tabSet();
  return index >= 0 && index < static_cast<int>(set.tabs.size())
             ? set.tabs[static_cast<std::size_t>(index)]
             : 0;
}

void ZADIDivezidizAzerideAppController::setTabAt(int kind, int index) {
  std::lock_guard lock(fieldsMutex_);
  // An index outside the tabs is ignored, with no error.
  if (index >= 0 && index < static_cast<int>(tabSet_.tabs.size())) {
    tabSet_.tabs[static_cast<std::size_t>(index)] = kind;
  }
}

int ZADIDivezidizAzerideAppController::tabIndexSelected() const {
  return tabSet().tabIndexSelected;
}

void ZADIDivezidizAzerideAppController::setTabIndexSelected(int index) {
  // Stored as given, with no range check; setShortcuts clamps it to 0 to 2 when naming the
  // selected tab.
  std::lock_guard lock(fieldsMutex_);
  tabSet_.tabIndexSelected = index;
}

int ZADIDivezidizAzerideAppController::GetTabIndexWith(int pageMode) const {
  // Searches one snapshot of the tab set.
  return app::GetTabIndexWith(tabSet(), pageMode);
}

std::optional<TabSet> ZADIDivezidizAzerideAppController::headerTabSet() const {
  // Chooses the tab set that the header and the tab list show: the restore page's in mode 6, the
  // controller's own in modes 7 to 9, and none otherwise. The count is clamped to 0 to 3 because
  // at most three tabs are shown; a count of 4 becomes 3.
  const int current = mode();
  if (current == 6) {
    const UpdateViewController& restore = *restoreViewController();
    TabSet set;
    set.tabCount = std::clamp(restore.tabCount(), 0, 3);
    // Copies exactly three entries, so TabSet::tabs must hold at least three.
    for (int i = 0; i < 3; ++i) {
      set.tabs[static_cast<std::size_t>(i)] = restore.tabAt(i);
    }
    set.tabIndexSelected = restore.tabIndexSelected();
    return set;
  }
  if (current >= 7 && current <= 9) {
    TabSet set = tabSet();
    set.tabCount = std::clamp(set.tabCount, 0, 3);
    return set;
  }
  return std::nullopt;
}

// The header for a tab set of two or more tabs. The label of the page shown takes the page colour
// and the full height; the other stays on the title's black and is the one that can be clicked.
void ZADIDivezidizAzerideAppController::showPageHeader(const TabSet& set) {
  // Shows all five header pieces. The selected label gets the page colour and the selected
  // geometry; the other gets black with white text. Only the unselected side's button is enabled,
  // so clicking the shown tab does nothing. With two tabs and the second selected,
  // btnDetailTitlePagesFirst is shown. Three tabs always take the else branch: the first label is
  // the selected one, and the second button opens the list.
  MainWindow& window = *window_;
  for (QWidget* control : {static_cast<QWidget*>(window.lblDetailTitlePagesBottomLine),
                           static_cast<QWidget*>(window.lblDetailTitlePagesFirstBackground),
                           static_cast<QWidget*>(window.lblDetailTitlePagesSecondBackground),
                           static_cast<QWidget*>(window.lblDetailTitlePagesFirstForeground),
                           static_cast<QWidget*>(window.lblDetailTitlePagesSecondForeground)}) {
    control->setEnabled(true);
    control->show();
  }
  const QColor pageColor = window.palette().color(QPalette::Window);
  FittedLabel* first = window.lblDetailTitlePagesFirstForeground;
  FittedLabel* second = window.lblDetailTitlePagesSecondForeground;
  using namespace window_frames;
  if (set.tabCount == 2 && set.tabIndexSelected != 0) {
    setGeometryY(first, kHeaderOtherY, kHeaderOtherHeight);
    setLabelColors(first, Qt::black, Qt::white);
    setGeometryY(second, kHeaderSelectedY, kHeaderSelectedHeight);
    setLabelColors(second, pageColor, Qt::black);
    window.btnDetailTitlePagesFirst->setEnabled(true);
    window.btnDetailTitlePagesFirst->show();
  } else {
    setGeometryY(first, kHeaderSelectedY, kHeaderSelectedHeight);
    setLabelColors(first, pageColor, Qt::black);
    setGeometryY(second, kHeaderOtherY, kHeaderOtherHeight);
    setLabelColors(second, Qt::black, Qt::white);
    window.btnDetailTitlePagesSecond->setEnabled(true);
    window.btnDetailTitlePagesSecond->show();
  }
}

// ---- Tab list ----------------------------------------------------------------------------------

void ZADIDivezidizAzerideAppController::enableListTabsTo(bool open) {
  // Hides the box and every row unless `open` is true and the header's set has tabs. Rows past the
  // count are hidden. Each row within the count gets its tab title, a shortcut and the highlight
  // colour when it is the selected one.
  MainWindow& window = *window_;
  // headerTabSet() is asked only when opening; nullopt then makes the count 0 and takes the hiding
  // path.
  const std::optional<TabSet> set = open ? headerTabSet() : std::nullopt;
  const int count = set ? set->tabCount : 0;
  if (!open || count == 0) {
    window.boxListTabsBox->hide();
    for (std::size_t i = 0; i < window.btnListTabs.size(); ++i) {
      window.btnListTabs[i]->setEnabled(false);
      window.btnListTabs[i]->hide();
      window.lblListTabs[i]->hide();
    }
    return;
  }
  const int language = languageManager();
  const bool shortcuts = showShortcuts();
  const QColor selectedColor = window.palette().color(QPalette::Highlight);
  const QColor plainColor = window.palette().color(QPalette::Window);
  for (int i = 0; i < static_cast<int>(window.btnListTabs.size()); ++i) {
    QPushButton* button = window.btnListTabs[static_cast<std::size_t>(i)];
    QLabel* label = window.lblListTabs[static_cast<std::size_t>(i)];
    if (i >= count) {
      button->setEnabled(false);
      button->hide();
      label->hide();
      continue;
    }
    device_data::KeyEquivalent key;
    const int kind = set->tabs[static_cast<std::size_t>(i)];
    // getTabText fills `key`. The shortcut below joins only the first key parsed from it with
    // Ctrl+Shift, and an empty key clears any shortcut.
    button->setText(toQString(device_data::getTabText(kind, shortcuts, language, &key)));
    // After the title: setting a button's title resets its shortcut.
    button->setShortcut(key.key.empty() ? QKeySequence()
                                        : QKeySequence(Qt::CTRL | Qt::SHIFT |
                                                       QKeySequence(toQString(key.key))[0].key()));
    button->setEnabled(true);
    button->show();
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, i == set->tabIndexSelected ? selectedColor : plainColor);
    label->setPalette(palette);
    label->show();
  }
  QRect box = window.boxListTabsBox->geometry();
  // The box is resized to fit the rows shown, for example three tabs give 3 * kListTabRowHeight.
  box.setHeight(count * window_frames::kListTabRowHeight);
  window.boxListTabsBox->setGeometry(box);
  window.boxListTabsBox->show();
  // raise() keeps the list above the page widgets it overlaps.
  window.boxListTabsBox->raise();
}

void ZADIDivezidizAzerideAppController::switchToTabKind(int kind) {
  // kTabBasic and kTabSpeedDial have their own pages; any other kind goes to the second settings
  // page.
  switch (kind) {
    case kTabBasic:
      setDeviceSettingsWithStatus(true);
      break;
    case kTabSpeedDial:
      setDeviceSettingsSpeedDialWithStatus(true);
      break;
    default:
      setDeviceSettingsSecondWithStatus(true);
      break;
  }
}

void ZADIDivezidizAzerideAppController::changeSelectionListTabs(int index) {
  // A click on a row always closes the list first. A new index within range switches the tab. Any
  // other click, such as choosing the current tab, only refreshes, which hides the closed list.
  setListTabsOpened(false);
  const int current = mode();
  if (current >= 7 && current <= 9) {
    // One snapshot, so the count, the selection and the kind all come from the same set.
    const TabSet set = tabSet();
    if (index >= 0 && index < set.tabCount && index != set.tabIndexSelected) {
      setTabIndexSelected(index);
      switchToTabKind(set.tabs[static_cast<std::size_t>(index)]);
      return;
    }
  } else if (current == 6) {
    UpdateViewController& restore = *restoreViewController();
    if (index >= 0 && index < restore.tabCount() && index != restore.tabIndexSelected()) {
      restore.setTabIndexSelected(index);
      // The restore page's own controls are refreshed after the window's, once the new index is
      // stored.
      setControls();
      restore.setControls();
      return;
    }
  }
  setControls();
}

void ZADIDivezidizAzerideAppController::moveToFirstPage() {
  // Acts only with two tabs and the second one selected. With three tabs the first label already
  // names the selected tab, so there is nothing to move to.
  if (!beginMainAction()) {
    return;
  }
  const int current = mode();
  if (current >= 7 && current <= 9) {
    const TabSet set = tabSet();
    if (set.tabCount == 2 && set.tabIndexSelected == 1) {
      setTabIndexSelected(0);
      switchToTabKind(set.tabs[0]);
    }
  } else if (current == 6) {
    UpdateViewController& restore = *restoreViewController();
    if (restore.tabCount() == 2 && restore.tabIndexSelected() == 1) {
      restore.setTabIndexSelected(0);
      setControls();
      restore.setControls();
    }
  }
}

void ZADIDivezidizAzerideAppController::moveToSecondPage() {
  // Checks onProcessing() directly instead of beginMainAction(). That call would close the list
  // first, and the three-tab toggle below would then always reopen it.
  if (onProcessing()) {
    return;
  }
  const int current = mode();
  if (current >= 7 && current <= 9) {
    const TabSet set = tabSet();
    // With two tabs it selects the second tab, even if already selected, and refreshes before
    // switching pages. With three tabs the second label opens the list, so the click toggles it.
    if (set.tabCount == 2) {
      setTabIndexSelected(1);
      setControls();
      switchToTabKind(set.tabs[1]);
    } else if (set.tabCount == 3) {
      setListTabsOpened(!listTabsOpened());
      setControls();
    }
  } else if (current == 6) {
    UpdateViewController& restore = *restoreViewController();
    if (restore.tabCount() == 2) {
      restore.setTabIndexSelected(1);
      setControls();
      restore.setControls();
    } else if (restore.tabCount() == 3) {
      setListTabsOpened(!listTabsOpened());
      setControls();
    }
  }
}

// ---- Keyboard navigation -----------------------------------------------------------------------

// The keys act as the page's own forward and backward buttons: a button that is disabled or not
// shown cannot be pressed from the keyboard either.
QPushButton* ZADIDivezidizAzerideAppController::navigationButton(bool forward) {
  // Mode 3 has no back button. Mode 5 uses the update page and mode 6 the restore page. Modes 7 to
  // 9 give no button for an excluded target, and there forward is the page's new-device button.
  switch (mode()) {
    case 3:
      return forward ? deviceSelectionViewController()->btnNext() : nullptr;
    case 4:
      return forward ? deviceRecognitionViewController()->btnNext()
                     : deviceRecognitionViewController()->btnBack();
    case 5:
    case 6: {
      auto* page = mode() == 5 ? updateViewController() : restoreViewController();
      return forward ? page->btnNext() : page->btnBack();
    }
    case 7:
    case 8:
    case 9:
      if (settingsExcluded()) {
        return nullptr;
      }
      return forward ? settingsPage(mode())->btnNewDevice() : settingsPage(mode())->btnBack();
    default:
      return nullptr;
  }
}

void ZADIDivezidizAzerideAppController::pressNavigationButton(bool forward) {
  // Runs beginMainAction first, so a key press closes an open tab list even when no button ends up
  // clicked. The button is clicked only when it is enabled and visible within the current page's
  // view, as a mouse would need.
  if (!beginMainAction()) {
    return;
  }
  DetailViewController* page = currentDetailViewController();
  QPushButton* button = navigationButton(forward);
  if (page != nullptr && button != nullptr && button->isEnabled() &&
      button->isVisibleTo(page->view())) {
    button->click();
  }
}

void ZADIDivezidizAzerideAppController::goNext() {
  pressNavigationButton(true);
}

void ZADIDivezidizAzerideAppController::goBack() {
  pressNavigationButton(false);
}

}  // namespace app
