// The pictures of the recognized-device panel: one image per group of headset models, an image for
// no recognized unit and one for a unit in firmware-management mode. They are resources of the
// application, loaded by file name.
#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

namespace app {

// Names with a fixed meaning.
inline constexpr const char* kNoDeviceImage = "no_device.png";
inline constexpr const char* kFirmwareManagementImage = "firmware_management.png";
// The two pictures of model 0x4210.
inline constexpr const char* kZoravirazImage = "zoraviraz.png";
inline constexpr const char* kTovaskImage = "tovask.png";

// The picture of `model`; `divisionZORAVIrazValue` chooses between the two pictures of model
// 0x4210. A model without a picture gives the no-device image.
QString productImageFileName(int model, int divisionZORAVIrazValue);

// Every product picture's file name (not the no-device and firmware-management images).
QStringList productImageFileNames();

// The image of that name (null when there is none).
QPixmap productImage(const QString& name);

}  // namespace app
