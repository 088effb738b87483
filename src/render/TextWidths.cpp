#include "render/TextWidths.h"

#include <QCoreApplication>

#include <algorithm>
#include <mutex>

std::vector<TextWidths::Measured>& TextWidths::Kept() {
    thread_local std::vector<Measured> measured;
    // The fonts kept hold on to Qt's font engines, which the application frees when it
    // ends: the widths go before it does, not when the program's threads end after it.
    static std::once_flag forgetAtTheEnd;
    std::call_once(forgetAtTheEnd, [] { qAddPostRoutine(&TextWidths::Forget); });
    return measured;
}

void TextWidths::Forget() {
    Kept().clear();
}

QHash<QString, double>& TextWidths::WidthsOf(const QFont& font, int dpi) {
    std::vector<Measured>& measured = Kept();
    auto entry = std::find_if(measured.begin(), measured.end(),
                              [&](const Measured& m) { return m.dpi == dpi && m.font == font; });
    if (entry == measured.end()) {
        if (measured.size() >= fontsKept)
            measured.clear();
        measured.push_back({font, dpi, {}});
        entry = measured.end() - 1;
    }
    return entry->widths;
}
