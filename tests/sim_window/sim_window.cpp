// The real application with its device link over simulated units chosen on the command line, so
// that a person (or scripts/screenshot.sh) can walk the pages with a unit attached on a machine
// without USB. Built with the tests, never installed.
//
// Example: odm-sim-window --hid 3310 --name "Rider" --recognize --language 4
//          odm-sim-window --usb 4D15 --usb-version 2.1 --ps 029F=1234,2694 --caller-mode 5
//          odm-sim-window --hid 3320 --mesh-module --caller-mode 5
//          odm-sim-window --hid 3340 --keyboard --value 12=00 --screenshot shot.png
//          odm-sim-window --hid 3310 --caller-mode 7 --tab-list --language 8 --screenshot shot.png
// Run with --help for every option. The units answer on fake time: their waits cost no real time.
#include "app/app_controller.h"
#include "app/app_delegate.h"
#include "app/language_sheet.h"
#include "app/main_window.h"
#include "app/qt_text.h"
#include "pages/recognition/device_recognition_view_controller.h"
#include "pages/recognition/device_selection_view_controller.h"
#include "sim/device_rig.h"
#include "sim/unit_words.h"

#include "text/controller_texts.h"
#include "text/product_names.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPixmap>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

// The Bluetooth address a HID unit reports unless --address replaces it; the CSR unit is always
// given this one, since addCsrUnit passes it directly.
constexpr std::array<std::uint8_t, 6> kDefaultAddress{0x00, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F};
// Default for --settle-ms: the real time, in milliseconds, between preparing what is shown and
// grabbing it.
constexpr int kDefaultSettleMs = 1500;
// The poll runs every 100 ms of real time; after 60,000 ms the screenshot is taken even if an
// operation still runs, so there are at most 600 polls.
constexpr int kScreenshotPollMs = 100;
constexpr int kScreenshotLimitMs = 60'000;
// The mesh module's model, the command to the main unit that brings it up, and the delay handed to
// its restart.
constexpr std::uint16_t kMeshModule = 0x3120;
constexpr std::uint8_t kCommandMeshMode = 0x50;
constexpr std::uint64_t kMeshModuleDelayMs = 3000;

// Every bad option ends the process here with status 2, which stays apart from the 0 and 1 a
// screenshot run exits with.
[[noreturn]] void fail(const QString& message) {
  std::fprintf(stderr, "odm-sim-window: %s\n", qPrintable(message));
  std::exit(2);
}

// Base 16 after trimming spaces, so "4D15" gives 19733; text that toInt rejects, such as an empty
// string or a number too large for int, ends the program through fail, naming the option.
int hexNumber(const QString& text, const char* what) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok, 16);
  if (!ok) fail(QStringLiteral("%1: not a hexadecimal number: %2").arg(what, text));
  return value;
}

