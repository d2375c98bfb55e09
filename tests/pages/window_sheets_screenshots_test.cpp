// Screenshots of the About sheet and of the question before quitting with unsaved settings, for
// checking by eye that their texts stand whole in each language. Written only when
// ODM_SCREENSHOT_DIR names a folder: ODM_SCREENSHOT_DIR=/tmp/shots ./build/tests/pages_tests
// --gtest_filter='WindowSheetsScreenshots.*'
#include "pages/settings_fixture.h"
#include "screenshot_fixture.h"

#include <QMessageBox>

namespace app_test {
namespace {

class WindowSheetsScreenshots : public ScreenshotTest {};

TEST_F(WindowSheetsScreenshots, AboutAndTheQuestionBeforeQuitting) {
  const std::pair<int, const char*> languages[] = {{0, "en"}, {2, "de"},  {4, "ja"}, {8, "ru"},
                                                   {9, "zh"}, {10, "fi"}, {12, "pl"}};
  for (const auto& [language, tag] : languages) {
    auto& controller = startController();
    controller.setLanguageManager(language);
    controller.setControlsFont();
    controller.setDeviceTarget(0x4D10);
    controller.setRecognized(true);
    {
      std::lock_guard lock(controller.dataMutex());
      controller.data() = recognizedRecord(0x4D10, 3, 2);
    }
    controller.setDetailViewController(7);
    controller.window().show();
    controller.about();
    QCoreApplication::processEvents();
    auto* about = controller.window().findChild<QDialog*>(QStringLiteral("sheetAbout"));
    ASSERT_NE(about, nullptr);
    ASSERT_TRUE(about->grab().save(folder_ + QStringLiteral("/about-%1.png").arg(tag)));
    controller.aboutOK();

    auto& page = *controller.deviceSettingsViewController();
    page.fixedRow(app::basic_page::kIntercomVox).radio->cell(0)->click();
    controller.stopManager();
    QCoreApplication::processEvents();
    ASSERT_NE(controller.quitPrompt(), nullptr);
    ASSERT_TRUE(controller.quitPrompt()->grab().save(
        folder_ + QStringLiteral("/quit-prompt-%1.png").arg(tag)));
    controller.quitPrompt()->reject();
  }
}

}  // namespace
}  // namespace app_test
