/*
 * Tests the controller's service-facing behaviour through the ShellTest fixture: matching a found
 * model against the target, the manager update check, finding the camera card on fake volumes,
 * refusing to quit while processing, the restart-DFU record, the online help link and the About
 * sheet. Each test gets a controller from makeController or startController, and some replace one
 * of its app::AppServices hooks first. The fixture's log_ records side effects such as quits and
 * opened URLs, and the tests read these back.
 */
#include "app_fixture.h"

#include "device_data/camera_card.h"

#include <edition.h>

#include <QDialog>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>

#include <map>

namespace app_test {
namespace {

class Services : public ShellTest {};

// The match only goes one way. A found model may count as the target, but swapping the two need
// not give the same answer: the first two rows give true, then false. An exact match always
// counts, while a different low digit does not, as the last two rows show.
TEST_F(Services, LaterModelsCountAsTheirTargetOneWayOnly) {
  auto& controller = makeController();
  const struct {
    int target;
    int found;
    bool same;
  } cases[] = {
      {0x4D05, 0x4D55, true},  {0x4D55, 0x4D05, false}, {0x4D05, 0x4D35, true},
      {0x4D15, 0x4D65, true},  {0x4D10, 0x4D40, true},  {0x5040, 0x5050, true},
      {0x5010, 0x5061, true},  {0x5020, 0x5070, true},  {0x5030, 0x5080, true},
      {0x5030, 0x5070, false}, {0x2010, 0x2010, true},  {0x2010, 0x2011, false},
  };
  // Each row sets the target again before asking, so no row depends on the one before it.
  for (const auto& c : cases) {
    controller.setDeviceTarget(c.target);
    EXPECT_EQ(controller.isDeviceTargetSameAs(c.found), c.same)
        << std::hex << c.target << " " << c.found;
  }
}

// The rows place the threshold at 1.1.0. Version 1.1.0 itself is not newer and 1.1.1 is; 1.0.9,
// 0.9.9 and 0.0.0 are not newer, and a higher major or minor is newer whatever the lower parts
// are.
TEST_F(Services, NewManagerUpdateOnlyAbove110) {
  auto& controller = makeController();
  const struct {
    int major, minor, secondary;
    bool newer;
  } cases[] = {{1, 1, 0, false}, {1, 1, 1, true},  {1, 0, 9, false}, {2, 0, 0, true},
               {1, 2, 0, true},  {0, 9, 9, false}, {0, 0, 0, false}};
  // All three parts are set for every row, so no part carries over from the previous row.
  for (const auto& c : cases) {
    controller.setManagerLatestVersionMajor(c.major);
    controller.setManagerLatestVersionMinor(c.minor);
    controller.setManagerLatestVersionSecondary(c.secondary);
    EXPECT_EQ(controller.haveNewManagerUpdate(), c.newer)
        << c.major << "." << c.minor << "." << c.secondary;
  }
}

// Volumes in temporary folders, with the flags the test gives them.
class FakeVolumes : public device_data::VolumeSource {
 public:
  // Paths are returned in list order and the flags are dropped. The test below relies on this
  // order, since the first suitable volume is the one expected to win.
  std::vector<std::filesystem::path> mountedLocalVolumes() override {
    std::vector<std::filesystem::path> paths;
    for (const auto& [path, flags] : volumes) {
      paths.push_back(path);
    }
    return paths;
  }
  // Matches by exact path equality; a path not in the list gives nullopt.
  std::optional<device_data::VolumeFlags> volumeFlags(const std::filesystem::path& v) override {
    for (const auto& [path, flags] : volumes) {
      if (path == v) {
        return flags;
      }
    }
    return std::nullopt;
  }
  // Each entry pairs a volume folder with its flags, and the list order is the mount order that
  // mountedLocalVolumes reports.
  std::vector<std::pair<std::filesystem::path, device_data::VolumeFlags>> volumes;
};

TEST_F(Services, CameraCardIsTheFirstSuitableVolumeWithTheModelsMarker) {
  QTemporaryDir root;
  // Creates the volume folder, any subfolders of the marker and an empty marker file, then returns
  // the volume folder. For example, "camera" with "MISC/version.conf" makes
  // camera/MISC/version.conf.
  auto makeVolume = [&](const QString& name, const QString& marker) {
    const QString path = root.filePath(name);
    QDir().mkpath(QFileInfo(path + QLatin1Char('/') + marker).absolutePath());
    QFile file(path + QLatin1Char('/') + marker);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return std::filesystem::path(path.toStdString());
  };
  FakeVolumes volumes;
  // "readonly" comes first and carries the same marker as "card", but its middle flag is false.
  // The expected results choose "card", which shows that this flag keeps a volume from being used.
  volumes.volumes = {
      {makeVolume(QStringLiteral("readonly"), QStringLiteral("HALMUN.VER")), {true, false, true}},
      {makeVolume(QStringLiteral("card"), QStringLiteral("HALMUN.VER")), {true, true, true}},
      {makeVolume(QStringLiteral("camera"), QStringLiteral("MISC/version.conf")),
       {true, true, true}},
  };
  // The hook replaces how the controller finds the camera card, so its lookup runs over these fake
  // volumes.
  auto& controller = makeController([&](app::AppServices& services) {
    services.cameraCardPath = [&](int model) {
      return device_data::getMalvoranDiskPath(model, volumes);
    };
  });
  // Found paths end with a slash. An empty QString means no card, because the empty optional from
  // getCameraDiskPath is mapped to an empty string below.
  const std::map<int, QString> expected = {
      {0x5510, root.filePath(QStringLiteral("card/"))},
      {0x3232, root.filePath(QStringLiteral("camera/"))},
      {0x5576, root.filePath(QStringLiteral("camera/"))},
      {0x4D10, QString()},  // no marker: no card
      {0x3020, QString()},  // its marker is on no volume
  };
  for (const auto& [model, path] : expected) {
    controller.setDeviceTarget(model);
    EXPECT_EQ(controller.getCameraDiskPath().value_or(QString()), path) << std::hex << model;
  }
}

// While processing, stopManager records no quit and the window refuses to close. Once idle,
// stopManager quits exactly once and clears the list-tabs flag, after which the close succeeds.
TEST_F(Services, QuittingAndClosingAreRefusedWhileBusy) {
  auto& controller = startController();
  auto& window = controller.window();
  window.show();
  controller.setOnProcessing(true);
  controller.stopManager();
  EXPECT_EQ(log_.quits, 0);
  EXPECT_FALSE(window.close());  // the close event is refused
  EXPECT_TRUE(window.isVisible());

  controller.setOnProcessing(false);
  controller.setListTabsOpened(true);
  controller.stopManager();
  EXPECT_EQ(log_.quits, 1);
  EXPECT_FALSE(controller.listTabsOpened());
  EXPECT_TRUE(window.close());
  EXPECT_FALSE(window.isVisible());
}

// isRestartDFU is false both with no file set and with an empty name; only a non-empty file name
// turns it on.
TEST_F(Services, RestartDfuRecordAndOnlineHelp) {
  auto& controller = makeController();
  EXPECT_FALSE(controller.isRestartDFU());
  controller.setStrRestartDFUFirmwareFile(QStringLiteral(""));
  EXPECT_FALSE(controller.isRestartDFU());
  controller.setStrRestartDFUFirmwareFile(QStringLiteral("fw.img"));
  EXPECT_TRUE(controller.isRestartDFU());

  // The help link is the edition's server base with a fixed help path appended, and it is opened
  // exactly once.
  controller.showOnlineHelp();
  ASSERT_EQ(log_.openedUrls.size(), 1u);
  EXPECT_EQ(log_.openedUrls[0],
            QUrl(QString::fromUtf8(edition::kServerBase) +
                 QStringLiteral(
                     "OrvaBluetoothDeviceManagerHelp/Contents/Resources/English/overview.html")));
}

// While processing, about() is refused, so no dialog named sheetAbout exists afterwards.
TEST_F(Services, AboutSheetNamesTheApplicationAndItsVersion) {
  auto& controller = startController();
  controller.setOnProcessing(true);
  controller.about();  // refused while busy
  EXPECT_EQ(controller.window().findChild<QDialog*>(QStringLiteral("sheetAbout")), nullptr);
  controller.setOnProcessing(false);
  controller.about();
  auto* sheet = controller.window().findChild<QDialog*>(QStringLiteral("sheetAbout"));
  ASSERT_NE(sheet, nullptr);
  EXPECT_TRUE(sheet->isVisible());
  EXPECT_EQ(sheet->size(), QSize(540, 150));
  auto* text = sheet->findChild<QLabel*>(QStringLiteral("tfAbout"));
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->text().startsWith(QString::fromUtf8(edition::kTitle) +
                                      QStringLiteral(" Version 1.1\n\n")))
      << text->text().toStdString();
  // The label's rectangle is given from the bottom-left corner: in a sheet 150 high, a label 51
  // high whose bottom sits 57 up has its top at 150 - 57 - 51 = 42.
  EXPECT_EQ(text->geometry(), QRect(105, 150 - 57 - 51, 430, 51));  // from bottom-left points
  // The edition's application icon, not a stock image of the style.
  auto* icon = sheet->findChild<QLabel*>(QStringLiteral("imgAboutImg"));
  ASSERT_NE(icon, nullptr);
  const QImage shown = icon->pixmap().toImage();
  ASSERT_FALSE(shown.isNull());
  // The resource icon is drawn at the shown size and converted to the shown format before the
  // pixel comparison, so a difference in format alone cannot fail the test.
  EXPECT_EQ(shown, QIcon(QStringLiteral(":/images/app_icon.png"))
                       .pixmap(shown.size())
                       .toImage()
                       .convertToFormat(shown.format()));
  // aboutOK hides the sheet again.
  controller.aboutOK();
  EXPECT_FALSE(sheet->isVisible());
}

}  // namespace
}  // namespace app_test
