// The precaution page: its texts, the password checks, what is kept of the password, and the
// hand-over to the application-update check.
#include "pages/precaution/precaution_view_controller.h"

#include "app/app_fixture.h"
#include "app/manager_update_check.h"
#include "device_data/text_cipher.h"
#include "net/http_fixture.h"
#include "text/catalog.h"
#include "text/precaution_texts.h"

#include <edition.h>

#include <QFile>

namespace app_test {
namespace {

using ui_text::PrecautionText;

// Language 0 is the reference English text. A language without its own text must hand back exactly
// that string, so an own text is told apart both by differing from it and by hasOwnPrecautionText.
TEST(PrecautionTexts, OwnTextsWhereGivenEnglishElsewhereAndNoMac) {
  // Texts with languages 1 to 10 of their own; the others have 1 to 9.
  const PrecautionText toFinnish[] = {PrecautionText::stringMakeSafe, PrecautionText::stringNote,
                                      PrecautionText::stringShowPrecaution,
                                      PrecautionText::stringMore,
                                      PrecautionText::stringAboutDeviceConversionPrecaution};
  // Each index below kPrecautionTextCount is cast to the enum, so every text is checked by number
  // rather than from a hand-kept list.
  for (int index = 0; index < ui_text::kPrecautionTextCount; ++index) {
    const auto which = static_cast<PrecautionText>(index);
    const bool finnish =
        std::find(std::begin(toFinnish), std::end(toFinnish), which) != std::end(toFinnish);
    // Only the English text is searched for Mac in both spellings; a language that falls back
    // returns the same string.
    const std::string_view english = ui_text::precautionText(which, 0);
    EXPECT_EQ(english.find("Mac"), std::string_view::npos) << index;
    EXPECT_EQ(english.find("MAC"), std::string_view::npos) << index;
    for (int language = 1; language < 13; ++language) {
      SCOPED_TRACE(std::to_string(index) + " in " + std::to_string(language));
      // Worked example: for stringNote, language 10 is own and 11 falls back. For a text outside
      // toFinnish, 10 and 11 both fall back. Languages 1 to 9 are own for every text.
      const bool own = language <= 9 || (language == 10 && finnish);
      EXPECT_EQ(ui_text::hasOwnPrecautionText(which, language), own);
      const std::string_view text = ui_text::precautionText(which, language);
      if (own) {
        // An own text must be non-empty and differ from English, so a copied English string does
        // not pass as a translation.
        EXPECT_NE(text, english);
        EXPECT_FALSE(text.empty());
      } else {
        EXPECT_EQ(text, english);
      }
    }
    EXPECT_EQ(ui_text::precautionText(which, 13), english);
  }
}

// Each test builds its page through showPage. page_ owns the page, so the controller's detail view
// points at a live page for the whole test.
class PrecautionPage : public ShellTest {
 protected:
  // A started controller with the page shown in its window.
  // Without `start` the controller is not started, so no page has run the update check yet.
  app::PrecautionViewController& showPage(const QString& serverBase = QString(),
                                          bool start = true) {
    // The server base is written into the services before the controller is made. The default
    // empty base is the case where closing the page goes on without asking a server.
    auto& controller =
        makeController([&](app::AppServices& services) { services.server.base = serverBase; });
    if (start) {
      controller.initializeObject();
    }
    // The page is tied to the controller before it is switched in. setControls runs last, so the
    // controls match the controller's busy flag and language at that moment.
    page_ = std::make_unique<app::PrecautionViewController>();
    page_->setAppController(&controller);
    controller.switchDetailViewWithViewController(page_.get());
    page_->setControls();
    return *page_;
  }
  // Clicks Yes or No first, then fills both fields. The No test fills them too, to show they are
  // then ignored.
  void answer(bool yes, const QString& password, const QString& confirmation) {
    (yes ? page_->yesInput() : page_->noInput())->click();
    page_->tfPassword()->setText(password);
    page_->tfPasswordConfirm()->setText(confirmation);
  }

