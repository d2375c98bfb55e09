#include "app/main_window.h"

#include <edition.h>

#include <QLabel>

namespace app {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QString::fromUtf8(edition::kTitle));
  setFixedSize(800, 600);
  auto* label = new QLabel(QString::fromUtf8(edition::kTitle), this);
  label->setAlignment(Qt::AlignCenter);
  setCentralWidget(label);
}

}  // namespace app
