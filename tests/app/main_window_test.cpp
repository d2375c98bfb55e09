/*
 * Checks that a main window, made under its own QApplication, is visible once shown and carries
 * the edition's title.
 */
#include "app/main_window.h"

#include <edition.h>

#include <gtest/gtest.h>
#include <QApplication>

namespace {

TEST(MainWindow, OpensWithTheEditionsTitle) {
  int argc = 1;
  char name[] = "app_tests";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  app::MainWindow window;
  window.show();
  EXPECT_EQ(window.windowTitle().toStdString(), edition::kTitle);
  EXPECT_TRUE(window.isVisible());
}

}  // namespace