  std::unique_ptr<app::PrecautionViewController> page_;
};

TEST_F(PrecautionPage, YesShowsThePasswordFieldsAndBusyDisablesEverything) {
  auto& page = showPage();
  EXPECT_FALSE(page.tfPassword()->isVisibleTo(page.view()));
  page.yesInput()->click();
  EXPECT_TRUE(page.needDeviceConversion());
  EXPECT_TRUE(page.tfPassword()->isVisibleTo(page.view()));
  EXPECT_TRUE(page.btnMore()->isEnabled());
  // setControls is called after the flag changes, so the checks see the controls in the busy
  // state.
  controller_->setOnProcessing(true);
  page.setControls();
  EXPECT_FALSE(page.btnOK()->isEnabled());
  EXPECT_FALSE(page.tfPassword()->isEnabled());
  EXPECT_FALSE(page.yesInput()->isEnabled());
  controller_->setOnProcessing(false);

  controller_->setLanguageManager(ui_text::kCzech);  // English where Czech has no text
  page.setControls();
  EXPECT_EQ(page.tfPrecaution()->text().toStdString(),
            ui_text::precautionText(PrecautionText::stringPrecaution, 0));
  // The about sheet opens and closes in place. Its note, in English here as well, starts with the
  // first numbered point.
  page.showAboutConvertDevice();
  EXPECT_TRUE(page.sheetAboutDeviceConversion()->isVisible());
  EXPECT_TRUE(page.tfAboutDeviceConversionNote()->text().startsWith(QStringLiteral("NOTE:\n1.")));
  page.closeAboutConvertDevice();
  EXPECT_FALSE(page.sheetAboutDeviceConversion()->isVisible());
}

// The page is not started, so the update check has not run, and no run may follow OK. An empty
// password is reported first even when the confirmation differs. Any mismatch, an empty
// confirmation included, gets the confirmation message.
TEST_F(PrecautionPage, RefusedPasswordsOpenTheirBoxAndStoreNothing) {
  auto& page = showPage(QString(), false);
  struct Case {
    const char* password;
    const char* confirmation;
    PrecautionText message;
  };
  for (const Case& c : {Case{"", "", PrecautionText::stringErrorMessageEmptyPassword},
                        Case{"", "y", PrecautionText::stringErrorMessageEmptyPassword},
                        Case{"x", "y", PrecautionText::stringErrorMessageConfirmPassword},
                        Case{"x", "", PrecautionText::stringErrorMessageConfirmPassword}}) {
    answer(true, QString::fromUtf8(c.password), QString::fromUtf8(c.confirmation));
    page.btnOK()->click();
    EXPECT_EQ(controller_->messageBoxText().toStdString(), ui_text::precautionText(c.message, 0));
    EXPECT_EQ(controller_->messageBoxStatus(), 2);
    controller_->closeMessageBox();
    EXPECT_TRUE(controller_->strUserPasswordEncrypted().isEmpty());
    EXPECT_FALSE(controller_->managerUpdateCheck().ran());
  }
}

TEST_F(PrecautionPage, ValidPasswordIsKeptEncipheredOnlyAndNeverArchived) {
  auto& page = showPage();
  const QString password = QStringLiteral("Secret-Pass 9");
  answer(true, password, password);
  // Unchecking this box is what turns hidePrecaution on after OK.
  page.btnShowPrecaution()->setChecked(false);
  page.btnOK()->click();

  // The expected text comes from the same cipher call, so the test does not depend on a fixed
  // ciphertext.
  std::string expected;
  device_data::TripleDesEncryptToBase64(password.toStdString(), expected);
  EXPECT_EQ(controller_->strUserPasswordEncrypted().toStdString(), expected);
  EXPECT_FALSE(controller_->haveAlternativeInputDevices());
  EXPECT_TRUE(controller_->hidePrecaution());
  EXPECT_TRUE(page.tfPassword()->text().isEmpty());
  EXPECT_TRUE(page.tfPasswordConfirm()->text().isEmpty());
  EXPECT_TRUE(controller_->messageBoxText().isEmpty());
  EXPECT_EQ(controller_->mode(), 3);  // no server: straight to selection

  // The delegate's terminate handler writes the configuration file. Its bytes must hold neither
  // the enciphered text nor the password in UTF-8.
  app::ZADIDivezidizAzerideAppDelegate(*controller_).applicationWillTerminate();
  QFile archive(app::ZADIDivezidizAzerideAppController::configurationFilePath());
  ASSERT_TRUE(archive.open(QIODevice::ReadOnly));
  const QByteArray stored = archive.readAll();
  EXPECT_FALSE(stored.contains(QByteArray::fromStdString(expected)));
  EXPECT_FALSE(stored.contains(password.toUtf8()));

  // The same answer again keeps the same enciphered text.
  answer(true, password, password);
  // Closing the page with the same answers gives the same enciphered text for the same password.
  page.closePrecaution();
  EXPECT_EQ(controller_->strUserPasswordEncrypted().toStdString(), expected);
}

TEST_F(PrecautionPage, NoRecordsOtherInputDevicesWhateverTheFieldsHold) {
  auto& page = showPage();
  answer(false, QStringLiteral("typed"), QStringLiteral("other"));
  page.closePrecaution();
  EXPECT_TRUE(controller_->haveAlternativeInputDevices());
  EXPECT_FALSE(controller_->hidePrecaution());
  EXPECT_TRUE(controller_->strUserPasswordEncrypted().isEmpty());
  EXPECT_TRUE(controller_->messageBoxText().isEmpty());
  EXPECT_EQ(controller_->mode(), 3);
}

// The update check runs once per run. The server route is counted to show that the second pass
// through the page asks nothing.
TEST_F(PrecautionPage, TheOnceARunCheckOpensTheUpdatePageThenSelection) {
  net_test::HttpFixture server;
  server.serve(QStringLiteral("Software"),
               net_test::HttpRoute::ok(QByteArray(edition::kSoftwareKey) + ":v1.5:m.deb\r\n"));
  auto& page = showPage(server.base(), false);
  // Starting on startup launches the check. It keeps the window busy and OK disabled until it
  // ends, and its answer moves the controller to mode 2.
  page.initializeObjectOnStartUp(true);
  EXPECT_TRUE(controller_->onProcessing());
  EXPECT_FALSE(page.btnOK()->isEnabled());
  ASSERT_TRUE(net_test::waitUntil([&] { return !controller_->managerUpdateCheck().running(); }));
  EXPECT_EQ(controller_->mode(), 2);
  EXPECT_FALSE(controller_->onProcessing());
  EXPECT_TRUE(page.btnOK()->isEnabled());

  // Closing the page later asks nothing more and goes to selection.
  controller_->switchDetailViewWithViewController(&page);
  page.closePrecaution();
  EXPECT_EQ(server.requestCount(QStringLiteral("Software")), 1);
  EXPECT_EQ(controller_->mode(), 3);
  EXPECT_FALSE(controller_->onProcessing());
}

}  // namespace
}  // namespace app_test
