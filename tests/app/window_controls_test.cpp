/*
 * Tests drive the app controller through the main window's header labels, tab list, main buttons,
 * keyboard shortcuts and menus, then check the controller's mode and tab index along with the
 * window's texts, visibility, palettes and fonts. The WindowControls fixture builds on ShellTest.
 * Its recognizedOn marks a model as recognized, gives it a TabSet built from model, version and
 * the fm value, and opens a page. The other helpers read the header labels off the window. After
 * changing language, USB status or the busy flag, the tests call setControls or setControlsFont
 * before reading the window.
 */
#include "app_fixture.h"

#include "app/geometry.h"
#include "app/language_sheet.h"
#include "app/qt_text.h"
#include "pages/recognition/device_selection_view_controller.h"

#include "text/controller_texts.h"
#include "text/menu_texts.h"

#include <edition.h>

#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>

namespace app_test {
namespace {

using app::TabSet;

// Every helper reaches the window through controller_, so each test starts a controller before
// using them.
class WindowControls : public ShellTest {
 protected:
  // A started controller with a recognized unit of `model` whose tab set is built for `fm`, shown
  // on the page of `pageMode`.
  app::ZADIDivezidizAzerideAppController& recognizedOn(int model, int pageMode, int major = 1,
                                                       int minor = 0, int fm = 3) {
    // The steps below set the controller's target, recognition flag and USB status to the same
    // model, so the window sees one consistent unit.
    auto& controller = startController();
    controller.setDeviceTarget(model);
    controller.setRecognized(true);
    controller.setUsbStatus(model);
    {
      // Device data is written while dataMutex is held, which is the lock the controller exposes
      // for that data.
      std::lock_guard lock(controller.dataMutex());
      controller.data().setDeviceRecognized(model);
      controller.data().setDeviceVersionMajor(major);
      controller.data().setDeviceVersionMinor(minor);
      controller.data().setAudioChannelTimeout(5);
    }
    // The tab count depends on the model, version and fm value: per the first test's table, 0x3110
    // at 1.0 gives three tabs with fm 3 ("Basic|More...") and two tabs with fm 4 ("Basic|Speed
    // Dial").
    TabSet set;
    app::SetTabDataInTabCount(set, model, major, minor, fm);
    controller.setTabSet(set);
    controller.setDetailViewController(pageMode);
    // Checked here so that a page which refuses to open fails at setup, not in a later assertion.
    EXPECT_EQ(controller.mode(), pageMode);
    if (pageMode == 5) {
      finishListRead(*controller.updateViewController());  // the page is busy until then
    }
    return controller;
  }
  app::MainWindow& window() const { return controller_->window(); }
  // isHidden reads the label's own hidden flag, so the result holds even while the window itself
  // has not been shown.
  bool headerShown() const { return !window().lblDetailTitlePagesFirstForeground->isHidden(); }
  QString headerTexts() const {
    // Both labels are joined with '|' so one comparison covers both of them, e.g. "Basic|Speed
    // Dial".
    return window().lblDetailTitlePagesFirstForeground->text() + QLatin1Char('|') +
           window().lblDetailTitlePagesSecondForeground->text();
  }
  // Whether the header label has the shown page's look: full height on the page colour.
  bool looksSelected(const QLabel* label) const {
    return label->geometry().height() == app::window_frames::kHeaderSelectedHeight &&
           label->palette().color(QPalette::Window) == window().palette().color(QPalette::Window);
  }
  void showActive() {
    window().show();
    window().activateWindow();
    // Window shortcuts fire only in the active window, so the key tests wait, for up to 60 s, for
    // activation first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window(), 60'000));
  }
};

// Each row opens page 7 for one model, version and fm value, and states whether the header appears
// and what its two labels read.
TEST_F(WindowControls, HeaderShowsTheTabsOfTheRecognizedModel) {
  const struct {
    int model;
    int major;
    int minor;
    int fm;
    bool shown;
    // Written as "first|second"; left empty where the header is hidden.
    const char* texts;
  } cases[] = {
      {0x3110, 1, 0, 3, true, "Basic|More..."},    {0x3110, 1, 0, 4, true, "Basic|Speed Dial"},
      {0x4D10, 4, 3, 3, true, "Basic|Speed Dial"}, {0x4D10, 4, 2, 3, false, ""},
      {0x3142, 1, 0, 3, true, "Basic|FM Radio"},   {0x9999, 1, 0, 3, false, ""},
  };
  // recognizedOn is called again for each row, so every row sets up its unit and tab set afresh.
  for (const auto& c : cases) {
    auto& controller = recognizedOn(c.model, 7, c.major, c.minor, c.fm);
    // std::hex makes a failure message print the model in hex, as the table writes it.
    EXPECT_EQ(headerShown(), c.shown) << std::hex << c.model;
    if (c.shown) {
      EXPECT_EQ(headerTexts(), QString::fromUtf8(c.texts)) << std::hex << c.model;
      // The first tab is the shown one, so only the second label's button is left visible to
      // click.
      EXPECT_TRUE(looksSelected(window().lblDetailTitlePagesFirstForeground));
      EXPECT_FALSE(looksSelected(window().lblDetailTitlePagesSecondForeground));
      EXPECT_TRUE(window().btnDetailTitlePagesSecond->isVisibleTo(&window()));
      EXPECT_FALSE(window().btnDetailTitlePagesFirst->isVisibleTo(&window()));
    }
    // Language 2 is applied to every row, but only the 0x3110, fm 3 row has its translated header
    // checked, which translates "More..." and keeps "Basic".
    controller.setLanguageManager(2);
    controller.setControls();
    if (c.shown && c.fm == 3 && c.model == 0x3110) {
      EXPECT_EQ(headerTexts(), QStringLiteral("Basic|Mehr..."));
    }
  }
}

// Two tabs: the second label opens the second page and takes the shown look; the first label
// leads back.
TEST_F(WindowControls, HeaderLabelsSwitchBetweenTwoTabs) {
  // fm 4 gives two tabs, so the second label switches the page straight away rather than opening a
  // list.
  auto& controller = recognizedOn(0x3110, 7, 1, 0, 4);
  window().btnDetailTitlePagesSecond->click();
  EXPECT_EQ(controller.mode(), 9);
  EXPECT_EQ(controller.tabIndexSelected(), 1);
  EXPECT_EQ(headerTexts(), QStringLiteral("Basic|Speed Dial"));
  EXPECT_FALSE(looksSelected(window().lblDetailTitlePagesFirstForeground));
  // A label that is not selected draws white text; once selected again, its text turns black.
  EXPECT_EQ(window().lblDetailTitlePagesFirstForeground->palette().color(QPalette::WindowText),
            QColor(Qt::white));
  EXPECT_TRUE(looksSelected(window().lblDetailTitlePagesSecondForeground));
  EXPECT_TRUE(window().btnDetailTitlePagesFirst->isVisibleTo(&window()));
  EXPECT_FALSE(window().btnDetailTitlePagesSecond->isVisibleTo(&window()));

  window().btnDetailTitlePagesFirst->click();
  EXPECT_EQ(controller.mode(), 7);
  EXPECT_EQ(controller.tabIndexSelected(), 0);
  EXPECT_TRUE(looksSelected(window().lblDetailTitlePagesFirstForeground));
  EXPECT_EQ(window().lblDetailTitlePagesFirstForeground->palette().color(QPalette::WindowText),
            QColor(Qt::black));
}

// Three tabs: the second label opens and closes the list; a row switches the page; a click on the
// window closes the list.
TEST_F(WindowControls, TabListOfThreeTabs) {
  // The default fm 3 gives three tabs, so moveToSecondPage toggles the tab list instead of
  // switching the page.
  auto& controller = recognizedOn(0x3110, 7);
  QWidget* list = window().boxListTabsBox;
  controller.moveToSecondPage();
  EXPECT_TRUE(controller.listTabsOpened());
  EXPECT_TRUE(list->isVisibleTo(&window()));
  QStringList rows;
  // The rows come in tab order, one button per tab.
  for (auto* button : window().btnListTabs) {
    rows << button->text();
  }
  EXPECT_EQ(rows, (QStringList{"Basic", "Speed Dial", "FM Radio"}));
  // Row 0 is the shown tab, and it is marked with the window palette's Highlight colour.
  EXPECT_EQ(window().lblListTabs[0]->palette().color(QPalette::Window),
            window().palette().color(QPalette::Highlight));
  EXPECT_EQ(window().btnListTabs[2]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F")));
  controller.moveToSecondPage();
  EXPECT_FALSE(controller.listTabsOpened());
  EXPECT_FALSE(list->isVisibleTo(&window()));

  controller.moveToSecondPage();
  // A left-button press on the view at (400, 20) stands in for a click elsewhere in the window.
  QMouseEvent click(QEvent::MouseButtonPress, QPointF(400, 20), QPointF(400, 20), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window().view, &click);
  EXPECT_FALSE(controller.listTabsOpened());
  EXPECT_FALSE(list->isVisibleTo(&window()));

  controller.moveToSecondPage();
  // Picking row 2 switches to mode 8. The header's first label then names the chosen tab, and the
  // second label goes back to "More...".
  window().btnListTabs[2]->click();
  EXPECT_EQ(controller.mode(), 8);
  EXPECT_EQ(controller.tabIndexSelected(), 2);
  EXPECT_FALSE(list->isVisibleTo(&window()));
  EXPECT_EQ(headerTexts(), QStringLiteral("FM Radio|More..."));

  // The shown tab's row only closes the list.
  controller.moveToSecondPage();
  window().btnListTabs[2]->click();
  EXPECT_EQ(controller.mode(), 8);
  EXPECT_FALSE(list->isVisibleTo(&window()));
}

TEST_F(WindowControls, ButtonsFollowTheModeTheUnitAndTheBusyFlag) {
  // Mode 5 is the update page; recognizedOn has already finished its list read.
  auto& controller = recognizedOn(0x3110, 5);
  EXPECT_TRUE(window().btnDeviceSettings->isEnabled());
  // A USB status that no longer matches the recognized model disables Device Settings but leaves
  // Firmware Restore usable.
  controller.setUsbStatus(0x8005);
  controller.setControls();
  EXPECT_FALSE(window().btnDeviceSettings->isEnabled());
  EXPECT_TRUE(window().btnFirmwareRestore->isEnabled());

  // The status is restored first so that settings can open and the list can be opened before the
  // busy flag is set.
  controller.setUsbStatus(0x3110);
  controller.deviceSettings();
  controller.moveToSecondPage();
  controller.setOnProcessing(true);
  controller.setControls();
  // While processing, all five of these buttons are disabled.
  for (QWidget* button :
       {static_cast<QWidget*>(window().btnDeviceSelection),
        static_cast<QWidget*>(window().btnDeviceSettings), static_cast<QWidget*>(window().btnAbout),
        static_cast<QWidget*>(window().btnClose),
        static_cast<QWidget*>(window().btnLanguageManager)}) {
    EXPECT_FALSE(button->isEnabled());
  }
  // The settings button stays checked, so the current page is still marked while everything is
  // disabled.
  EXPECT_TRUE(window().btnDeviceSettings->isChecked());
  EXPECT_FALSE(window().boxListTabsBox->isVisibleTo(&window()));
  EXPECT_TRUE(controller.listTabsOpened());  // reopened once the worker is done
  // Both calls leave state unchanged while busy: the list flag stays set and shortcuts stay off.
  controller.moveToSecondPage();
  controller.changeShortcuts();
  EXPECT_TRUE(controller.listTabsOpened());
  EXPECT_FALSE(controller.showShortcuts());
}

TEST_F(WindowControls, ShortcutLabelsReplaceTheTitlesAndGoBack) {
  auto& controller = recognizedOn(0x3110, 7, 1, 0, 4);
  // Language 1 is set so that the restored titles can later be compared with the translated
  // originals.
  controller.setLanguageManager(1);
  controller.setControls();
  const auto buttons = window().mainButtons();
  QStringList french;
  for (auto* button : buttons) {
    french << button->text();
  }
  // The first main button's title must match the shared text table's entry for mode 3 in language
  // 1.
  EXPECT_EQ(french[0], QString::fromUtf8(ui_text::vexa_string_mode_in(3, 1).data()));
  const QString menuBefore = window().menuItemKeyboradShortcuts->text();

  // The first toggle swaps every title for its key label: the five main buttons, both header
  // labels and the close label.
  controller.changeShortcuts();
  QStringList labels;
  for (auto* button : buttons) {
    labels << button->text();
  }
  EXPECT_EQ(labels, (QStringList{"[C]-S", "[C]-R", "[C]-U", "[C]-E", "[C]-T"}));
  EXPECT_EQ(headerTexts(), QStringLiteral("[C]-1|[C]-2"));
  for (auto* label : window().shortcutLabels()) {
    EXPECT_TRUE(label->isVisibleTo(&window()));
  }
  EXPECT_EQ(window().lblShortcutsClose->text(), QStringLiteral("[C]-Q"));
  // The menu item switches to its "shortcuts shown" text, read from the same table with the flag
  // set to true.
  EXPECT_EQ(window().menuItemKeyboradShortcuts->text(),
            QString::fromStdString(ui_text::stringMenuItemKeyboradShortcuts(1, true)));
  EXPECT_NE(window().menuItemKeyboradShortcuts->text(), menuBefore);

  // The second toggle brings back each title, the translated header and the original menu text.
  controller.changeShortcuts();
  QStringList back;
  for (auto* button : buttons) {
    back << button->text();
  }
  EXPECT_EQ(back, french);
  EXPECT_EQ(headerTexts(), QStringLiteral("Basique|Appel Rapide"));
  EXPECT_FALSE(window().lblShortcutsKeys->isVisibleTo(&window()));
  EXPECT_EQ(window().menuItemKeyboradShortcuts->text(), menuBefore);
}

// The keys of the window's controls act as the controls do.
TEST_F(WindowControls, KeysTriggerTheirActions) {
  // fm 4 is used so that Ctrl+1 and Ctrl+2 switch between two pages directly.
  auto& controller = recognizedOn(0x3110, 7, 1, 0, 4);
  showActive();
  QTest::keyClick(&window(), Qt::Key_2, Qt::ControlModifier);
  EXPECT_EQ(controller.mode(), 9);
  QTest::keyClick(&window(), Qt::Key_1, Qt::ControlModifier);
  EXPECT_EQ(controller.mode(), 7);
  QTest::keyClick(&window(), Qt::Key_U, Qt::ControlModifier);
  EXPECT_EQ(controller.mode(), 5);
  // The update page is busy until its list read ends, so Back is only sent after this.
  finishListRead(*controller.updateViewController());
  QTest::keyClick(&window(), Qt::Key_Left, Qt::ControlModifier);  // the update page's Back
  EXPECT_EQ(controller.mode(), 4);
  QTest::keyClick(&window(), Qt::Key_K, Qt::ControlModifier);
  EXPECT_TRUE(controller.showShortcuts());
  QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(controller.mode(), 3);
  // Recognition is disabled on the selection page, and so is its key.
  QTest::keyClick(&window(), Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(controller.mode(), 3);
  QTest::keyClick(&window(), Qt::Key_Q, Qt::ControlModifier);
  // Quitting is counted in the fixture's log, so the test process keeps running.
  EXPECT_EQ(log_.quits, 1);
}

// Forward and back keys press the page's own buttons, and only when they can be pressed.
TEST_F(WindowControls, NextAndBackActAsThePageButtons) {
  // A freshly started controller is on the selection page, mode 3.
  auto& controller = startController();
  auto* selection = controller.deviceSelectionViewController();
  selection->btnNext()->setEnabled(false);
  controller.goNext();  // a disabled Next cannot be pressed from the keyboard either
  EXPECT_EQ(controller.mode(), 3);
  selection->btnNext()->setEnabled(true);
  controller.goNext();
  EXPECT_EQ(controller.mode(), 4);
  // Next takes the target the selection page currently has selected.
  EXPECT_EQ(controller.deviceTarget(), selection->deviceTargetSelected());
  controller.goBack();
  EXPECT_EQ(controller.mode(), 3);
  controller.goBack();  // the selection page has no way back
  EXPECT_EQ(controller.mode(), 3);

  // A second controller setup in the same test, this time on page 7; Back from there leads to the
  // update page, mode 5.
  auto& settings = recognizedOn(0x3110, 7);
  settings.goBack();
  EXPECT_EQ(settings.mode(), 5);
  finishListRead(*settings.updateViewController());
  // Opening settings before Next is what makes Next lead to mode 3 here.
  settings.deviceSettings();
  settings.goNext();
  EXPECT_EQ(settings.mode(), 3);
}

TEST_F(WindowControls, MenusFontsAndTheLanguageBadge) {
  auto& controller = startController();
  QStringList titles;
  for (QAction* menu : window().menuBar()->actions()) {
    titles << menu->text();
  }
  EXPECT_EQ(titles, (QStringList{QString::fromUtf8(edition::kTitle), QStringLiteral("Help")}));
  QStringList items;
  // Separators have empty text, so they are left out of the list being compared.
  for (QAction* item : window().menuApplication->actions()) {
    if (!item->isSeparator()) {
      items << item->text();
    }
  }
  const QString title = QString::fromUtf8(edition::kTitle);
  EXPECT_EQ(items, (QStringList{"About " + title, "Manager Software Language", "Hide " + title,
                                "Quit " + title}));
  EXPECT_FALSE(window().menuItemOnlineHelp->isVisible());
  EXPECT_FALSE(window().menuItemShowPrecaution->isVisible());
  EXPECT_TRUE(window().menuItemDiagnosticLog->isVisible());

  // The badge is rendered at 36×20 so that its pixels can be compared after the language changes.
  const QImage englishBadge = window().btnLanguageManager->icon().pixmap(36, 20).toImage();
  EXPECT_FALSE(englishBadge.isNull());
  controller.setLanguageManager(1);
  controller.setControlsFont();
  controller.setControls();
  EXPECT_NE(window().btnLanguageManager->icon().pixmap(36, 20).toImage(), englishBadge);
  // The language is shown only by the icon, so the button text stays empty.
  EXPECT_TRUE(window().btnLanguageManager->text().isEmpty());
  EXPECT_EQ(window().menuHelp->title(), QString::fromStdString(ui_text::stringMenuHelp(1)));
  EXPECT_EQ(window().btnClose->toolTip(), QString::fromStdString(ui_text::stringMenuItemQuit(1)));
  // Fonts are checked relative to the application font. Language 1 makes recognition 1 point
  // smaller and restore 2 points smaller; language 2 instead makes restore and settings 1 point
  // smaller.
  const double size = QApplication::font().pointSizeF();
  EXPECT_EQ(window().btnDeviceSelection->font().pointSizeF(), size);
  EXPECT_EQ(window().btnDeviceRecognition->font().pointSizeF(), size - 1);
  EXPECT_EQ(window().btnFirmwareRestore->font().pointSizeF(), size - 2);
  EXPECT_EQ(window().btnDeviceSettings->font().pointSizeF(), size);
  controller.setLanguageManager(2);
  controller.setControlsFont();
  EXPECT_EQ(window().btnDeviceRecognition->font().pointSizeF(), size);
  EXPECT_EQ(window().btnFirmwareRestore->font().pointSizeF(), size - 1);
  EXPECT_EQ(window().btnDeviceSettings->font().pointSizeF(), size - 1);

  window().menuItemManagerLanguage->trigger();
  EXPECT_TRUE(controller.sheetLanguageManager().isVisible());
  controller.sheetLanguageManager().hide();
  // Quit counts once while idle. With processing set, neither Quit nor About adds to the count.
  window().menuItemQuit->trigger();
  EXPECT_EQ(log_.quits, 1);
  controller.setOnProcessing(true);
  window().menuItemQuit->trigger();
  window().menuItemAbout->trigger();
  EXPECT_EQ(log_.quits, 1);
}

// A highlighted button keeps a readable title while disabled, and a disabled button is drawn
// faded.
TEST_F(WindowControls, DisabledMainButtonsLookDisabledAndTheHighlightStaysReadable) {
  // On mode 5, Firmware Update is the highlighted button and Device Selection is an ordinary one.
  auto& controller = recognizedOn(0x3110, 5);
  auto* on = window().btnFirmwareUpdate;
  auto* off = window().btnDeviceSelection;
  // Pixel (2, 2) lies in the button's background: black when highlighted, white when not.
  const QColor onEnabled = on->grab().toImage().pixelColor(2, 2);
  const QColor offEnabled = off->grab().toImage().pixelColor(2, 2);
  EXPECT_EQ(onEnabled, QColor(Qt::black));
  EXPECT_EQ(offEnabled, QColor(Qt::white));
  controller.setOnProcessing(true);
  controller.setControls();
  const QImage onDisabled = on->grab().toImage();
  const QColor background = onDisabled.pixelColor(2, 2);
  // Both bounds together show that the disabled highlight is faded, not removed.
  EXPECT_GT(background.lightness(), 60);   // no longer the enabled black
  EXPECT_LT(background.lightness(), 200);  // but still not the plain white
  // The title (white) still stands out from the faded background.
  bool titleSeen = false;
  // The scan runs along the middle row, where the title is drawn, looking for a pixel more than 60
  // lighter than the background.
  for (int x = 0; x < onDisabled.width(); ++x) {
    titleSeen |=
        onDisabled.pixelColor(x, onDisabled.height() / 2).lightness() > background.lightness() + 60;
  }
  EXPECT_TRUE(titleSeen);
}

}  // namespace
}  // namespace app_test
