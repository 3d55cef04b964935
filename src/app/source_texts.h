#pragma once

#include <QString>
#include <QStringList>

namespace veltrix {

// The fixed texts the logic shows a person, as written in the sources: what the texts tool puts in
// the translation files beside the windows' own texts, and what the translation check holds them to.
// Found in the sources under a folder:
// - a message, question or caption given as a literal: message.error(QStringLiteral("...")), with
//   the pieces of a name put together with it as %1 ("Project saved: " + name is "Project saved: %1");
// - every literal given to Language::text or Language::tableText, and each one marked with
//   QT_TRANSLATE_NOOP("Veltrix", "...").
// The views' own texts are left to the windows, which show them (files under a ui/ folder count only
// for their marked and Language::text texts). A text with markup or escapes other than a line break or
// a quote, or without a word in it, is none.
QStringList sourceTexts(const QString& folder);

// The same for the text of one source file.
QStringList sourceTextsOf(const QString& code, bool viewFile);

} // namespace veltrix
