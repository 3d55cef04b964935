#include "app/ui/translation.h"

#include "app/language.h"
#include "app/ui/accessible_names.h"
#include "app/ui/binder.h"
#include "app/ui/widgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

namespace veltrix::ui {

namespace {

const char* const kLanguageShown = "veltrixLanguage";
const char* const kNamedByLabel = "veltrixNamedByLabel";
const char* const kWordItems = "veltrixWordItems";

// Once a language other than English has been used, English texts must be put back too; until then
// nothing needs doing, and the English windows are left exactly as the views built them.
bool& everTranslated() {
    static bool translated = false;
    return translated;
}

// Where the Alt+letter mark of a caption is; -1 when it has none ("&&" is an ampersand).
qsizetype mnemonicMark(const QString& caption) {
    const qsizetype mark = caption.indexOf(QLatin1Char('&'));
    if (mark < 0 || mark + 1 >= caption.size() || caption.at(mark + 1) == QLatin1Char('&')) return -1;
    return mark;
}

QString captionIn(const QString& source) {
    const QString key = translationKey(source);
    if (!isTranslatable(key)) return source;
    const QString text = Language::text(key);
    if (text == key) return source;
    // A translation may choose its own Alt+letter, where the English one would clash with another
    // button's in that language; else the English letter is kept where the translation has it.
    const qsizetype mark = mnemonicMark(source);
    const bool ownLetter = mnemonicMark(text) >= 0;
    if (mark < 0) return ownLetter ? translationKey(text) : text;
    return ownLetter ? text : withMnemonicOn(text, source.at(mark + 1));
}

// The captions a name for a screen reader may have been made of: the name itself, or it followed by
// the colon of a label ("Street : " makes "Street").
QStringList captionsOfName(const QString& part) {
    return {part, part + QStringLiteral(" : "), part + QStringLiteral(" :"), part + QLatin1Char(':')};
}

// A screen reader's name in the current language: as a whole, else part by part ("Street, Client
// information"), each part as the caption it was made of says it.
QString nameIn(const QString& english) {
    const QString whole = Language::text(english);
    if (whole != english) return translationKey(whole);
    QStringList parts = english.split(QStringLiteral(", "));
    for (QString& part : parts)
        for (const QString& caption : captionsOfName(part))
            if (const QString text = Language::text(caption); isTranslatable(part) && text != caption) {
                part = nameFromCaption(text);
                break;
            }
    return parts.join(QStringLiteral(", "));
}

// One text of one object: the English source it was made from (or the text itself when the object
// shows something else than it was last given), and what it shows now.
struct Slot {
    QObject* object;
    QByteArray name;

    QString source(const QString& current) const {
        const QVariant shown = object->property("veltrixShown_" + name);
        if (shown.isValid() && shown.toString() == current)
            return object->property("veltrixEnglish_" + name).toString();
        return current;
    }
    // The text to show for `current` in the current language; remembers where it came from.
    QString translate(const QString& current) const {
        const QString english = source(current);
        const QString out = name == "name" ? nameIn(english) : captionIn(english);
        if (out == english && !object->property("veltrixShown_" + name).isValid()) return current;
        object->setProperty("veltrixEnglish_" + name, english);
        object->setProperty("veltrixShown_" + name, out);
        return out;
    }
};

// Visits every text of `w` with its slot; `set` puts a new text in place.
template <typename Visit> void forEachText(QWidget* w, Visit&& visit) {
    const auto one = [&visit, w](const char* slot, const QString& current, auto&& set) {
        if (!current.isEmpty()) visit(Slot{w, QByteArray(slot)}, current, set);
    };
    if (w->isWindow()) one("title", w->windowTitle(), [w](const QString& t) { w->setWindowTitle(t); });
    one("tip", w->toolTip(), [w](const QString& t) { w->setToolTip(t); });
    // A name given for a screen reader; one taken from a label follows that label (namesByLabels()).
    if (!w->property(kNamedByLabel).toBool())
        one("name", w->accessibleName(), [w](const QString& t) { w->setAccessibleName(t); });
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        one("text", b->text(), [b](const QString& t) { b->setText(t); });
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        one("text", l->text(), [l](const QString& t) { l->setText(t); });
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        one("text", g->title(), [g](const QString& t) { g->setTitle(t); });
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        one("hint", e->placeholderText(), [e](const QString& t) { e->setPlaceholderText(t); });
        // A display shows what the logic writes: a fixed text of it reads in the language too.
        if (e->isReadOnly()) one("text", e->text(), [e](const QString& t) { e->setText(t); });
    } else if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->property(kWordItems).toBool()) {
        for (int i = 0; i < combo->count(); ++i)
            one(QByteArray("item" + QByteArray::number(i)).constData(), combo->itemText(i),
                [combo, i](const QString& t) { combo->setItemText(i, t); });
    } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        for (int i = 0; i < tabs->count(); ++i) {
            one(QByteArray("tab" + QByteArray::number(i)).constData(), tabs->tabText(i),
                [tabs, i](const QString& t) { tabs->setTabText(i, t); });
            one(QByteArray("tabTip" + QByteArray::number(i)).constData(), tabs->tabToolTip(i),
                [tabs, i](const QString& t) { tabs->setTabToolTip(i, t); });
        }
    } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
        for (int c = 0; c < table->columnCount(); ++c)
            if (QTableWidgetItem* item = table->horizontalHeaderItem(c))
                one(QByteArray("column" + QByteArray::number(c)).constData(), item->text(),
                    [item](const QString& t) { item->setText(t); });
    } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
        if (QTreeWidgetItem* header = tree->headerItem())
            for (int c = 0; c < header->columnCount(); ++c)
                one(QByteArray("column" + QByteArray::number(c)).constData(), header->text(c),
                    [header, c](const QString& t) { header->setText(c, t); });
    }
}

