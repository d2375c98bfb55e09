// Text from a server, a file or a unit is shown as it is, never as markup: a name holding
// "<img src=...>" must not make the window render a local file. Every label of the window, and the
// tooltip that shows an elided text whole.
#include "update_page_fixture.h"

#include "app/main_window.h"
#include "pages/settings/device_settings_speed_dial_view_controller.h"
#include "sim/unit_words.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>

namespace app_test {
namespace {

// A markup that Qt's rich-text detection takes for rich text, naming a local file.
const QString kMarkup = QStringLiteral("<img src=/etc/passwd><b>x</b>");
// One that fits a speed-dial number (at most 20 bytes, or the backup is refused).
const QString kShortMarkup = QStringLiteral("<img src=/x><b>y</b>");

// Whether `label` shows its text as it is: a label left to detect rich text renders a text that
// looks like markup.
bool shownAsItIs(const QLabel* label) {
  return label->textFormat() == Qt::PlainText ||
         (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
}

// The text a tooltip shows for `tip`: a tooltip takes what looks like markup for rich text.
QString shownToolTip(const QString& tip) {
  if (!Qt::mightBeRichText(tip)) return tip;
  QTextDocument document;
  document.setHtml(tip);
  return document.toPlainText();
}

class OutsideText : public UpdatePage {};

// Every label of the window, its pages and their sheets (those built when first opened included)
// shows its text as it is, whatever the text will be.
TEST_F(OutsideText, EveryLabelOfTheWindowShowsItsTextAsItIs) {
  auto& controller = startController();
  controller.about();
  controller.aboutOK();
  controller.openLanguageManager();
  controller.deviceSettingsSpeedDialViewController()->lblSpeedDialEditNumber();
  int labels = 0;
  for (QWidget* widget : QApplication::allWidgets()) {
    const auto* label = qobject_cast<QLabel*>(widget);
    if (label == nullptr || widget->inherits("QTipLabel")) continue;  // Qt's own tooltip
    ++labels;
    EXPECT_EQ(label->textFormat(), Qt::PlainText)
        << label->objectName().toStdString() << " of "
        << (label->parentWidget() ? label->parentWidget()->metaObject()->className() : "none");
  }
  EXPECT_GT(labels, 100);
}

// A file name from the server's "Firmware" list in the latest-version field.
TEST_F(OutsideText, AFileNameFromTheServersListIsShownAsItIs) {
  net_test::HttpFixture server;
  adjustServices_ = [&server](app::AppServices& services) { services.server.base = server.base(); };
  server.serve(QStringLiteral("Firmware"),
               net_test::HttpRoute::ok("BELVORSK4:v2.1:" + kMarkup.toUtf8() + "\r\n"));
  auto& controller = recognized(0x3310, -1, 2, 1);
  app::UpdatePageServices services = countingServices();
  services.fetchList = {};  // from the server
  updatePage().setServices(services);
  controller.firmwareUpdate();
  auto& page = updatePage();
  ASSERT_TRUE(net_test::waitUntil([&] { return !page.timerRunning(); }));
  EXPECT_EQ(page.tfLatestVersion->text(), "Latest Version: v2.1 (" + kMarkup + ")");
  EXPECT_TRUE(shownAsItIs(page.tfLatestVersion));
}

// A value of the settings backup (a speed-dial number) on the restore page.
TEST_F(OutsideText, BackupValuesAreShownAsTheyAre) {
  auto& controller = recognized(0x4D10, -1, 4, 3);
  auto backup = backupOf(0x4D10, 4, 3);
  backup.setSpeedDialAt(0, kShortMarkup.toStdString());
  writeBackup(0x4D10, backup);
  controller.firmwareRestore();
  auto& page = restorePage();
  finishListRead(page);
  page.setRestorePossible(true);
  page.setTabSet({3, {1, 2, 3}, 1});  // the speed-dial tab
  page.setControls();
  EXPECT_EQ(page.tfRestoredData[0]->text(), kShortMarkup);
  EXPECT_TRUE(shownAsItIs(page.tfRestoredData[0]));
}

// The name a simulated unit tells recognition, in the recognized-device panel.
TEST_F(OutsideText, TheUnitsNameIsShownAsItIs) {
  rig_.addHidUnit(0x3310)
      .setVersion({2, 3, 0, 1})
      .setKey(0x1D, sim::nameKeyWords(kMarkup.toStdString()))
      .setKey(0x04, {0x1234, 0x0583, 0x0010, 0x0002});
  auto& controller = startController();
  controller.setDeviceTarget(0x3310);
  controller.setDeviceRecognitionWithStatus(true, nullptr, 0);
  controller.deviceRecognitionViewController()->btnNext()->click();
  ASSERT_TRUE(finishRecognition());
  ASSERT_TRUE(controller.recognized());
  const QLabel* product = controller.window().lblProduct;
  EXPECT_EQ(product->text(), kMarkup);
  EXPECT_TRUE(shownAsItIs(product));
}

// A status too long for the status line is elided; its tooltip shows the whole text as it is.
TEST_F(OutsideText, TheTooltipOfAnElidedTextShowsItAsItIs) {
  auto& controller = startController();
  QString status = QStringLiteral("Cannot open ") + kMarkup;
  while (!controller.window().tfStatus->fit().elided) {
    status += QStringLiteral(" and ") + kMarkup;
    controller.setStatus(status, true);
  }
  QWidget* line = controller.window().tfStatus;
  QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), line->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(line, &event);
  EXPECT_EQ(shownToolTip(QToolTip::text()), status);
  QToolTip::hideText();
}

}  // namespace
}  // namespace app_test
