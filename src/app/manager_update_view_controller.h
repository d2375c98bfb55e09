// The application-update page (mode 2): offers the newer version of this application that the
// update check found. Yes opens its download in the web browser and ends the application, No goes
// on to device selection, Release Notes opens the release notes.
#pragma once

#include "app/detail_view_controller.h"

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QUrl>

namespace app {

class ManagerUpdateViewController : public DetailViewController {
  Q_OBJECT

 public:
  ManagerUpdateViewController();

  // Turns the shortcut display off and refreshes the page.
  void initializeObject();

  // The instruction text in the current UI language, naming the newer version and this one.
  QString stringInstruction() const;
  // The release-notes page on the server.
  static QUrl releaseNotesUrl();

  // Yes: hands the download address to the web browser and ends the application at once (the
  // configuration archive is not written). When the browser does not take the address, a message
  // box says so and gives the address, and the application stays.
  void okUpdate();
  // No: device selection without updating.
  void cancelUpdate();
  // Release Notes: opens the release-notes page in the web browser.
  void releaseNotes();

  QLabel* tfInstruction() const { return tfInstruction_; }
  QPushButton* btnYes() const { return btnYes_; }
  QPushButton* btnNo() const { return btnNo_; }
  QPushButton* btnReleaseNotes() const { return btnReleaseNotes_; }

  void setControls() override;
  void setShortcuts() override;

 private:
  QLabel* tfInstruction_ = nullptr;
  QPushButton* btnYes_ = nullptr;
  QPushButton* btnNo_ = nullptr;
  QPushButton* btnReleaseNotes_ = nullptr;
};

}  // namespace app
