#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

namespace veltrix::ui {

// The views build their widgets with the English texts; these show them in the chosen language.
// Each text a widget shows (caption, title, tab, tool tip, placeholder, column header, window title,
// a display's text) keeps its English source beside it, so that any language, English again included,
// can be shown from it. A text the logic changes later is taken as the new source.

// Shows every text under `root` (itself included) in the current language. Windows do this by
// themselves when the language changes and when first shown; the binder after binding a page.
void retranslate(QWidget* root);

// Marks a combo whose choices are words of the program's ("all kinds"), not data (ports, sites, codes):
// they read in the language, and the field keeps the English choice.
void translateItems(QComboBox* combo);

// What `widget` shows for the English `text` its field gives it.
QString shownText(QWidget* widget, const QString& text);

// The English texts under `root` that a language translates (each once, in the order found), as the
// lookup key: without the Alt+letter mark.
QStringList translatableTexts(QWidget* root);

// `english` as the key it is translated by, and whether it is a text at all (not a number or a sign).
QString translationKey(const QString& english);
bool isTranslatable(const QString& english);

} // namespace veltrix::ui
