/*
 * Tests how a recognized unit's data becomes the product panel's text and picture. The free
 * functions that build version lines, product lines, title keys and picture file names are checked
 * against tables of cases. The ProductPanel tests start a controller, write its shared device data
 * under the data mutex, call setControls or setInformationDeviceRecognized, and read back the
 * window's labels and pixmap. The picture tests also require that every listed file loads and that
 * every model in the product-name table has a picture.
 */
#include "app_fixture.h"

#include "app/product_images.h"
#include "app/qt_text.h"
#include "app/recognized_device.h"

#include "text/controller_texts.h"
#include "text/product_names.h"
#include "text/window_texts.h"

#include <edition.h>

#include <QFile>

#include <set>

namespace app_test {
namespace {

using device_data::ORVABluetoothDeviceData;

// Holds the four numbers kept for each version slot; a defaulted Version is all zeros.
struct Version {
  int major, minor, type, secondary;
};

// Builds device data for a model with a main version and two module versions; a module left out
// stays {0, 0, 0, 0}.
ORVABluetoothDeviceData unit(int model, Version main, Version module01 = {},
                             Version module02 = {}) {
  ORVABluetoothDeviceData data;
  data.setDeviceRecognized(model);
  data.setDeviceVersionMajor(main.major);
  data.setDeviceVersionMinor(main.minor);
  data.setDeviceSecondaryVersionType(main.type);
  data.setDeviceSecondaryVersion(main.secondary);
  data.setDeviceVersionMajor01(module01.major);
  data.setDeviceVersionMinor01(module01.minor);
  data.setDeviceSecondaryVersionType01(module01.type);
  data.setDeviceSecondaryVersion01(module01.secondary);
  data.setDeviceVersionMajor02(module02.major);
  data.setDeviceVersionMinor02(module02.minor);
  data.setDeviceSecondaryVersionType02(module02.type);
  data.setDeviceSecondaryVersion02(module02.secondary);
  return data;
}

// The cases expect this per type: type 1 appends "rc" plus the secondary version when it is
// nonzero, type 2 appends "." plus a nonzero secondary version, and any other type shows only
// major.minor. For example {2, 1, 2, 4} gives "v2.1.4" and {2, 1, 0, 5} gives "v2.1".
TEST(RecognizedDevice, VersionLines) {
  const struct {
    ORVABluetoothDeviceData data;
    const char* line;
  } cases[] = {
      {unit(0x4D10, {2, 1, 1, 0}), "v2.1rc"},
      {unit(0x4D10, {2, 1, 1, 3}), "v2.1rc3"},
      {unit(0x4D10, {2, 1, 2, 0}), "v2.1"},
      {unit(0x4D10, {2, 1, 2, 4}), "v2.1.4"},
      {unit(0x4D10, {2, 1, 0, 5}), "v2.1"},
      // Module-01 models start from the first module; two-module models add the second when the
      // versions differ.
      {unit(0x3110, {9, 9, 0, 0}, {1, 4, 2, 0}), "v1.4"},
      {unit(0x4210, {9, 9, 0, 0}, {1, 2, 2, 0}, {1, 2, 2, 0}), "v1.2"},
      {unit(0x4210, {9, 9, 0, 0}, {1, 2, 2, 0}, {1, 3, 1, 4}), "v1.2 / v1.3rc4"},
      {unit(0x2030, {0, 0, 0, 0}, {1, 2, 1, 0}, {1, 2, 2, 0}), "v1.2rc / v1.2"},
      // 0x5345 always shows three numbers and compares its modules without their types.
      {unit(0x5345, {9, 9, 0, 0}, {1, 0, 1, 0}, {1, 0, 2, 0}), "v1.0.0"},
      {unit(0x5345, {9, 9, 0, 0}, {1, 0, 1, 0}, {1, 0, 2, 3}), "v1.0.0 / v1.0.3"},
      // The camera shows its type and secondary version first.
      {unit(0x3020, {1, 5, 2, 7}), "v2.7.1.5"},
  };
  for (const auto& c : cases) {
    // Several cases share a model, so the hex model in the message only narrows the search for a
    // failing case.
    EXPECT_EQ(app::recognizedVersionLine(c.data), c.line) << std::hex << c.data.deviceRecognized();
  }
}

// A trailing version word is dropped from the device name ("WEXUL 2.1.3" gives "WEXUL"), while a
// number joined by a dot or a plain word stays. A missing name gives an empty line, and 0x4112
// shows a fixed line whatever its name is.
TEST(RecognizedDevice, ProductLines) {
  const struct {
    int model;
    std::optional<std::string> name;
    const char* line;
  } cases[] = {
      {0x4D10, "WEXUL 2.1.3", "WEXUL"}, {0x4D10, "My WEXUL v2.1", "My WEXUL"},
      {0x4D10, "WEXUL.2", "WEXUL.2"},   {0x4D10, "WEXUL Two", "WEXUL Two"},
      {0x4D10, std::nullopt, ""},       {0x4112, "Anything 1.0", "Pravik! Audio NUBRAYN2.0"},
  };
  for (const auto& c : cases) {
    ORVABluetoothDeviceData data;
    data.setDeviceRecognized(c.model);
    data.setDeviceName(c.name);
    EXPECT_EQ(app::recognizedProductLine(data), c.line) << c.name.value_or("(none)");
  }
}

TEST(RecognizedDevice, TitleKeys) {
  // The same model gives a key for one first argument and 0 for another, and a neighbouring model
  // (0x6491) gives 0.
  EXPECT_EQ(app::titleKey(3, 0x4D40), 0);
  EXPECT_EQ(app::titleKey(4, 0x4D40), 0x4D10);
  EXPECT_EQ(app::titleKey(4, 0x4D50), 0);
  EXPECT_EQ(app::titleKey(7, 0x5050), 0x5040);
  EXPECT_EQ(app::titleKey(5, 0x6490), 0x6490);
  EXPECT_EQ(app::titleKey(5, 0x6491), 0);
}

TEST(RecognizedDevice, PicturesByModelAllShipped) {
  // For 0x4210 the second argument picks the picture: 16 and 27 give one, while 0 and 17 give the
  // other.
  EXPECT_EQ(app::productImageFileName(0x4210, 16), app::kZoravirazImage);
  EXPECT_EQ(app::productImageFileName(0x4210, 27), app::kZoravirazImage);
  EXPECT_EQ(app::productImageFileName(0x4210, 0), app::kTovaskImage);
  EXPECT_EQ(app::productImageFileName(0x4210, 17), app::kTovaskImage);
  // These model pairs must share a picture.
  EXPECT_EQ(app::productImageFileName(0x4D06, 0), app::productImageFileName(0x4D05, 0));
  EXPECT_EQ(app::productImageFileName(0x4D16, 0), app::productImageFileName(0x4D15, 0));
  EXPECT_EQ(app::productImageFileName(0x4D86, 0), app::productImageFileName(0x4D85, 0));
  EXPECT_NE(app::productImageFileName(0x4D10, 0), app::productImageFileName(0x4D20, 0));
  // A zero or unknown model falls back to the no-device picture.
  EXPECT_EQ(app::productImageFileName(0, 0), app::kNoDeviceImage);
  EXPECT_EQ(app::productImageFileName(0x9999, 0), app::kNoDeviceImage);

  const QStringList names = app::productImageFileNames();
  // The second check puts the names into a set, so the count only holds if the list has no
  // duplicates.
  EXPECT_EQ(names.size(), 122);
  EXPECT_EQ(std::set<QString>(names.begin(), names.end()).size(), 122u);
  QStringList all = names;
  // The two pictures tied to no model are added so that they also have to load.
  all << app::kNoDeviceImage << app::kFirmwareManagementImage;
  for (const QString& name : all) {
    EXPECT_FALSE(app::productImage(name).isNull()) << name.toStdString();
  }
  // Every model of the product-name table has a picture.
  for (const ui_text::ProductName& product : ui_text::productNameTable()) {
    // The product-name table and the picture table have to stay in step: a model added to one and
    // not the other fails here.
    EXPECT_NE(app::productImageFileName(product.modelId, 0), app::kNoDeviceImage)
        << std::hex << product.modelId;
  }
}

class ProductPanel : public ShellTest {
 protected:
  QImage shownImage() const { return controller_->window().imgProduct->pixmap().toImage(); }
  static QImage image(const char* name) {
    QPixmap pixmap = app::productImage(QString::fromLatin1(name));
    pixmap.setDevicePixelRatio(2.0);
    return pixmap.toImage();
  }
  // Joining both labels with '|' lets one comparison check the product and version lines together.
  QString lines() const {
    return controller_->window().lblProduct->text() + QLatin1Char('|') +
           controller_->window().lblVersion->text();
  }
};

TEST_F(ProductPanel, NoUnitRecognizedUnitAndFirmwareManagement) {
  auto& controller = startController();
  // This selects the language whose texts the expected strings below are written in.
  controller.setLanguageManager(2);
  controller.setControls();
  EXPECT_EQ(lines(), QStringLiteral("Kein Gerät|erkannt"));
  EXPECT_EQ(shownImage(), image(app::kNoDeviceImage));

  controller.setDeviceTarget(0x4210);
  controller.setRecognized(true);
  controller.setUsbStatus(0x4210);
  {
    // The controller's data is only written while its mutex is held.
    std::lock_guard lock(controller.dataMutex());
    controller.data() = unit(0x4210, {0, 0, 0, 0}, {1, 2, 2, 0}, {1, 3, 1, 4});
    controller.data().setDeviceName(std::string("TOVASK 1.2"));
    // As in PicturesByModelAllShipped, 27 picks kZoravirazImage for 0x4210.
    controller.data().setDivisionZORAVIrazValue(27);
  }
  controller.setControls();
  EXPECT_EQ(lines(), QStringLiteral("TOVASK|v1.2 / v1.3rc4"));
  EXPECT_EQ(shownImage(), image(app::kZoravirazImage));

  // Firmware-management mode: the lock, whatever the model.
  controller.setUsbStatus(0xC210);
  controller.setControls();
  EXPECT_EQ(lines(), QStringLiteral("Firmware-|Management"));
  EXPECT_EQ(shownImage(), image(app::kFirmwareManagementImage));

  // Busy: the panel stays as it was.
  controller.setUsbStatus(0x4210);
  controller.setOnProcessing(true);
  // While the controller is busy, setControls leaves the panel alone, so it keeps the
  // firmware-management lines even though the status changed back.
  controller.setControls();
  EXPECT_EQ(lines(), QStringLiteral("Firmware-|Management"));
}

// A restart hand-over in firmware-management mode shows the unit's picture; the camera shows the
// version it had before the hand-over, other models no version.
TEST_F(ProductPanel, RestartHandOverInFirmwareManagementMode) {
  for (int model : {0x3020, 0x4D10}) {
    // Each model gets a freshly started controller.
    auto& controller = startController();
    controller.setDeviceTarget(model);
    controller.setRecognized(true);
    controller.setUsbStatus(0x8000 + model);
    controller.setStrRestartDFUFirmwareFile(QStringLiteral("image.dfu"));
    controller.setDeviceVersionMajorRestartDFU(1);
    controller.setDeviceVersionMinorRestartDFU(5);
    controller.setDeviceSecondaryVersionTypeRestartDFU(2);
    controller.setDeviceSecondaryVersionRestartDFU(7);
    {
      std::lock_guard lock(controller.dataMutex());
      controller.data().setDeviceRecognized(model);
    }
    // The preset text shows whether the product label is rewritten: for 0x4D10 it stays "before".
    controller.window().lblProduct->setText(QStringLiteral("before"));
    controller.setInformationDeviceRecognized();
    EXPECT_EQ(lines(), model == 0x3020 ? QStringLiteral("Orva Malvoran|v2.7.1.5")
                                       : QStringLiteral("before|"));
    const QString picture = app::productImageFileName(model, 0);
    EXPECT_EQ(shownImage(), image(picture.toLatin1().constData()));
  }
}

TEST_F(ProductPanel, WindowTitleIsTheEditionsEverywhere) {
  auto& controller = startController();
  controller.setDeviceTarget(0x4D40);
  // For all 13 languages the title stays the edition's.
  for (int language = 0; language < 13; ++language) {
    controller.setLanguageManager(language);
    controller.setControls();
    EXPECT_EQ(controller.window().windowTitle(), QString::fromUtf8(edition::kTitle));
  }
}

}  // namespace
}  // namespace app_test