// "KK=WWWW,WWWW": a key and its words, all hexadecimal.
std::pair<int, std::vector<std::uint16_t>> keyAndWords(const QString& text, const char* what) {
  // Splits at the first '='. For "029F=1234,2694" the key is 0x029F and the words are {0x1234,
  // 0x2694}; empty items between commas are skipped, so "12=" yields the key with no words.
  const qsizetype equals = text.indexOf(QLatin1Char('='));
  if (equals < 0) fail(QStringLiteral("%1: expected KEY=WORD,...: %2").arg(what, text));
  std::vector<std::uint16_t> words;
  for (const QString& word : text.mid(equals + 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    // Each word keeps only its low 16 bits.
    words.push_back(static_cast<std::uint16_t>(hexNumber(word, what)));
  }
  return {hexNumber(text.left(equals), what), words};
}

// One QCommandLineOption per flag. Those with a value name take an argument, and version,
// usb-version, fault and settle-ms carry defaults that parser.value returns when they are not
// given.
struct Options {
  QCommandLineOption hid{"hid", "A HID unit of model MODEL (hex) is attached.", "MODEL"};
  QCommandLineOption version{"version", "Its firmware version: MAJOR.MINOR[.TYPE.SECONDARY].",
                             "VERSION", "1.2"};
  QCommandLineOption name{"name", "The name it reports (default: its product name).", "NAME"};
  QCommandLineOption address{"address", "Its Bluetooth address, 12 hex digits.", "ADDRESS"};
  QCommandLineOption key{"key", "A setting key and its words: KEY=WORD,... (hex; repeatable).",
                         "KEY=WORDS"};
  QCommandLineOption value{"value",
                           "The byte a value command answers: COMMAND=VALUE (hex; "
                           "12 value query, 1A FM radio, 1B motion sensor).",
                           "CMD=VALUE"};
  QCommandLineOption speedDial{"speed-dial", "Its speed-dial numbers, up to three (repeatable).",
                               "NUMBER"};
  QCommandLineOption meshModule{"mesh-module",
                                "Its mesh module (0x3120) appears after it is asked to show it."};
  QCommandLineOption keyboard{"keyboard", "It lists a keyboard collection before its own one."};
  QCommandLineOption fault{"fault", "none, silent (answers nothing) or busy (answers busy only).",
                           "FAULT", "none"};
  QCommandLineOption usb{"usb", "A CSR unit of model MODEL (hex) is attached over USB.", "MODEL"};
  QCommandLineOption usbVersion{"usb-version", "Its firmware version: MAJOR.MINOR.", "VERSION",
                                "4.3"};
  QCommandLineOption ps{"ps",
                        "A persistent-store key and its words: KEY=WORD,... (hex; "
                        "repeatable).",
                        "KEY=WORDS"};
  QCommandLineOption refuse{"refuse-key", "The unit refuses writes of KEY (hex; repeatable).",
                            "KEY"};
  QCommandLineOption firmwareMode{"firmware-mode", "The USB unit is in firmware-management mode."};
  QCommandLineOption target{"target", "The selected model (hex; default: the unit's).", "MODEL"};
  QCommandLineOption recognitionPage{"recognition-page",
                                     "Open the recognition page of the selected model."};
  QCommandLineOption recognize{"recognize",
                               "Start a recognition as the user does: Home, then Next."};
  QCommandLineOption callerMode{"caller-mode",
                                "Start a recognition for the page of mode N (5 to 9, 100+N).", "N"};
  QCommandLineOption language{"language", "The UI language, 0 to 12.", "N"};
  QCommandLineOption serverBase{"server-base",
                                "The firmware server's base address (default: none, nothing is "
                                "asked of any server).",
                                "URL"};
  QCommandLineOption screenshot{"screenshot",
                                "Save the window to FILE once the recognition has ended and "
                                "quit.",
                                "FILE"};
  QCommandLineOption tabList{"tab-list",
                             "Open the settings tab list before the screenshot (a settings page "
                             "of a model with tabs)."};
  QCommandLineOption languageSheet{"language-sheet",
                                   "Open the language sheet before the screenshot, with the row "
                                   "of language N picked, and save the sheet instead.",
                                   "N"};
  QCommandLineOption settle{"settle-ms", "Time the window is given before the screenshot.", "MS",
                            QString::number(kDefaultSettleMs)};

  void addTo(QCommandLineParser& parser) {
    // An option left out of this list is not registered, so parser.process would reject it as
    // unknown.
    for (const QCommandLineOption* option :
         {&hid,        &version,         &name,       &address,       &key,
          &value,      &speedDial,       &meshModule, &keyboard,      &fault,
          &usb,        &usbVersion,      &ps,         &refuse,        &firmwareMode,
          &target,     &recognitionPage, &recognize,  &callerMode,    &language,
          &serverBase, &screenshot,      &tabList,    &languageSheet, &settle}) {
      parser.addOption(*option);
    }
  }
};

// Accepts two or four dot-separated parts; the parts a two-part version lacks stay 0, so "1.2"
// gives {1, 2, 0, 0}.
std::array<std::uint8_t, 4> parseVersion(const QString& text) {
  const QStringList parts = text.split(QLatin1Char('.'));
  if (parts.size() != 2 && parts.size() != 4) fail(QStringLiteral("--version: ") + text);
  std::array<std::uint8_t, 4> version{};
  for (qsizetype i = 0; i < parts.size(); ++i) {
    // toUInt's success is not checked, so a non-numeric part reads as 0, and a part above 255
    // keeps only its low byte.
    version[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(parts[i].toUInt());
  }
  return version;
}

// The HID unit as the options describe it: a full unit of its model unless told otherwise.
void addHidUnit(const QCommandLineParser& parser, Options& o, sim::DeviceRig& rig) {
  const auto model = static_cast<std::uint16_t>(hexNumber(parser.value(o.hid), "--hid"));
  sim::HidUnit& unit = rig.addHidUnit(model);
  const auto product = ui_text::vexa_product_name(model);
  // The name falls back to the model's product name, then to "Headset" when the model has none.
  const std::string name = parser.isSet(o.name) ? parser.value(o.name).toStdString()
                                                : std::string(product.value_or("Headset"));
  std::array<std::uint8_t, 6> address = kDefaultAddress;
  if (parser.isSet(o.address)) {
    const QString digits = parser.value(o.address);
    // Only the length is checked here; a pair that is not hexadecimal fails in hexNumber.
    if (digits.size() != 12) fail(QStringLiteral("--address: 12 hex digits: ") + digits);
    // Pair i, digits 2i and 2i+1, becomes address[i]: "A0B1C2D3E4F5" gives A0 first and F5 last.
    for (int i = 0; i < 6; ++i) {
      address[static_cast<std::size_t>(i)] =
          static_cast<std::uint8_t>(hexNumber(digits.mid(2 * i, 2), "--address"));
    }
  }
  unit.setVersion(parseVersion(parser.value(o.version))).setAddress(address);
  // The same name words go to both name keys.
  for (std::uint8_t nameKey : {0x1D, 0x3C}) unit.setKey(nameKey, sim::nameKeyWords(name));
  // Fixed contents every HID unit starts with; the one FM block is written to two keys.
  unit.setKey(0x04, {0x1C21, 0x0583, 0x0000, 0x0000});
  const auto fm = sim::fmBlockWords(0x56E9, 9850, 0, {8750, 9010, 9550, 10180}, 1, 4);
  unit.setKey(0x15, fm).setKey(0x44, fm);
  const QStringList numbers = parser.values(o.speedDial);
  // Always fills three slots, keys 0x5A to 0x5C and 0x37 to 0x39; slot i gets the i-th
  // --speed-dial number or an empty string, and a fourth number is ignored.
  for (qsizetype i = 0; i < 3; ++i) {
    const auto words = sim::speedDialKeyWords(i < numbers.size() ? numbers[i].toStdString() : "");
    unit.setKey(static_cast<std::uint8_t>(0x5A + i), words);
    unit.setKey(static_cast<std::uint8_t>(0x37 + i), words);
  }
  // Set after the defaults above, so a --key for a default key is the last value set for it.
  for (const QString& entry : parser.values(o.key)) {
    auto [key, words] = keyAndWords(entry, "--key");
    unit.setKey(static_cast<std::uint8_t>(key), std::move(words));
  }
  // Only the low byte of the first word is used: "12=00" answers command 0x12 with 0, and "1A="
  // with no words also answers 0.
  for (const QString& entry : parser.values(o.value)) {
    auto [command, words] = keyAndWords(entry, "--value");
    unit.setValue(static_cast<std::uint8_t>(command),
                  words.empty() ? 0 : static_cast<std::uint8_t>(words.front()));
  }
  if (parser.isSet(o.keyboard)) {
    // Two entries in this order, the keyboard collection first.
    unit.setEntries({{0x0001, 0x0006, false}, {0xFF00, 0x0001, true}});
  }
  // The mesh unit is added and vanishes at once; it comes back only when the main unit receives
  // command 0x50, which restarts it as 0x3120 with the delay. The lambda holds the mesh unit by
  // reference, which stays valid because the unit lives in the rig.
  if (parser.isSet(o.meshModule)) {
    sim::HidUnit& mesh = rig.addHidUnit(kMeshModule).setVersion({1, 0, 0, 0});
    mesh.vanish();
    unit.onCommand(kCommandMeshMode, [&mesh](sim::HidUnit&, std::span<const std::uint8_t>) {
      mesh.restartAs(kMeshModule, kMeshModuleDelayMs);
      return sim::CommandReply{};
    });
  }
  // Any value but none, silent or busy ends the program; busy makes every command answer busy
  // without end.
  const QString fault = parser.value(o.fault);
  if (fault == QLatin1String("silent")) {
    unit.setSilent(true);
  } else if (fault == QLatin1String("busy")) {
    unit.setBusyRepliesToEveryCommand(sim::kEndless);
  } else if (fault != QLatin1String("none")) {
    fail(QStringLiteral("--fault: none, silent or busy: ") + fault);
  }
}

// The CSR unit as the options describe it: its identity in its persistent store.
void addCsrUnit(const QCommandLineParser& parser, Options& o, sim::DeviceRig& rig) {
  const auto model = static_cast<std::uint16_t>(hexNumber(parser.value(o.usb), "--usb"));
  // Firmware-management mode sets the model's high bit, so 0x4D15 becomes 0xCD15, and returns
  // before identity, store and refusals, so --usb-version, --ps and --refuse-key are neither
  // checked nor applied.
  if (parser.isSet(o.firmwareMode)) {
    rig.addCsrUnit(static_cast<std::uint16_t>(model | 0x8000));
    return;
  }
  sim::CsrUnit& unit = rig.addCsrUnit(model).unit;
  const QStringList version = parser.value(o.usbVersion).split(QLatin1Char('.'));
  // Only MAJOR.MINOR is accepted; each part goes through an unchecked toInt, so a non-numeric part
  // becomes 0.
  if (version.size() != 2) fail(QStringLiteral("--usb-version: MAJOR.MINOR"));
  const auto product = ui_text::vexa_product_name(model);
  const std::string name = parser.isSet(o.name) ? parser.value(o.name).toStdString()
                                                : std::string(product.value_or("Headset"));
  // The CSR identity always uses the default address; --address only reaches the HID unit.
  sim::setCsrIdentity(unit, model, version[0].toInt(), version[1].toInt(), name, kDefaultAddress);
  for (const QString& entry : parser.values(o.ps)) {
    auto [key, words] = keyAndWords(entry, "--ps");
    // Entries are assigned in command-line order, so with two --ps for one key the later one is
    // assigned last.
    unit.store[static_cast<std::uint16_t>(key)] = std::move(words);
  }
  for (const QString& key : parser.values(o.refuse)) {
    unit.refusedKeys.insert(static_cast<std::uint16_t>(hexNumber(key, "--refuse-key")));
  }
}

void applyLanguage(app::ZADIDivezidizAzerideAppController& controller, int language) {
  // The range is checked before anything changes; then the language, its name string, the
  // controls, the status and the open detail page are all refreshed so the already-built window
  // shows it.
  if (language < 0 || language > 12) fail(QStringLiteral("--language: 0 to 12"));
  controller.setLanguageManager(language);
  controller.setStrLanguageManager(app::toQString(ui_text::vexa_language_manager(language)));
  controller.setControls();
  controller.updateStatusInManagerLanguage();
  if (auto* page = controller.currentDetailViewController()) page->setControls();
}

struct ShotOptions {
  QString file;
  int settleMs = kDefaultSettleMs;
  bool tabList = false;
  std::optional<int> sheetLanguage;
};

// What the screenshot shows: the window, with the tab list opened if asked, or the language sheet.
QWidget& prepareShot(app::ZADIDivezidizAzerideAppController& controller, const ShotOptions& shot) {
  if (shot.tabList) {
    // Redoing the controls right after setting the flag makes the open tab list appear in the
    // grab.
    controller.setListTabsOpened(true);
    controller.setControls();
  }
  // Without --language-sheet the main window itself is grabbed.
  if (!shot.sheetLanguage) return controller.window();
  controller.openLanguageManager();
  app::LanguageSheet& sheet = controller.sheetLanguageManager();
  // The language number maps to a button row; clicking it picks the language as a user would, and
  // returning the sheet instead of the window makes the grab capture the sheet.
  const int row = app::ZADIDivezidizAzerideAppController::buttonCellIndexFromLanguageManager(
      *shot.sheetLanguage);
  sheet.labelButtons[static_cast<std::size_t>(row)]->click();
  sheet.adjustSize();
  return sheet;
}

// Saves the window once no recognition or other operation runs any more, then quits.
void screenshotWhenIdle(app::ZADIDivezidizAzerideAppController& controller,
                        const ShotOptions& shot) {
  // The counter lives on the heap because the lambda keeps it by pointer across calls; it is
  // deleted once polling stops, before the shot is prepared.
  auto* poll = new QTimer(&controller);  // owned by the controller
  auto* waited = new int(0);
  QObject::connect(poll, &QTimer::timeout, [&controller, poll, waited, shot] {
    *waited += kScreenshotPollMs;
    // While the controller reports processing, this tick waits, up to the 60,000 ms limit; past
    // it, the shot is taken anyway.
    if (controller.onProcessing() && *waited < kScreenshotLimitMs) return;
    poll->stop();
    delete waited;
    QWidget& shown = prepareShot(controller, shot);
    // A second, real-time wait of settleMs lets the window repaint after prepareShot; the file
    // name is copied into the lambda.
    QTimer::singleShot(shot.settleMs, &controller, [&shown, file = shot.file] {
      const bool saved = shown.grab().save(file);
      std::fprintf(saved ? stdout : stderr, "%s %s\n",
                   saved ? "Screenshot written to" : "Cannot write", qPrintable(file));
      // The exit code, 0 when saved and 1 when not, is what QApplication::exec returns from main.
      QCoreApplication::exit(saved ? 0 : 1);
    });
  });
  poll->start(kScreenshotPollMs);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ostrivane-device-manager"));
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "The application's window over simulated units (no USB is touched; waits run on fake "
      "time)."));
  parser.addHelpOption();
  Options o;
  o.addTo(parser);
  // Help and unknown options are handled here, ending the process before any unit is built.
  parser.process(application);

  // The rig comes first: it must outlive the controller and its workers.
  sim::DeviceRig rig;
  // Both --hid and --usb may be given; each adds its own unit to the rig.
  if (parser.isSet(o.hid)) addHidUnit(parser, o, rig);
  if (parser.isSet(o.usb)) addCsrUnit(parser, o, rig);

  app::AppServices services = app::AppServices::system();
  // Empty hooks, so the controller neither starts nor ends the real USB library.
  services.startUsbLibrary = [] {};
  services.endUsbLibrary = [] {};
  // No server unless one is named (the loopback fixture, for instance).
  services.server.base = parser.value(o.serverBase);
  app::ZADIDivezidizAzerideAppController controller(std::move(services));
  app::ZADIDivezidizAzerideAppDelegate delegate(controller);
  // Quitting, including the screenshot's exit, runs the delegate's termination first.
  QObject::connect(&application, &QApplication::aboutToQuit, &delegate,
                   [&delegate] { delegate.applicationWillTerminate(); });
  controller.initializeObject();
  if (parser.isSet(o.language)) applyLanguage(controller, parser.value(o.language).toInt());

  const bool callerModeSet = parser.isSet(o.callerMode);
  if (callerModeSet || parser.isSet(o.recognize) || parser.isSet(o.recognitionPage)) {
    // The selected model defaults to 0x4D10; later lines override earlier ones, so --target beats
    // --usb, which beats --hid: "--hid 3310 --usb 4D15" selects 0x4D15.
    int target = 0x4D10;
    if (parser.isSet(o.hid)) target = hexNumber(parser.value(o.hid), "--hid");
    if (parser.isSet(o.usb)) target = hexNumber(parser.value(o.usb), "--usb");
    if (parser.isSet(o.target)) target = hexNumber(parser.value(o.target), "--target");
    controller.setDeviceTarget(target);
    // --caller-mode wins over the other two: it starts a recognition for mode N directly.
    // Otherwise Home opens the recognition page, and only --recognize also starts it.
    if (callerModeSet) {
      controller.setDeviceRecognitionWithStatus(true, nullptr, parser.value(o.callerMode).toInt());
    } else {
      controller.deviceSelectionViewController()->btnHomeClick();
      if (parser.isSet(o.recognize)) controller.deviceRecognitionViewController()->recognize();
    }
  }
  controller.window().show();
  if (parser.isSet(o.screenshot)) {
    // A non-numeric --settle-ms becomes 0, so the grab follows the preparation without a wait.
    ShotOptions shot{parser.value(o.screenshot), parser.value(o.settle).toInt(),
                     parser.isSet(o.tabList), std::nullopt};
    if (parser.isSet(o.languageSheet)) {
      shot.sheetLanguage = parser.value(o.languageSheet).toInt();
      if (*shot.sheetLanguage < 0 || *shot.sheetLanguage > 12) {
        fail(QStringLiteral("--language-sheet: 0 to 12"));
      }
    }
    // The poll only begins ticking once the event loop below runs.
    screenshotWhenIdle(controller, shot);
  }
  return QApplication::exec();
}
