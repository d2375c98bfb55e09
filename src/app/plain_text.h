// Every text of the window is shown as it is. Texts from a server, a file or a unit (file names,
// the unit's name, versions, backup values) may hold markup; Qt would take such a text for rich
// text and render it (images of local files included). Labels are therefore `PlainLabel`s, and
// tooltips that may show such a text go through `plainToolTip`.
#pragma once

#include <QLabel>
#include <QString>

namespace app {

// A label that never interprets its text.
class PlainLabel : public QLabel {
 public:
  explicit PlainLabel(QWidget* parent = nullptr) : QLabel(parent) { setTextFormat(Qt::PlainText); }
  PlainLabel(const QString& text, QWidget* parent) : PlainLabel(parent) { setText(text); }
};

// The tooltip text that shows `text` as it is: a tooltip has no plain-text setting, so the text is
// escaped into rich text of its own (line breaks kept); an empty text stays empty (no tooltip).
QString plainToolTip(const QString& text);

}  // namespace app
