#include "EditorTestSupport.h"
#include "ShownMainFrame.h"

#include "document/PsycharDoc.h"
#include "ui/ChildFrame.h"
#include "ui/InterfaceLanguage.h"
#include "ui/MainFrame.h"
#include "ui/dialogs/LayerEditDlg.h"
#include "ui/dialogs/LayersDlg.h"
#include "ui/dialogs/OptionsTabDlg.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>

#include <map>
#include <memory>

namespace {

// The mnemonic of a text ("&Left" gives Alt+L), empty for a text without one.
QKeySequence MnemonicOf(const QString& text) {
    return QKeySequence::mnemonic(text);
}

// The texts with mnemonics of the buttons, the labels of a buddy and the group boxes in the
// widget, so that two of one key can be told apart.
std::multimap<QString, QString> Mnemonics(const QWidget& widget) {
    std::multimap<QString, QString> found;
    const auto add = [&found](const QString& text) {
        if (const QKeySequence key = MnemonicOf(text); !key.isEmpty())
            found.emplace(key.toString(), text);
    };
    for (const QAbstractButton* button : widget.findChildren<QAbstractButton*>())
        add(button->text());
    for (const QLabel* label : widget.findChildren<QLabel*>())
        if (label->buddy())
            add(label->text());
    for (const QGroupBox* group : widget.findChildren<QGroupBox*>())
        add(group->title());
    return found;
}

// Every key that two texts share, with those texts.
QStringList Clashes(const std::multimap<QString, QString>& mnemonics) {
    QStringList clashes;
    for (auto at = mnemonics.begin(); at != mnemonics.end();) {
        const auto [first, last] = mnemonics.equal_range(at->first);
        if (std::distance(first, last) > 1) {
            QStringList texts;
            for (auto each = first; each != last; ++each)
                texts.append(each->second);
            clashes.append(at->first + ": " + texts.join(" / "));
        }
        at = last;
    }
    return clashes;
}

// The widgets of the page that Tab stops at, in the order it does.
QList<QWidget*> TabChain(QWidget& page) {
    QList<QWidget*> chain;
    QWidget* start = page.window();
    for (QWidget* widget = start->nextInFocusChain(); widget != start;
         widget = widget->nextInFocusChain())
        if (page.isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) &&
            widget->isVisibleTo(&page))
            chain.append(widget);
    return chain;
}

// A step of Tab that goes back up the page without moving to a column on the right.
QString FirstStepBack(QWidget& page) {
    const QList<QWidget*> chain = TabChain(page);
    for (int index = 1; index < chain.size(); ++index) {
        const QRect from(chain[index - 1]->mapTo(&page, QPoint()), chain[index - 1]->size());
        const QRect to(chain[index]->mapTo(&page, QPoint()), chain[index]->size());
        if (to.top() < from.top() && to.left() <= from.right())
            return QString("%1 -> %2")
                .arg(chain[index - 1]->metaObject()->className(),
                     chain[index]->metaObject()->className());
    }
    return QString();
}

} // namespace

// The keyboard of the options sheet and the layer dialogs, in English and Polish: no two
// controls of a page share a mnemonic (the sheet's buttons count on every page), and Tab
// goes through a page and a dialog as they read, down each column.
class DialogKeyboardTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseTestProfile(); }
    void cleanup() { language.Apply(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void OptionPagesHaveOwnMnemonicsAndReadInTabOrder_data() { Languages(); }
    void OptionPagesHaveOwnMnemonicsAndReadInTabOrder();
    void LayerDialogsHaveOwnMnemonicsAndReadInTabOrder_data() { Languages(); }
    void LayerDialogsHaveOwnMnemonicsAndReadInTabOrder();
    void FileMenuHasOwnMnemonics_data() { Languages(); }
    void FileMenuHasOwnMnemonics();

private:
    void Languages();

    CInterfaceLanguage language;
};

void DialogKeyboardTests::Languages() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("Polish") << QLocale(QLocale::Polish, QLocale::Poland);
}

void DialogKeyboardTests::FileMenuHasOwnMnemonics() {
    QFETCH(QLocale, locale);
    language.Apply(locale);
    ShownMainFrame editor(QSize(1200, 900));
    editor.frame.NewDocument();
    const QList<QAction*> menus = editor.frame.menuBar()->actions();
    QVERIFY(!menus.isEmpty() && menus.first()->menu());
    std::multimap<QString, QString> mnemonics;
    for (const QAction* item : menus.first()->menu()->actions())
        if (const QKeySequence key = MnemonicOf(item->text()); !key.isEmpty())
            mnemonics.emplace(key.toString(), item->text());
    QVERIFY(mnemonics.size() >= 10);
    const QStringList clashes = Clashes(mnemonics);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join("; ")));
}

void DialogKeyboardTests::OptionPagesHaveOwnMnemonicsAndReadInTabOrder() {
    QFETCH(QLocale, locale);
    language.Apply(locale);
    ShownMainFrame editor(QSize(1200, 900));
    CPsycharDoc& document = editor.frame.NewDocument()->GetDocument();
    COptionsTabDlg sheet(document, nullptr, &editor.frame);
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));

    // The sheet's own buttons, outside the pages.
    std::multimap<QString, QString> sheetButtons;
    for (const QAbstractButton* button : sheet.findChildren<QAbstractButton*>())
        if (!sheet.GetTabs()->isAncestorOf(button))
            if (const QKeySequence key = MnemonicOf(button->text()); !key.isEmpty())
                sheetButtons.emplace(key.toString(), button->text());

    for (int page = 0; page < sheet.GetTabs()->count(); ++page) {
        sheet.GetTabs()->setCurrentIndex(page);
        QApplication::processEvents();
        QWidget* shown = sheet.GetTabs()->widget(page);
        std::multimap<QString, QString> mnemonics = Mnemonics(*shown);
        mnemonics.insert(sheetButtons.begin(), sheetButtons.end());
        const QString title = sheet.GetTabs()->tabText(page);
        QVERIFY2(Clashes(mnemonics).isEmpty(),
                 qPrintable(title + ": " + Clashes(mnemonics).join("; ")));
        QVERIFY2(FirstStepBack(*shown).isEmpty(), qPrintable(title + ": " + FirstStepBack(*shown)));
    }
}

void DialogKeyboardTests::LayerDialogsHaveOwnMnemonicsAndReadInTabOrder() {
    QFETCH(QLocale, locale);
    language.Apply(locale);
    ShownMainFrame editor(QSize(1200, 900));
    CPsycharDoc& document = editor.frame.NewDocument()->GetDocument();
    CLayersDlg layers(document, nullptr, {}, &editor.frame);
    CLayerEditDlg edit(document, CLayerEditModel(), &editor.frame);
    for (QDialog* dialog : std::initializer_list<QDialog*>{&layers, &edit}) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QString title = dialog->windowTitle();
        QVERIFY2(Clashes(Mnemonics(*dialog)).isEmpty(),
                 qPrintable(title + ": " + Clashes(Mnemonics(*dialog)).join("; ")));
        QVERIFY2(FirstStepBack(*dialog).isEmpty(),
                 qPrintable(title + ": " + FirstStepBack(*dialog)));
    }
}

QTEST_MAIN(DialogKeyboardTests)
#include "DialogKeyboardTests.moc"
