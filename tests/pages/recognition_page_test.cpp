// The device-selection and recognition pages in the real window over simulated units.
#include "app/app_fixture.h"

#include "device_link/operation_deadline.h"
#include "pages/recognition/device_recognition_view_controller.h"
#include "pages/recognition/device_selection_view_controller.h"
#include "pages/recognition/recognition_worker.h"
#include "sim/unit_words.h"

#include <QCoreApplication>
#include <QTimer>

#include <functional>
#include <future>

namespace app_test {
namespace {

using app::DeviceRecognitionViewController;

// The address the rider data gives a unit, reused for the CSR units so they report the same
// address as HID units filled with rider data.
constexpr std::array<std::uint8_t, 6> kAddress = sim::kRiderAddress;

// Adds a HID unit with the rider data and returns it, so a test can still make it silent or busy.
// The product id defaults to 0x3310.
sim::HidUnit& belvorskFour(sim::DeviceRig& rig, std::uint16_t productId = 0x3310) {
  return sim::withRiderData(rig.addHidUnit(productId));
}

class RecognitionPage : public ShellTest {
 protected:
  // Read through the controller on each call, so it follows the controller that startController
  // built last.
  DeviceRecognitionViewController& page() {
    return *controller_->deviceRecognitionViewController();
  }

  // A started controller on the recognition page of `model`, recognizing for `callerMode`.
  app::ZADIDivezidizAzerideAppController& recognizeFor(int model, int callerMode) {
    auto& controller = startController();
    controller.setDeviceTarget(model);
    controller.setDeviceRecognitionWithStatus(true, nullptr, callerMode);
    // With caller mode 0 the user starts the recognition with Next. For other caller modes
    // setDeviceRecognitionWithStatus starts it, and the tests below finish such recognitions
    // without a click.
    if (callerMode == 0) page().btnNext()->click();
    return controller;
  }
};

// On a first start 0x3320 is selected and every model button is hidden. Home opens the recognition
// page, mode 4, which stays idle until Next.
TEST_F(RecognitionPage, FirstStartSelectsTheDefaultModelAndHomeOpensRecognition) {
  auto& controller = startController();
  auto* selection = controller.deviceSelectionViewController();
  EXPECT_EQ(selection->deviceTargetSelected(), 0x3320);
  for (int i = 0; i < app::DeviceSelectionViewController::kModelButtonCount; ++i) {
    EXPECT_TRUE(selection->modelButton(i)->isHidden()) << i;
  }
  ASSERT_FALSE(selection->btnHome()->isHidden());
  selection->btnHome()->click();
  EXPECT_EQ(controller.mode(), 4);
  EXPECT_EQ(controller.deviceTarget(), 0x3320);
  EXPECT_EQ(page().callerMode(), 0);
  EXPECT_EQ(page().recognitionsStarted(), 0);  // the user starts it with Next
  EXPECT_FALSE(controller.onProcessing());
}

// A saved 0x4010 comes back as 0x4D10, both on the selection page and as the controller's target.
TEST_F(RecognitionPage, ASavedRetiredModelIsShownAndUsedAsItsSuccessor) {
  auto archive = controllerArchive();
  archive.encodeInt("keyDeviceTarget", 0x4010);
  writeArchive(archive);
  auto& controller = startController();
  auto* selection = controller.deviceSelectionViewController();
  EXPECT_EQ(selection->deviceTargetSelected(), 0x4D10);
  EXPECT_EQ(controller.deviceTarget(), 0x4D10);

  // Button 4 selects 0x4D15. A null button falls back to the saved 0x4D10 instead of clearing the
  // selection.
  selection->targetDeviceSelected(selection->modelButton(4));
  EXPECT_EQ(selection->deviceTargetSelected(), 0x4D15);
  selection->targetDeviceSelected(nullptr);
  EXPECT_EQ(selection->deviceTargetSelected(), 0x4D10);
  EXPECT_EQ(selection->modelButton(16)->text(), QStringLiteral("Bluetooth Audio Pack"));
  // The shortcut labels are checked after setShortcuts rebuilds the texts with the flag on.
  controller.setShowShortcuts(true);
  selection->setShortcuts();
  EXPECT_EQ(selection->btnNext()->text(), QStringLiteral("[C]-▶"));
  EXPECT_EQ(selection->modelButton(17)->text(), QStringLiteral("[S][O]-B"));
}

TEST_F(RecognitionPage, ControlsFollowTheBusyFlagAndTheShortcutDisplay) {
  auto& controller = startController();
  controller.setDeviceTarget(0x4D10);
  controller.setDeviceRecognitionWithStatus(true, nullptr, 0);
  EXPECT_TRUE(page().btnNext()->isEnabled());
  EXPECT_TRUE(page().piProcessing()->isHidden());
  EXPECT_TRUE(page().btnOrvaProduct()->isHidden());
  EXPECT_FALSE(page().btnOEMProduct()->isEnabled());
  // The steps wrap to the view; a break inside a step only continues it.
  EXPECT_EQ(page().tvInstruction()->toPlainText(),
            QStringLiteral("1. Power off your product and connect it to your computer using the "
                           "supplied USB cable.\n2. Press the [NEXT >] button."));
  EXPECT_EQ(
      DeviceRecognitionViewController::autoLinkURLs(QStringLiteral("See <www.example.com/x>.")),
      QStringLiteral("See &lt;<a href=\"http://www.example.com/x\">www.example.com/x</a>&gt;."));
  controller.setOnProcessing(true);
  page().setControls();
  EXPECT_FALSE(page().btnNext()->isEnabled());
  EXPECT_FALSE(page().btnBack()->isEnabled());
  EXPECT_FALSE(page().piProcessing()->isHidden());
  EXPECT_EQ(page().piProcessing()->maximum(), 0);  // running
  controller.setOnProcessing(false);
  // Across all 13 languages the shortcut labels of Next and Back stay the same.
  for (int language = 0; language < 13; ++language) {
    controller.setLanguageManager(language);
    controller.setShowShortcuts(true);
    page().setShortcuts();
    EXPECT_EQ(page().btnNext()->text(), QStringLiteral("[C]-▶")) << language;
    EXPECT_EQ(page().btnBack()->text(), QStringLiteral("[C]-◀")) << language;
  }
}

TEST_F(RecognitionPage, ARecognizedUnitIsCommittedAndHandedToTheCallersPage) {
  const struct {
    int callerMode;
    int mode;
    const char* status;
  } cases[] = {
      {0, 5, "Device recognized successfully. Ready for FIRMWARE UPDATE"},
      {5, 5, "Firmware updated successfully"},
      {6, 6, "Firmware restored successfully"},
      {7, 7, "Device setting saved successfully"},
      {107, 7, "Ready for DEVICE SETTING"},
  };
  // Each caller mode picks the page the unit is handed to and its status. Caller mode 107 lands on
  // mode 7 with a ready status, not a saved one.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.callerMode);
    belvorskFour(rig_);
    auto& controller = recognizeFor(0x3310, c.callerMode);
    // The window is busy from the start until finishRecognition returns, while the worker runs.
    EXPECT_TRUE(controller.onProcessing());
    ASSERT_TRUE(finishRecognition());
    EXPECT_EQ(page().resultThreadRecognize(), 2);
    EXPECT_FALSE(page().workerRunning());
    // Once the worker has ended, no HID handle stays open.
    EXPECT_EQ(rig_.hid.openHandleCount(), 0u);
    EXPECT_EQ(controller.mode(), c.mode);
    EXPECT_EQ(controller.window().tfStatus->text(), QString::fromUtf8(c.status));
    EXPECT_FALSE(controller.statusWithWarning());
    EXPECT_TRUE(controller.recognized());
    EXPECT_EQ(controller.usbStatus(), 0x3310);
    // The target and the USB status both follow the attached unit's product.
    EXPECT_EQ(controller.deviceTarget(), 0x3310);
    EXPECT_EQ(controller.tabSet().tabCount, 3);
    EXPECT_EQ(controller.tabSet().tabs, (std::array<int, 3>{1, 2, 3}));
    std::lock_guard lock(controller.dataMutex());
    const auto& data = controller.data();
    EXPECT_EQ(data.deviceRecognized(), 0x3310);
    // Worked example: the address 00 1B 2C 3D 4E 5F reads as 001B2C[3D4E5F], with the last three
    // bytes in brackets.
    EXPECT_EQ(data.bdAddress(), "001B2C[3D4E5F]");
    EXPECT_EQ(data.basicSettingTOVASK(0), 0x1234);
    EXPECT_EQ(data.fmRadioCurrentFrequency(), 9870);
    EXPECT_EQ(data.speedDialAt(0), "0123");
  }
}

// A system that refuses a new thread: the recognition ends failed, with its status, and the
// window is free again.
TEST_F(RecognitionPage, ARecognitionThatCannotStartEndsFailed) {
  // refuseThreads is set before the controller is made, so the services refuse the worker's thread
  // and the recognition fails at its start.
  adjustServices_ = refuseThreads;
  rig_.addHidUnit(0x3310).setVersion({2, 3, 0, 1});
  auto& controller = recognizeFor(0x3310, 0);
  ASSERT_TRUE(finishRecognition());
  EXPECT_FALSE(controller.onProcessing());
  EXPECT_FALSE(controller.recognized());
  // The window stays on the recognition page, mode 4, with Next enabled for another try.
  EXPECT_EQ(controller.mode(), 4);
  EXPECT_TRUE(controller.statusWithWarning());
  EXPECT_TRUE(controller.window().tfStatus->text().startsWith(
      QStringLiteral("Failed to recognize device")));
  EXPECT_TRUE(page().btnNext()->isEnabled());
}

// The status follows setLanguageManager(1), set before Next; here it is French.
TEST_F(RecognitionPage, TheStatusIsInTheLanguageOfTheWindow) {
  belvorskFour(rig_);
  auto& controller = startController();
  controller.setLanguageManager(1);
  controller.setDeviceTarget(0x3310);
  controller.setDeviceRecognitionWithStatus(true, nullptr, 0);
  page().btnNext()->click();
  ASSERT_TRUE(finishRecognition());
  EXPECT_EQ(controller.window().tfStatus->text(),
            QStringLiteral("Périph. détecté avec succès. Prêt pour MISE À JOUR DU MICROLOGICIEL"));
}

// The poll runs on the main thread and never touches the device link: a unit held busy for a
// minute (of fake time) does not keep the window from handling its events.
TEST_F(RecognitionPage, TheWindowNeverWaitsOnTheUnit) {
  sim::HidUnit& unit = belvorskFour(rig_);
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> held{false};
  // The handler marks that the worker is inside the command, then blocks it on the shared future
  // for up to 30 s. The main loop can then be watched while the unit holds the worker.
  unit.onCommand(0x01, [&](sim::HidUnit&, std::span<const std::uint8_t>) {
    held = true;
    released.wait_for(std::chrono::seconds(30));
    return sim::CommandReply{0, {2, 3, 0, 1}};
  });
  constexpr int kBusyReplies = 1200;  // 50 ms apart: a minute
  unit.setBusyReplies(0x01, kBusyReplies);
  auto& controller = startController();
  controller.setDeviceTarget(0x3310);
  controller.setDeviceRecognitionWithStatus(true, nullptr, 0);
  // From here any device call on the main thread is recorded. The empty list at the end shows the
  // page's poll never reached the device link.
  rig_.forbidDeviceCalls(std::this_thread::get_id());
  const auto before = rig_.timing.nowMs();
  page().btnNext()->click();

  int ticks = 0;
  QTimer counter;
  QObject::connect(&counter, &QTimer::timeout, [&ticks] { ++ticks; });
  counter.start(1);
  QElapsedTimer elapsed;
  elapsed.start();
  // The loop stops once the worker is held and the 1 ms timer has fired 20 times, which needs the
  // main loop to keep turning. kRecognitionBoundMs bounds the loop in real time.
  while ((!held || ticks < 20) && elapsed.elapsed() < kRecognitionBoundMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  EXPECT_TRUE(held);
  EXPECT_GE(ticks, 20);
  EXPECT_TRUE(controller.onProcessing());
  // While the worker is held, the window is busy, the page's poll timer runs and device selection
  // is disabled.
  EXPECT_TRUE(page().timerRunning());
  EXPECT_FALSE(controller.window().btnDeviceSelection->isEnabled());
  release.set_value();
  ASSERT_TRUE(finishRecognition());
  EXPECT_EQ(page().resultThreadRecognize(), 2);
  // Worked example: 1200 busy replies 50 ms apart give 1200 × 50 = 60 000 ms of fake time at
  // least.
  EXPECT_GE(rig_.timing.nowMs() - before, 60'000u);
  EXPECT_TRUE(rig_.forbiddenCalls().empty()) << rig_.forbiddenCalls().front();
}

// A unit that does not answer, or answers busy to everything, over HID or USB.
struct UnansweringUnit {
  const char* name;
  int model;
  std::function<void(sim::DeviceRig&)> attach;
  std::uint64_t exchangeBoundMs;  // the longest one exchange with it may wait
  // The requests it takes before it counts as not answering: one that ran out its bound, or the
  // first read of a silent CSR unit, asked again once.
  std::size_t requestsTaken = 1;
  friend void PrintTo(const UnansweringUnit& c, std::ostream* out) { *out << c.name; }
};

class UnansweringUnitRecognition : public RecognitionPage,
                                   public testing::WithParamInterface<UnansweringUnit> {
 protected:
  // Commands (HID) or control transfers (USB) the attached unit received.
  std::size_t requestsReceived() {
    // Each parameter attaches one unit. This counts either the HID unit's commands or the first
    // CSR device's control transfers.
    return rig_.csrDevices.empty() ? rig_.hid.unit(0).commandsReceived().size()
                                   : rig_.csrDevices.front().device.controls.size();
  }
};

// Such a unit held the window for up to half an hour and then was "recognized" with default
// values. Now the recognition ends within its deadline, fails with a status that says the unit
// does not answer, asks the unit nothing after it counts as not answering, and leaves the
// application's record and the recognized-device panel as they were.
TEST_P(UnansweringUnitRecognition, FailsWithinItsDeadlineAndShowsNothingOfTheUnit) {
  const UnansweringUnit& c = GetParam();
  c.attach(rig_);
  auto& controller = startController();
  controller.setDeviceTarget(c.model);
  controller.setDeviceRecognitionWithStatus(true, nullptr, 0);
  // Taken before Next, to compare with the labels after the failure.
  const QString product = controller.window().lblProduct->text();
  const QString version = controller.window().lblVersion->text();
  const auto start = rig_.timing.nowMs();
  page().btnNext()->click();
  ASSERT_TRUE(finishRecognition());

  // The bound allows the deadline plus one exchange: kRecognitionDeadlineMs + kHidBusyLimitMs for
  // the HID cases, and kRecognitionDeadlineMs + 1 000 ms for the CSR ones.
  EXPECT_LE(rig_.timing.nowMs() - start, recognition::kRecognitionDeadlineMs + c.exchangeBoundMs);
  EXPECT_EQ(page().resultThreadRecognize(), recognition::kFailed);
  EXPECT_EQ(controller.mode(), 4);
  EXPECT_TRUE(controller.statusWithWarning());
  EXPECT_EQ(controller.window().tfStatus->text(),
            QStringLiteral("Failed to recognize device. The device does not respond. Reconnect it "
                           "and try again[N]"));
  // An exact count: one request for the HID units and the stalled CSR unit, and kReadAttempts for
  // the silent CSR unit.
  EXPECT_EQ(requestsReceived(), c.requestsTaken);
  EXPECT_FALSE(controller.recognized());
  {
    std::lock_guard lock(controller.dataMutex());
    EXPECT_EQ(controller.data().deviceRecognized(), 0);
    EXPECT_FALSE(controller.data().deviceName().has_value());
  }
  EXPECT_EQ(controller.window().lblProduct->text(), product);
  EXPECT_EQ(controller.window().lblVersion->text(), version);
  // Both the HID handles and the USB bus handles are closed after the failure.
  EXPECT_EQ(rig_.hid.openHandleCount(), 0u);
  EXPECT_EQ(rig_.bus.openHandles(), 0);
  EXPECT_TRUE(page().btnNext()->isEnabled());
  EXPECT_TRUE(page().btnBack()->isEnabled());
}

// Adds a CSR unit of product 0x4D10 with its identity set and named Helmet. It is returned so the
// attach lambdas can make it silent or stalled.
sim::CsrUnit& csrFourDTen(sim::DeviceRig& rig) {
  sim::CsrUnit& unit = rig.addCsrUnit(0x4D10).unit;
  sim::setCsrIdentity(unit, 0x4D10, 4, 3, "Helmet", kAddress);
  return unit;
}

// The suite reuses the RecognitionPage name, and the last argument names each test after its
// parameter's name.
INSTANTIATE_TEST_SUITE_P(
    RecognitionPage, UnansweringUnitRecognition,
    testing::Values(
        UnansweringUnit{"SilentBelvorskFour", 0x3310,
                        [](sim::DeviceRig& rig) { belvorskFour(rig).setSilent(true); },
                        device_link::kHidBusyLimitMs},
        UnansweringUnit{"BusyBelvorskFour", 0x3310,
                        [](sim::DeviceRig& rig) {
                          // kEndless keeps every command busy, so one exchange lasts up to
                          // kHidBusyLimitMs, the bound this case allows.
                          belvorskFour(rig).setBusyRepliesToEveryCommand(sim::kEndless);
                        },
                        device_link::kHidBusyLimitMs},
        UnansweringUnit{"SilentBelvorskSixteen", 0x3320,
                        [](sim::DeviceRig& rig) { belvorskFour(rig, 0x3320).setSilent(true); },
                        device_link::kHidBusyLimitMs},
        UnansweringUnit{"BusyBelvorskSixteen", 0x3320,
                        [](sim::DeviceRig& rig) {
                          belvorskFour(rig, 0x3320).setBusyRepliesToEveryCommand(sim::kEndless);
                        },
                        device_link::kHidBusyLimitMs},
        UnansweringUnit{"SilentCsrUnit", 0x4D10,
                        [](sim::DeviceRig& rig) { csrFourDTen(rig).noReply = true; }, 1'000,
                        device_link::kReadAttempts},
        UnansweringUnit{"StalledCsrUnit", 0x4D10,
                        [](sim::DeviceRig& rig) { csrFourDTen(rig).stalled = true; }, 1'000}),
    [](const auto& info) { return std::string(info.param.name); });

// A 0x4D20 unit answers a recognition for 0x4D10. The result is 1 and the message box status 3,
// and the page stays at mode 4, unrecognized.
TEST_F(RecognitionPage, AUnitOfAnotherModelOpensTheMessageBoxAndKeepsThePage) {
  sim::CsrUnit& unit = rig_.addCsrUnit(0x4D20).unit;
  sim::setCsrIdentity(unit, 0x4D20, 4, 3, "Helmet", kAddress);
  auto& controller = recognizeFor(0x4D10, 5);
  ASSERT_TRUE(finishRecognition());
  EXPECT_EQ(page().resultThreadRecognize(), 1);
  EXPECT_EQ(controller.mode(), 4);
  EXPECT_FALSE(controller.recognized());
  EXPECT_EQ(controller.messageBoxStatus(), 3);
  EXPECT_EQ(controller.messageBoxText(),
            QStringLiteral("A device other than the WEXUL is recognized. Select the appropriate "
                           "device."));
}

// A warning of the worker stays in sight on the caller's page.
TEST_F(RecognitionPage, ARestoreOfAnotherModelsBackupWarnsOnTheRestorePage) {
  belvorskFour(rig_);
  auto& controller = startController();
  controller.setDeviceTarget(0x3310);
  // The backup record claims 0x4D10 while the attached unit is 0x3310. Caller mode 6 starts the
  // recognition without Next, and it ends recognized with a warning on the restore page.
  auto backup = std::make_shared<device_data::ORVABluetoothDeviceData>();
  backup->setDeviceRecognized(0x4D10);
  controller.setDeviceRecognitionWithStatus(false, backup, 6);
  ASSERT_TRUE(finishRecognition());
  EXPECT_EQ(controller.mode(), 6);
  EXPECT_TRUE(controller.recognized());
  EXPECT_TRUE(controller.statusWithWarning());
  EXPECT_EQ(controller.window().tfStatus->text(),
            QStringLiteral("Device recognized successfully. Ready for FIRMWARE UPDATE. Not the "
                           "recognized device"));
}

TEST_F(RecognitionPage, AFailureAfterAnUpdateOfTheTwoInterfaceUnitProposesARestart) {
  auto& controller = startController();
  // No unit is attached. With 0x5310 marked as updated or restored, the failed recognition also
  // proposes a restart, with message box status 8.
  controller.setDeviceUpdatedOrRestored(0x5310);
  controller.setDeviceTarget(0x4D10);
  controller.setDeviceRecognitionWithStatus(true, nullptr, 5);
  ASSERT_TRUE(finishRecognition());
  EXPECT_EQ(page().resultThreadRecognize(), 3);
  EXPECT_EQ(controller.messageBoxStatus(), 8);
  EXPECT_EQ(controller.messageBoxText(),
            QStringLiteral("Restarting Ostrivane Device Manager may fix this problem.\nWould you "
                           "like to restart Ostrivane Device Manager?\n"));
  EXPECT_EQ(controller.window().tfStatus->text(),
            QStringLiteral("Failed to recognize device. Cannot open USB [1]"));
  EXPECT_TRUE(controller.statusWithWarning());
  EXPECT_EQ(controller.mode(), 4);
}

TEST_F(RecognitionPage, AfterARelaunchToRecoverThePageSaysWhatContinues) {
  auto& controller = startController();
  // With restart-to-recover set for mode 6, the recognition page's status names the task that
  // continues and carries the warning.
  controller.setRestartToRecover(true);
  controller.setModeRestartToRecover(6);
  controller.setDeviceTarget(0x4D10);
  controller.setDeviceRecognitionWithStatus(false, nullptr, 0);
  EXPECT_EQ(controller.window().tfStatus->text(),
            QStringLiteral("Ready for DEVICE RECOGNITION. continue the firmware restore"));
  EXPECT_TRUE(controller.statusWithWarning());
}

}  // namespace
}  // namespace app_test
