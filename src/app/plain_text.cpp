/*
 * Escapes text into rich text that Qt shows literally in a tooltip.
 */
#include "app/plain_text.h"

#include <QTextDocument>

namespace app {

QString plainToolTip(const QString& text) {
  return text.isEmpty() ? QString() : Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

}  // namespace app
