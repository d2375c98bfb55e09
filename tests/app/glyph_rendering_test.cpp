// Japanese, Korean and Chinese texts of the window are drawn with real glyphs. A system without a
// font for them (no CJK font installed) draws every character as the same empty box, so a text
// then looks exactly like the same text with its characters replaced by a code point no font has.
#include "app_fixture.h"

#include "app/main_button.h"
#include "app/main_window.h"
#include "app/text_fitting.h"
#include "text/catalog.h"

#include <QImage>

namespace app_test {
namespace {

// The text with every character outside ASCII replaced by U+0378, which is unassigned: no font
// has a glyph for it.
QString withoutGlyphs(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    if (c.unicode() > 0x7F) c = QChar(0x0378);
  }
  return out;
}

template <typename Widget>
QImage renderedWith(Widget* widget, const QString& text) {
  widget->setText(text);
  return widget->grab().toImage();
}

class GlyphRendering : public ShellTest {};

TEST_F(GlyphRendering, StatusAndMainButtonsShowGlyphsInJapaneseKoreanAndChinese) {
  auto& controller = startController();
  auto& window = controller.window();
  window.show();
  for (const int language : {ui_text::kJapanese, ui_text::kKorean, ui_text::kChinese}) {
    SCOPED_TRACE(language);
    controller.setLanguageManager(language);
    controller.setControls();
    controller.setStatusWithDefault();
    const auto check = [](auto* widget) {
      const QString text = widget->text();
      ASSERT_NE(text, withoutGlyphs(text)) << "no text of the language: " << text.toStdString();
      const QImage shown = renderedWith(widget, text);
      const QImage boxes = renderedWith(widget, withoutGlyphs(text));
      widget->setText(text);
      EXPECT_NE(shown, boxes) << text.toStdString() << " is drawn as empty boxes";
    };
    check(window.tfStatus);
    for (app::ORVABluetoothMainButton* button : window.mainButtons()) check(button);
  }
}

}  // namespace
}  // namespace app_test
