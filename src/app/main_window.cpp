/*
 * Builds every control of the main window in code. Each control is placed from a bottom-left frame
 * of geometry.h, converted against the 440-point content height. Controls created later stack
 * above earlier siblings, so backgrounds come before the labels and buttons laid over them. Keys
 * that press buttons are window actions recorded in buttonKeys_, so buttonKey can report them and
 * shortcutLabel can render them for the shortcut labels.
 */
#include "app/main_window.h"

#include "app/geometry.h"
#include "app/plain_text.h"
#include "app/resources.h"

#include <edition.h>

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPixmap>

namespace app {

namespace {

// For example, kDetailBox (190, 40, 522 by 272) becomes QRect(190, 128, 522, 272), since 440 − 40
// − 272 = 128.
template <typename Widget>
Widget* place(QWidget* parent, const Frame& frame) {
  auto* widget = new Widget(parent);  // owned by its parent
  widget->setGeometry(frameFromBottomLeft(kWindowSize.height(), frame));
  return widget;
}

// Auto-fill is what makes the Window colour paint behind the widget; without it the parent shows
// through.
void setColors(QWidget* widget, const QColor& background, const QColor& text) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::WindowText, text);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

// Changes only the text colour; the background stays as the parent paints it.
void setTextColor(QWidget* widget, const QColor& text) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, text);
  widget->setPalette(palette);
}

