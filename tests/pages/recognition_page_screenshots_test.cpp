// Screenshots of the recognition page after a recognition over a simulated unit, for checking by
// eye that the status and the controls fit in each language. Written only when ODM_SCREENSHOT_DIR
// names a folder: ODM_SCREENSHOT_DIR=/tmp/shots ./build/tests/pages_tests
// --gtest_filter='*RecognitionPageScreenshots*'
#include "screenshot_fixture.h"

#include "pages/recognition/device_recognition_view_controller.h"
#include "pages/update/update_view_controller.h"
#include "sim/unit_words.h"

namespace app_test {
namespace {

using RecognitionPageScreenshots = ScreenshotTest;

// Per language: the page before Next, the page after a recognition that found no unit (it stays,
// with the failure status), and the window after a recognition that found one (handed over to the
// update page with the success status).
TEST_F(RecognitionPageScreenshots, BeforeAndAfterARecognition) {
  const struct {
    int language;
    const char* tag;
  } languages[] = {{0, "en"}, {1, "fr"}, {2, "de"}, {4, "ja"}, {8, "ru"}};
  // No unit first, then the same languages with one attached.
  for (bool unitAttached : {false, true}) {
    if (unitAttached) {
      rig_.addHidUnit(0x3310)
          .setVersion({2, 3, 0, 1})
          .setAddress({0x00, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F})
          .setKey(0x1D, sim::nameKeyWords("Rider"))
          .setKey(0x04, {0x1234, 0x0583, 0x0010, 0x0002});
    }
    for (const auto& l : languages) {
      SCOPED_TRACE(l.tag);
      auto& controller = startController();
      controller.setLanguageManager(l.language);
      controller.setDeviceTarget(0x3310);
      controller.setDeviceRecognitionWithStatus(true, nullptr, 0);
      auto& page = *controller.deviceRecognitionViewController();
      if (!unitAttached) save(QStringLiteral("recognition-ready-%1.png").arg(QLatin1String(l.tag)));
      page.btnNext()->click();
      ASSERT_TRUE(finishRecognition());
      ASSERT_EQ(page.resultThreadRecognize(), unitAttached ? 2 : 3);
      // The update page that takes the unit over reads its list first; the shot shows its end.
      if (unitAttached) finishListRead(*controller.updateViewController());
      save(QStringLiteral("recognition-%1-%2.png")
               .arg(QLatin1String(unitAttached ? "found" : "none"), QLatin1String(l.tag)));
    }
  }
}

}  // namespace
}  // namespace app_test
