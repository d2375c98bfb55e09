// The frame the settings pages share, on a page whose save job the test chooses: the worker's
// result reaching the main thread, the status in every language, the hand-over and the moves.
#include "pages/settings_fixture.h"

#include "text/recognition_texts.h"
#include "text/status_texts.h"

#include <stdexcept>

namespace app_test {
namespace {

// A settings page whose save runs the job the test gives. It is not one of the controller's
// pages: the window shows the update page meanwhile (mode 5), so the frame's texts are mode 5's.
class ProbePage : public app::SettingsFrame {
 public:
  // Code 3 not saved (and the end of a worker without a result), 4 not the recognized unit.
  ProbePage() : SettingsFrame(8, 5, {3, 4, 5}) {}

  std::function<int()> job;
  int jobsMade = 0;

  bool isSettingsChanged() const override {
    return dataCurrent().fmRadioRDS() != referenceData().fmRadioRDS();
  }
  QPushButton* btnNewDevice() const override { return nullptr; }
  QPushButton* btnBack() const override { return nullptr; }

 protected:
  Record makeDefaultData(const Record& current) const override {
    Record defaults = current;
    defaults.setFmRadioRDS(1);
    return defaults;
  }
  SaveJob makeSaveJob() override {
    ++jobsMade;
    return job;
  }
  std::string failureReason(int result, int language) const override {
    return "reason " + std::to_string(result) + " in " + std::to_string(language);
  }
};

class SettingsFrameTest : public SettingsPageTest {
 protected:
  void SetUp() override {
    SettingsPageTest::SetUp();
    auto& controller = onSettingsPage(5, 0x4D15, 0x4D15, recognizedRecord(0x4D15, 1, 2));
    page_.setAppController(&controller);
    page_.setPollInterval(kPollInterval);
    page_.initializeObject();
  }

  // Starts a save running `job` and waits for its result.
  void saveWith(std::function<int()> job) {
    page_.job = std::move(job);
    page_.save();
    EXPECT_TRUE(controller_->onProcessing());
    EXPECT_TRUE(finishSave(page_));
    EXPECT_FALSE(page_.workerRunning());
  }

  ProbePage page_;
};

TEST_F(SettingsFrameTest, AWorkerThatThrowsEndsTheSaveWithTheFailureCode) {
  page_.dataCurrent().setFmRadioRDS(1);
  saveWith([]() -> int { throw std::runtime_error("unit gone"); });
  EXPECT_EQ(page_.rcThreadSave(), 3);
  EXPECT_FALSE(controller_->onProcessing());
  EXPECT_EQ(statusText(), QStringLiteral("Failed to update firmware. reason 3 in 0"));
  EXPECT_TRUE(controller_->statusWithWarning());
  EXPECT_TRUE(page_.isSettingsChanged());  // kept for another try
  EXPECT_EQ(controller_->mode(), 5);

  saveWith([] { return -7; });  // a worker that publishes no result is a failure too
  EXPECT_EQ(page_.rcThreadSave(), 3);
}

TEST_F(SettingsFrameTest, TheStatusIsComposedInEveryLanguage) {
  saveWith([] { return 3; });
  for (int language = 0; language < 13; ++language) {
    controller_->setLanguageManager(language);
    EXPECT_EQ(controller_->getStrStatus(),
              QString::fromStdString(ui_text::joinSentences(
                  ui_text::vexa_status_failure_usb_in(5, 0x4D15, language).value_or(""),
                  "reason 3 in " + std::to_string(language), language)))
        << language;
  }
}

TEST_F(SettingsFrameTest, NotTheRecognizedUnitDropsTheEditsAndWarns) {
  page_.dataCurrent().setFmRadioRDS(1);
  saveWith([] { return 4; });
  EXPECT_FALSE(page_.isSettingsChanged());
  EXPECT_EQ(controller_->messageBoxStatus(), 3);
}

TEST_F(SettingsFrameTest, ASuccessUpdatesTheReferenceAndHandsOverWithThePendingPage) {
  page_.dataCurrent().setFmRadioRDS(1);
  page_.setModeToGo(6);
  std::atomic<bool> ranOnWorker{false};
  const auto mainThread = std::this_thread::get_id();
  saveWith([&] {
    ranOnWorker = std::this_thread::get_id() != mainThread;
    return 0;
  });
  EXPECT_TRUE(ranOnWorker);
  EXPECT_EQ(controller_->deviceRecognitionViewController()->recognitionsStarted(), 1);
  EXPECT_EQ(controller_->deviceRecognitionViewController()->callerMode(), 106);
}

TEST_F(SettingsFrameTest, MovingToAPendingPageAfterASaveReducesTheMode) {
  page_.dataCurrent().setFmRadioRDS(1);
  page_.setModeToGo(105);
  page_.moveToModeToGo();
  EXPECT_EQ(controller_->mode(), 5);
  EXPECT_EQ(page_.dataCurrent().fmRadioRDS(), 0);
}

TEST_F(SettingsFrameTest, DefaultAndCancelReplaceTheEditsAndThePromptFollowsThem) {
  EXPECT_FALSE(page_.checkNeedToSave());
  page_.changeToDefault();
  EXPECT_EQ(page_.dataCurrent().fmRadioRDS(), 1);
  EXPECT_TRUE(page_.checkNeedToSave());
  EXPECT_EQ(controller_->messageBoxStatus(), 5);
  EXPECT_EQ(controller_->messageBoxText(),
            QStringLiteral("Would you like to save DEVICE SETTING changes?"));
  controller_->closeMessageBox();
  page_.changeToOriginal();
  EXPECT_EQ(page_.dataCurrent().fmRadioRDS(), 0);
  EXPECT_EQ(page_.jobsMade, 0);
}

}  // namespace
}  // namespace app_test