// A button without a look of its own over a label: the label shows, the button takes the clicks.
QPushButton* overlayButton(QWidget* parent, const QRect& geometry) {
  auto* button = new QPushButton(parent);  // owned by its parent
  button->setGeometry(geometry);
  button->setFlat(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
  return button;
}

// Room around a tab-list row's title.
constexpr QMargins kListTabTitleMargins{6, 0, 4, 0};

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  registerAppResources();
  setWindowTitle(QString::fromUtf8(edition::kTitle));

  view = new ZADIDivezidizAzerideView(this);
  view->setFixedSize(kWindowSize);
  setCentralWidget(view);
  // The content keeps its size; the window adds the menu bar to it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  imgManagerImg = place<PlainLabel>(view, window_frames::kManagerImage);
  imgManagerImg->setScaledContents(true);

  // Pointers to the members, so one loop can fill them. Index i takes frame kMainButtons[i] and
  // key mainKeys[i], so the three arrays must keep the same order: Ctrl+S selection, Ctrl+R
  // recognition, Ctrl+U update, Ctrl+E restore, Ctrl+T settings.
  ORVABluetoothMainButton** buttons[] = {&btnDeviceSelection, &btnDeviceRecognition,
                                         &btnFirmwareUpdate, &btnFirmwareRestore,
                                         &btnDeviceSettings};
  for (std::size_t i = 0; i < std::size(buttons); ++i) {
    *buttons[i] = place<ORVABluetoothMainButton>(view, window_frames::kMainButtons[i]);
  }
  const Qt::Key mainKeys[] = {Qt::Key_S, Qt::Key_R, Qt::Key_U, Qt::Key_E, Qt::Key_T};
  for (std::size_t i = 0; i < std::size(buttons); ++i) {
    addButtonKey(*buttons[i], QKeySequence(Qt::CTRL | mainKeys[i]));
  }
  btnAbout = place<QPushButton>(view, window_frames::kAboutButton);
  btnAbout->setText(QStringLiteral("?"));
  btnLanguageManager = place<QPushButton>(view, window_frames::kLanguageButton);
  btnLanguageManager->setIconSize(QSize(36, 20));
  btnClose = place<QPushButton>(view, window_frames::kCloseButton);
  btnClose->setText(QStringLiteral("×"));

  FittedLabel** shortcutLabels[] = {&lblShortcutsKeys, &lblShortcutsAbout,
                                    &lblShortcutsLanguageManager, &lblShortcutsClose};
  const Frame shortcutFrames[] = {window_frames::kShortcutsKeys, window_frames::kShortcutsAbout,
                                  window_frames::kShortcutsLanguageManager,
                                  window_frames::kShortcutsClose};
  for (std::size_t i = 0; i < std::size(shortcutLabels); ++i) {
    auto* label = place<FittedLabel>(view, shortcutFrames[i]);
    // The keys label at the right edge is right-aligned; the three under the small buttons are
    // centred.
    label->setAlignment(i == 0 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
    setTextColor(label, Qt::white);
    label->hide();
    *shortcutLabels[i] = label;
  }

  lblDetailTitle = place<FittedLabel>(view, window_frames::kDetailTitle);
  lblDetailTitle->setAutoFillBackground(true);
  lblDetailTitle->setAlignment(Qt::AlignCenter);

  lblDetailTitlePagesBottomLine = place<PlainLabel>(view, window_frames::kHeaderBottomLine);
  setColors(lblDetailTitlePagesBottomLine, palette().color(QPalette::Window), Qt::black);
  // Backgrounds are created before the foreground labels on the same frames, and the overlay
  // buttons after both, so the buttons lie on top and receive the clicks.
  lblDetailTitlePagesFirstBackground = place<PlainLabel>(view, window_frames::kHeaderFirst);
  lblDetailTitlePagesSecondBackground = place<PlainLabel>(view, window_frames::kHeaderSecond);
  lblDetailTitlePagesFirstForeground = place<FittedLabel>(view, window_frames::kHeaderFirst);
  lblDetailTitlePagesSecondForeground = place<FittedLabel>(view, window_frames::kHeaderSecond);
  for (QLabel* background :
       {lblDetailTitlePagesFirstBackground, lblDetailTitlePagesSecondBackground}) {
    setColors(background, Qt::black, Qt::white);
  }
  for (FittedLabel* label :
       {lblDetailTitlePagesFirstForeground, lblDetailTitlePagesSecondForeground}) {
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
  }
  btnDetailTitlePagesFirst =
      overlayButton(view, frameFromBottomLeft(kWindowSize.height(), window_frames::kHeaderFirst));
  btnDetailTitlePagesSecond =
      overlayButton(view, frameFromBottomLeft(kWindowSize.height(), window_frames::kHeaderSecond));
  addButtonKey(btnDetailTitlePagesFirst, QKeySequence(Qt::CTRL | Qt::Key_1));
  addButtonKey(btnDetailTitlePagesSecond, QKeySequence(Qt::CTRL | Qt::Key_2));
  for (QWidget* control : headerControls()) {
    control->hide();
  }

  boxDetail = place<QWidget>(view, window_frames::kDetailBox);
  boxDetail->setAutoFillBackground(true);

  tfStatus = place<FittedLabel>(view, window_frames::kStatusLine);
  tfStatus->setAutoFillBackground(true);
  tfStatus->setIndent(6);
  tfStatus->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The button covers exactly the status line's frame and is created after it, so once shown it
  // takes clicks over the whole line.
  btnStatus = place<QPushButton>(view, window_frames::kStatusButton);
  btnStatus->setFlat(true);
  btnStatus->hide();

  boxListTabsBox = place<QWidget>(view, window_frames::kListTabsBox);
  boxListTabsBox->setAutoFillBackground(true);
  // Rows are placed top-down in the box's own coordinates, without frameFromBottomLeft: row i
  // starts at i × 30, so row 0 is the top. The box is three rows high, one per entry of
  // btnListTabs. Each row's label is created before its button, so the button lies above it.
  for (std::size_t i = 0; i < btnListTabs.size(); ++i) {
    const QRect row(0, static_cast<int>(i) * window_frames::kListTabRowHeight,
                    window_frames::kListTabsBox.width, window_frames::kListTabRowHeight);
    auto* label = new PlainLabel(boxListTabsBox);  // owned by the box
    label->setGeometry(row);
    label->setAutoFillBackground(true);
    lblListTabs[i] = label;
    auto* button = new FittedButton(boxListTabsBox, Qt::AlignLeft | Qt::AlignVCenter,
                                    kListTabTitleMargins);  // owned by the box
    button->setGeometry(row);
    button->setFocusPolicy(Qt::NoFocus);
    btnListTabs[i] = button;
  }
  boxListTabsBox->hide();

  imgProduct = place<PlainLabel>(view, window_frames::kProductImage);
  imgProduct->setAlignment(Qt::AlignCenter);
  lblProduct = place<FittedLabel>(view, window_frames::kProductLine);
  lblVersion = place<FittedLabel>(view, window_frames::kVersionLine);
  for (FittedLabel* line : {lblProduct, lblVersion}) {
    line->setAlignment(Qt::AlignCenter);
    setTextColor(line, Qt::white);
  }

  menuApplication = menuBar()->addMenu(QString::fromUtf8(edition::kTitle));
  menuItemAbout = menuApplication->addAction(QString());
  menuItemAbout->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
  menuItemManagerLanguage = menuApplication->addAction(QString());
  menuItemManagerLanguage->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
  menuApplication->addSeparator();
  menuItemHideThis = menuApplication->addAction(QString());
  menuItemHideThis->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  menuApplication->addSeparator();
  menuItemQuit = menuApplication->addAction(QString());
  menuItemQuit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  // With QuitRole, Qt can move Quit to the place the platform expects in the application menu.
  menuItemQuit->setMenuRole(QAction::QuitRole);

  menuHelp = menuBar()->addMenu(QString());
  menuItemOnlineHelp = menuHelp->addAction(QString());
  menuItemDiagnosticLog = menuHelp->addAction(QString());
  menuItemKeyboradShortcuts = menuHelp->addAction(QString());
  menuItemKeyboradShortcuts->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
  menuItemShowPrecaution = menuHelp->addAction(QString());

  actionGoNext = new QAction(this);  // owned by the window
  actionGoNext->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Right));
  actionGoBack = new QAction(this);
  actionGoBack->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Left));
  // These actions sit in no menu, so adding them to the window is what makes their shortcuts work.
  addAction(actionGoNext);
  addAction(actionGoBack);
  // The layout is activated now so the window takes its fixed size, content plus menu bar, before
  // it is first shown.
  layout()->activate();
}

