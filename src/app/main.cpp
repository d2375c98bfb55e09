/*
 * Starts the application: names it, creates the controller and its delegate, routes quitting
 * through the delegate, then initializes the controller and shows its window before the event
 * loop.
 */
#include "app/app_controller.h"
#include "app/app_delegate.h"
#include "app/main_window.h"
#include "app/quit_signals.h"
#include "app/resources.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ostrivane-device-manager"));
  // The installed desktop entry's name, so the desktop shows the window under its entry and icon.
  QApplication::setDesktopFileName(QStringLiteral("ostrivane-device-manager"));
  QApplication::setWindowIcon(app::applicationIcon());
  app::ZADIDivezidizAzerideAppController controller;
  app::ZADIDivezidizAzerideAppDelegate delegate(controller);
  QObject::connect(&application, &QApplication::aboutToQuit, &delegate,
                   [&delegate] { delegate.applicationWillTerminate(); });
  // Kept alive until exec() returns, so signals are handled for the whole event loop.
  const app::QuitSignals quitSignals([&delegate](int signal) { delegate.quitOnSignal(signal); });
  controller.initializeObject();
  controller.window().show();
  return QApplication::exec();
}
