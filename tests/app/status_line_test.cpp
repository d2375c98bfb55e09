/*
 * Tests the status line of ZADIDivezidizAzerideAppController through the window's tfStatus widget,
 * reading back its text and palette colours. setStatus shows a text and a warning flag.
 * Per-language texts are kept by setStrStatus and read by getStrStatus in the manager's current
 * language. updateStatusInManagerLanguage redraws the stored text after a language change. The
 * default and processing getters fill those texts from the status catalogs for the current mode
 * and USB status.
 */
#include "app_fixture.h"

#include "app/qt_text.h"

#include "text/status_texts.h"

namespace app_test {
namespace {

using app::ZADIDivezidizAzerideAppController;

class StatusLine : public ShellTest {
 protected:
  QColor background() const {
    return controller_->window().tfStatus->palette().color(QPalette::Window);
  }
  QColor foreground() const {
    return controller_->window().tfStatus->palette().color(QPalette::WindowText);
  }
  QString shown() const { return controller_->window().tfStatus->text(); }
};

// The warning flag alone picks the background: true gives statusBackground(true), here (255, 128,
// 0), and false gives white. The text stays black either way, and statusWithWarning reports the
// last flag passed.
TEST_F(StatusLine, WarningIsOrangeAndEverythingElseWhite) {
  auto& controller = startController();
  controller.setStatus(QStringLiteral("careful"), true);
  EXPECT_EQ(shown(), QStringLiteral("careful"));
  EXPECT_EQ(background(), ZADIDivezidizAzerideAppController::statusBackground(true));
  EXPECT_EQ(background(), QColor(255, 128, 0));
  EXPECT_EQ(foreground(), QColor(Qt::black));
  EXPECT_TRUE(controller.statusWithWarning());

  controller.setStatus(QStringLiteral("fine"), false);
  EXPECT_EQ(background(), QColor(Qt::white));
  EXPECT_EQ(foreground(), QColor(Qt::black));
  EXPECT_FALSE(controller.statusWithWarning());
}

// Both flags are run so that the colour is shown to survive the redraw. Each language index gets
// its own text ("status 0", "status 1", ...), and switching the manager to index 8 and calling
// updateStatusInManagerLanguage must show that index's entry, so kLanguageCount has to exceed 8.
TEST_F(StatusLine, LanguageChangeShowsTheSameStatusInTheNewLanguageAndColour) {
  auto& controller = startController();
  for (bool warning : {true, false}) {
    controller.setLanguageManager(0);
    for (int language = 0; language < ZADIDivezidizAzerideAppController::kLanguageCount;
         ++language) {
      controller.setStrStatus(QStringLiteral("status %1").arg(language), language);
    }
    controller.setStatus(controller.getStrStatus(), warning);
    EXPECT_EQ(shown(), QStringLiteral("status 0"));

    controller.setLanguageManager(8);
    controller.updateStatusInManagerLanguage();
    EXPECT_EQ(shown(), QStringLiteral("status 8"));
    EXPECT_EQ(background(), ZADIDivezidizAzerideAppController::statusBackground(warning));
  }
}

// getStatusDefault returns the text in the manager's language, here 4, yet also stores every
// language's text. The inner loop shows this by switching languages and comparing each stored
// entry with the catalog for mode 5 and the same USB status.
TEST_F(StatusLine, DefaultAndProcessingTextsFillEveryLanguageForTheModeAndUsbStatus) {
  auto& controller = startController();
  controller.setMode(5);
  for (int usbStatus : {0x4D10, 0x7FFF, 0x8000, 0xCD10}) {
    controller.setUsbStatus(usbStatus);
    controller.setLanguageManager(4);
    const QString japanese = controller.getStatusDefault();
    EXPECT_EQ(japanese, app::toQString(ui_text::vexa_status_default_usb_in(5, usbStatus, 4)));
    for (int language = 0; language < ZADIDivezidizAzerideAppController::kLanguageCount;
         ++language) {
      controller.setLanguageManager(language);
      EXPECT_EQ(controller.getStrStatus(),
                app::toQString(ui_text::vexa_status_default_usb_in(5, usbStatus, language)));
    }
  }
  controller.setLanguageManager(0);
  controller.setUsbStatus(0x8000);
  EXPECT_EQ(controller.getStatusDefault(),
            QStringLiteral("Ready for FIRMWARE UPDATE. Cannot make backup firmware"));
  // setStatusWithDefault shows the default text for USB status 0x7FFF, which differs from the
  // 0x8000 text above, on a non-warning white background.
  controller.setUsbStatus(0x7FFF);
  controller.setStatusWithDefault();
  EXPECT_EQ(shown(), QStringLiteral("Ready for FIRMWARE UPDATE"));
  EXPECT_EQ(background(), QColor(Qt::white));

  controller.setMode(4);
  EXPECT_EQ(controller.getStatusProcessing(), QStringLiteral("On recognizing device."));
  EXPECT_EQ(shown(), QStringLiteral("Ready for FIRMWARE UPDATE"));  // getting shows nothing
}

// Indexes 13 and -1 are outside the stored range and must not overwrite the entry read back for
// language 0.
TEST_F(StatusLine, TextsForOtherLanguageIndexesAreIgnored) {
  auto& controller = startController();
  controller.setStrStatus(QStringLiteral("kept"), 0);
  controller.setStrStatus(QStringLiteral("dropped"), 13);
  controller.setStrStatus(QStringLiteral("dropped"), -1);
  EXPECT_EQ(controller.getStrStatus(), QStringLiteral("kept"));
}

}  // namespace
}  // namespace app_test
