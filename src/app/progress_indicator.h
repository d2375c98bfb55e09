// A circular progress indicator: a ring of spokes that turns while animated and stands still
// otherwise; its value is kept for whoever reads it.
#pragma once

#include <QTimer>
#include <QWidget>

namespace app {

class CircularProgressIndicator : public QWidget {
  Q_OBJECT

 public:
  explicit CircularProgressIndicator(QWidget* parent = nullptr);

  void startAnimation();
  void stopAnimation();
  bool isAnimating() const { return timer_.isActive(); }
  void setValue(int value) { value_ = value; }
  int value() const { return value_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QTimer timer_;
  int step_ = 0;
  int value_ = 0;
};

}  // namespace app
