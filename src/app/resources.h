// The images compiled into the app library.
#pragma once

#include <QIcon>

namespace app {

// Registers the library's image resources (a static library must do so itself); safe to call
// more than once.
void registerAppResources();

inline constexpr const char* kBackgroundImage = ":/images/background.png";
// The edition's home image, on the device-selection page's Home button.
inline constexpr const char* kHomeImage = ":/images/home.png";
// The edition's application icon (the desktop entry's icon).
inline constexpr const char* kApplicationIconImage = ":/images/app_icon.png";

// The edition's application icon, from the library's resources.
QIcon applicationIcon();

}  // namespace app
