#include "app/main_window.h"

#include "app/geometry.h"
#include "app/resources.h"

#include <edition.h>

#include <QCloseEvent>
#include <QPixmap>

namespace app {

namespace {

template <typename Widget>
Widget* place(QWidget* parent, const Frame& frame) {
  auto* widget = new Widget(parent);  // owned by its parent
  widget->setGeometry(frameFromBottomLeft(kWindowSize.height(), frame));
  return widget;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  registerAppResources();
  setWindowTitle(QString::fromUtf8(edition::kTitle));
  setFixedSize(kWindowSize);

  view = new ZADIDivezidizAzerideView(this);
  view->setFixedSize(kWindowSize);
  setCentralWidget(view);

  imgManagerImg = place<QLabel>(view, window_frames::kManagerImage);
  imgManagerImg->setScaledContents(true);

  ORVABluetoothMainButton** buttons[] = {&btnDeviceSelection, &btnDeviceRecognition,
                                         &btnFirmwareUpdate, &btnFirmwareRestore,
                                         &btnDeviceSettings};
  for (std::size_t i = 0; i < std::size(buttons); ++i) {
    *buttons[i] = place<ORVABluetoothMainButton>(view, window_frames::kMainButtons[i]);
  }
  btnAbout = place<QPushButton>(view, window_frames::kAboutButton);
  btnAbout->setText(QStringLiteral("?"));
  btnLanguageManager = place<QPushButton>(view, window_frames::kLanguageButton);
  btnClose = place<QPushButton>(view, window_frames::kCloseButton);
  btnClose->setText(QStringLiteral("×"));

  lblDetailTitle = place<QLabel>(view, window_frames::kDetailTitle);
  lblDetailTitle->setAutoFillBackground(true);
  lblDetailTitle->setAlignment(Qt::AlignCenter);

  boxDetail = place<QWidget>(view, window_frames::kDetailBox);
  boxDetail->setAutoFillBackground(true);

  tfStatus = place<QLabel>(view, window_frames::kStatusLine);
  tfStatus->setAutoFillBackground(true);
  tfStatus->setIndent(6);
  btnStatus = place<QPushButton>(view, window_frames::kStatusButton);
  btnStatus->setFlat(true);
  btnStatus->hide();

  boxListTabsBox = place<QWidget>(view, window_frames::kListTabsBox);
  boxListTabsBox->hide();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (mayClose && !mayClose()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

}  // namespace app
