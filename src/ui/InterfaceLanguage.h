#pragma once

#include "resources/StringTable.h"

#include <QLocale>
#include <QTranslator>

// The interface language of the running program, chosen once at start-up from the user's
// locale: Polish selects the Polish string table and the Polish translation of menus and
// dialogs (with Qt's own Polish texts for its standard buttons); any other language
// selects English. Numbers are then written with the locale's decimal separator when it is
// a comma, a point otherwise.
//
// The translators are installed in the application while this object lives.
class CInterfaceLanguage {
public:
    CInterfaceLanguage() = default;
    ~CInterfaceLanguage();
    CInterfaceLanguage(const CInterfaceLanguage&) = delete;
    CInterfaceLanguage& operator=(const CInterfaceLanguage&) = delete;

    // Sets the string table's language and the decimal separator, and installs (or
    // removes) the translations to match. May be called again with another locale.
    Language Apply(const QLocale& locale);

    static Language LanguageOf(const QLocale& locale);
    static char DecimalSeparatorOf(const QLocale& locale);

private:
    void RemoveTranslators();

    QTranslator programTranslator;
    QTranslator qtTranslator;
    bool installed = false;
};