// The English captions of a table whose model gives them (Language::tableText); none for a table
// whose header the view holds itself.
QStringList modelCaptions(QWidget* w) {
    QStringList captions;
    auto* view = qobject_cast<QAbstractItemView*>(w);
    QAbstractItemModel* model = view ? view->model() : nullptr;
    if (!model) return captions;
    for (int c = 0; c < model->columnCount(); ++c)
        if (const QVariant caption = model->headerData(c, Qt::Horizontal, Language::kSourceTextRole);
            caption.isValid())
            captions << caption.toString();
    return captions;
}

// A table's model says its captions and fixed cells in the language of the moment: the view only
// has to read them again.
void rereadModel(QWidget* w) {
    if (modelCaptions(w).isEmpty()) return;
    auto* view = static_cast<QAbstractItemView*>(w);
    QAbstractItemModel* model = view->model();
    emit model->headerDataChanged(Qt::Horizontal, 0, model->columnCount() - 1);
    view->viewport()->update();
}

// The English text a widget's slot was made from, whatever it shows now.
QString englishOf(QObject* object, const char* slot, const QString& current) {
    return Slot{object, QByteArray(slot)}.source(current);
}

// Inputs that a screen reader names by the label before them: the label's English text made a name
// is what they are called, and they are marked so, to follow the label in every language.
void markNamesByLabels(const QList<QWidget*>& widgets) {
    for (QWidget* w : widgets)
        if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy()) {
            QWidget* input = label->buddy();
            if (input->property(kNamedByLabel).toBool()) continue;
            const QString english = englishOf(label, "text", label->text());
            if (!input->accessibleName().isEmpty() && input->accessibleName() == nameFromCaption(english))
                input->setProperty(kNamedByLabel, true);
        }
}

QList<QWidget*> widgetsUnder(QWidget* root) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    QList<QWidget*> ours;
    for (QWidget* w : widgets)
        if (w == root || !isQtInternal(w)) ours << w;
    return ours;
}

// Windows follow a change of language, and a window made or hidden meanwhile catches up when shown.
class LanguageFollower : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::LanguageChange || type == QEvent::Show) && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && w->property(kLanguageShown).toString() != Language::current())
                retranslate(w);
        }
        return QObject::eventFilter(watched, event);
    }
};

void followLanguageChanges() {
    static LanguageFollower* follower = nullptr;
    if (follower || !qApp) return;
    follower = new LanguageFollower;
    follower->setParent(qApp);
    qApp->installEventFilter(follower);
}

} // namespace

QString translationKey(const QString& english) {
    QString key = english;
    if (const qsizetype mark = mnemonicMark(key); mark >= 0) key.remove(mark, 1);
    return key;
}

bool isTranslatable(const QString& english) {
    for (const QChar c : english)
        if (c.isLetter()) return true;
    return false;
}

void retranslate(QWidget* root) {
    followLanguageChanges();
    if (!root) return;
    if (Language::current() != QLatin1String("en")) everTranslated() = true;
    if (!everTranslated()) return;
    const QList<QWidget*> widgets = widgetsUnder(root);
    markNamesByLabels(widgets);
    for (QWidget* w : widgets)
        forEachText(w, [](const Slot& slot, const QString& current, auto&& set) {
            const QString shown = slot.translate(current);
            if (shown != current) set(shown);
        });
    for (QWidget* w : widgets)
        rereadModel(w);
    for (QWidget* w : widgets)
        if (auto* label = qobject_cast<QLabel*>(w);
            label && label->buddy() && label->buddy()->property(kNamedByLabel).toBool())
            label->buddy()->setAccessibleName(nameFromCaption(label->text()));
    if (root->isWindow()) root->setProperty(kLanguageShown, Language::current());
}

void translateItems(QComboBox* combo) {
    combo->setProperty(kWordItems, true);
}

QString shownText(QWidget* widget, const QString& text) {
    if (!everTranslated()) return text;
    // The logic's text is the new source, whatever the widget showed before.
    const Slot slot{widget, QByteArray("text")};
    widget->setProperty("veltrixShown_text", QVariant());
    return slot.translate(text);
}

QStringList translatableTexts(QWidget* root) {
    QStringList texts;
    if (!root) return texts;
    const QList<QWidget*> widgets = widgetsUnder(root);
    markNamesByLabels(widgets);
    QStringList names;
    for (QWidget* w : widgets)
        forEachText(w, [&texts, &names](const Slot& slot, const QString& current, auto&&) {
            const QString key = translationKey(slot.source(current));
            if (!isTranslatable(key)) return;
            if (slot.name == "name")
                names << key.split(QStringLiteral(", "));
            else if (!texts.contains(key))
                texts << key;
        });
    for (QWidget* w : widgets)
        for (const QString& caption : modelCaptions(w))
            if (isTranslatable(caption) && !texts.contains(caption)) texts << caption;
    // A name's parts need a translation of their own only where no caption they were made of has one.
    for (const QString& part : std::as_const(names)) {
        bool known = !isTranslatable(part);
        for (const QString& caption : captionsOfName(part))
            known = known || texts.contains(caption);
        if (!known) texts << part;
    }
    return texts;
}

} // namespace veltrix::ui
