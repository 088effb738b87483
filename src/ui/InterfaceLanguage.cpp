#include "ui/InterfaceLanguage.h"

#include "resources/NumberFormat.h"

#include <QCoreApplication>
#include <QLibraryInfo>

CInterfaceLanguage::~CInterfaceLanguage() {
    RemoveTranslators();
}

Language CInterfaceLanguage::LanguageOf(const QLocale& locale) {
    return locale.language() == QLocale::Polish ? Language::Polish : Language::English;
}

char CInterfaceLanguage::DecimalSeparatorOf(const QLocale& locale) {
    return locale.decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

Language CInterfaceLanguage::Apply(const QLocale& locale) {
    const Language language = LanguageOf(locale);
    SetLanguage(language);
    SetDecimalSeparator(DecimalSeparatorOf(locale));

    RemoveTranslators();
    if (language == Language::Polish) {
        // The program's own translation is compiled into its resources; Qt's translation
        // of its standard buttons ships with Qt and may be missing, which leaves those
        // buttons in English.
        if (programTranslator.load(QStringLiteral(":/i18n/psychar_pl.qm")))
            QCoreApplication::installTranslator(&programTranslator);
        if (qtTranslator.load(QStringLiteral("qtbase_pl"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qtTranslator);
        installed = true;
    }
    return language;
}

void CInterfaceLanguage::RemoveTranslators() {
    if (!installed)
        return;
    QCoreApplication::removeTranslator(&programTranslator);
    QCoreApplication::removeTranslator(&qtTranslator);
    installed = false;
}
