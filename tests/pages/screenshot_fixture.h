// A shell test whose shots of the window go to the folder ODM_SCREENSHOT_DIR names; skipped when
// it names none, so that the shots are taken only when someone will look at them.
#pragma once

#include "app/app_fixture.h"

#include <QDir>
#include <QPixmap>

namespace app_test {

class ScreenshotTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    folder_ = qEnvironmentVariable("ODM_SCREENSHOT_DIR");
    if (folder_.isEmpty()) {
      GTEST_SKIP() << "ODM_SCREENSHOT_DIR not set";
    }
    QDir().mkpath(folder_);
  }

  // Shows the window and writes its shot under `name`.
  void save(const QString& name) {
    controller_->window().show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(controller_->window().grab().save(folder_ + QLatin1Char('/') + name));
  }

  QString folder_;
};

}  // namespace app_test
