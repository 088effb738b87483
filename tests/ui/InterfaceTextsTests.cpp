#include "CommandDialogs.h"
#include "EditorTestSupport.h"

#include "ui/InterfaceLanguage.h"
#include "ui/MainFrame.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QXmlStreamReader>

// Every text the editor shows, read from the real windows: the main window with a chart
// window, its menus, toolbar and status bar, and each dialog and message box that a
// command opens. A text that reads the same in the English and the Polish run is a text
// that escaped the translation (a literal without tr), unless the translation keeps it on
// purpose (a unit, a name); a number in the Polish run shows a decimal comma.
class InterfaceTextsTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestProfile(); }
    void cleanup() { language.Apply(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void NoTextReadsTheSameInBothLanguages();

private:
    CInterfaceLanguage language;
};

namespace {

struct ShownText {
    QString text;
    QString where;
};

void Add(QList<ShownText>& texts, const QString& text, const QString& where) {
    QString plain = text;
    plain.remove(QLatin1Char('&'));
    plain = plain.section(QLatin1Char('\t'), 0, 0).trimmed();
    if (!plain.isEmpty())
        texts.append({plain, where});
}

QString NameOf(const QObject* object) {
    const QString name = object->objectName();
    return QString::fromLatin1(object->metaObject()->className()) +
           (name.isEmpty() ? QString() : "#" + name);
}

void AddActions(QList<ShownText>& texts, const QList<QAction*>& actions, const QString& where) {
    for (const QAction* action : actions) {
        const QString at = where + " > " + action->text();
        Add(texts, action->text(), at);
        Add(texts, action->toolTip(), at + " (tooltip)");
        Add(texts, action->statusTip(), at + " (status)");
        if (action->menu())
            AddActions(texts, action->menu()->actions(), at);
    }
}

// The texts of a window and of all its widgets, except the content of the chart window's
// panes (names and values of the document).
QList<ShownText> TextsOf(QWidget* window) {
    QList<ShownText> texts;
    const QString root = NameOf(window);
    Add(texts, window->windowTitle(), root + " (title)");
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        const QString where = root + " > " + NameOf(widget);
        Add(texts, widget->toolTip(), where + " (tooltip)");
        Add(texts, widget->statusTip(), where + " (status)");
        Add(texts, widget->whatsThis(), where + " (what's this)");
        if (auto* label = qobject_cast<QLabel*>(widget))
            Add(texts, label->text(), where);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            Add(texts, button->text(), where);
        else if (auto* box = qobject_cast<QGroupBox*>(widget))
            Add(texts, box->title(), where);
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            Add(texts, edit->placeholderText(), where + " (placeholder)");
        else if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                Add(texts, tabs->tabText(i), where + " (tab)");
        else if (auto* header = qobject_cast<QHeaderView*>(widget); header && header->model())
            for (int i = 0; i < header->count(); ++i)
                Add(texts, header->model()->headerData(i, header->orientation()).toString(),
                    where + " (column)");
        if (auto* menu = qobject_cast<QMenu*>(widget))
            AddActions(texts, menu->actions(), where);
    }
    if (auto* frame = qobject_cast<QMainWindow*>(window))
        AddActions(texts, frame->menuBar()->actions(), root + " > menu");
    return texts;
}

// The numbers shown in the edits and labels of a window.
QStringList NumbersOf(QWidget* window) {
    QStringList shown;
    for (const QLineEdit* edit : window->findChildren<QLineEdit*>())
        shown.append(edit->text());
    for (const QLabel* label : window->findChildren<QLabel*>())
        shown.append(label->text());
    return shown;
}

struct Run {
    QList<ShownText> texts;
    QStringList numbers;
    QStringList commandsWithoutWindow;
};

// Reads the main window with one chart window and a selected point, then the window each
// command opens.
Run ReadEditor() {
    Run run;
    EditorWithPoint editor;
    run.texts = TextsOf(&editor.shown.frame);
    run.commandsWithoutWindow =
        ReadCommandDialogs(editor.shown.frame, [&](int command, QDialog& dialog) {
            run.texts += TextsOf(&dialog);
            // The About box's version is no decimal number.
            if (command != ID_APP_ABOUT)
                run.numbers += NumbersOf(&dialog);
        });
    return run;
}

// Texts that the Polish translation keeps as they are in English: units, names and symbols.
QSet<QString> KeptOnPurpose() {
    QSet<QString> kept;
    QFile ts(QStringLiteral(PSYCHAR_SOURCE_DIR "/src/resources/translations/psychar_pl.ts"));
    if (!ts.open(QIODevice::ReadOnly))
        return kept;
    QXmlStreamReader xml(&ts);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const QString translation = xml.readElementText();
            if (translation == source) {
                QString plain = source;
                kept.insert(
                    plain.remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0).trimmed());
            }
        }
    }
    return kept;
}

// Whether a text has words that a language could change: the program's name and the
// units (the same in both languages) are none.
bool HasWords(QString text) {
    static const QRegularExpression neutral(
        QStringLiteral("\\b(Psychar|kg|kJ|kW|hPa|Pa|bar|cm|mm|dpi|m\\^?3|s|h)\\b"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    return word.match(text.remove(neutral)).hasMatch();
}

} // namespace

void InterfaceTextsTests::NoTextReadsTheSameInBothLanguages() {
    language.Apply(QLocale(QLocale::English, QLocale::UnitedStates));
    const Run english = ReadEditor();
    language.Apply(QLocale(QLocale::Polish, QLocale::Poland));
    const Run polish = ReadEditor();
    // Every command opened its window in both runs.
    QVERIFY2(english.commandsWithoutWindow.isEmpty(),
             qPrintable(english.commandsWithoutWindow.join(", ")));
    QVERIFY2(polish.commandsWithoutWindow.isEmpty(),
             qPrintable(polish.commandsWithoutWindow.join(", ")));

    QSet<QString> englishTexts;
    for (const ShownText& shown : english.texts)
        englishTexts.insert(shown.text);
    const QSet<QString> kept = KeptOnPurpose();
    QStringList untranslated;
    for (const ShownText& shown : polish.texts)
        if (HasWords(shown.text) && englishTexts.contains(shown.text) &&
            !kept.contains(shown.text) && shown.text != QStringLiteral("Psychar"))
            untranslated.append(shown.where + ": \"" + shown.text + "\"");
    untranslated.removeDuplicates();
    for (const QString& text : untranslated)
        qWarning("%s", qPrintable(text));
    QVERIFY2(untranslated.isEmpty(),
             qPrintable(QString("%1 English text(s) in the Polish interface, listed above: pass "
                                "them through tr() and translate them")
                            .arg(untranslated.size())));

    static const QRegularExpression decimalPoint(QStringLiteral("\\d\\.\\d"));
    for (const QString& number : polish.numbers)
        QVERIFY2(!decimalPoint.match(number).hasMatch(), qPrintable(number));
    static const QRegularExpression decimalComma(QStringLiteral("\\d,\\d"));
    QVERIFY(polish.numbers.filter(decimalComma).size() > 5);
}

QTEST_MAIN(InterfaceTextsTests)
#include "InterfaceTextsTests.moc"