// A key of the window that presses `button`, as long as the button is shown and enabled. (A
// button's own shortcut would not do: setting its title resets it.)
void MainWindow::addButtonKey(QAbstractButton* button, const QKeySequence& key) {
  // The action belongs to the window, so its key works wherever focus is inside the window; the
  // map entry is what buttonKey looks up.
  auto* action = new QAction(this);  // owned by the window
  action->setShortcut(key);
  connect(action, &QAction::triggered, button, [button] {
    // Hiding or disabling a button also turns off its key.
    if (button->isEnabled() && !button->isHidden()) {
      button->click();
    }
  });
  addAction(action);
  buttonKeys_[button] = key;
}

// A button never passed to addButtonKey gives an empty sequence, which shortcutLabel turns into an
// empty string.
QKeySequence MainWindow::buttonKey(const QAbstractButton* button) const {
  const auto found = buttonKeys_.find(button);
  return found != buttonKeys_.end() ? found->second : QKeySequence();
}

// Only the first combination of the sequence is used. Modifiers always come in the order Shift,
// Alt, Control; arrows get a triangle, any other key Qt's name for it: Ctrl+1 gives "[C]-1".
QString shortcutLabel(const QKeySequence& sequence) {
  if (sequence.isEmpty()) {
    return QString();
  }
  const QKeyCombination combination = sequence[0];
  const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
  QString label;
  if (modifiers & Qt::ShiftModifier) {
    label += QStringLiteral("[S]");
  }
  if (modifiers & Qt::AltModifier) {
    label += QStringLiteral("[O]");
  }
  if (modifiers & Qt::ControlModifier) {
    label += QStringLiteral("[C]");
  }
  switch (combination.key()) {
    case Qt::Key_Right:
      return label + QStringLiteral("-▶");
    case Qt::Key_Left:
      return label + QStringLiteral("-◀");
    default:
      return label + QLatin1Char('-') + QKeySequence(combination.key()).toString();
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // If mayClose returns false, the event is ignored and the window stays open; the base handler
  // runs only otherwise.
  if (mayClose && !mayClose()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

}  // namespace app
