#pragma once

#include <QFont>
#include <QHash>
#include <QString>

#include <cstddef>
#include <vector>

// The advances of the texts measured on this thread, per Qt font and device resolution,
// kept from one paint to the next: a page of many point labels measures each label to
// place it and to draw it at every paint, and text shaping is what costs.
class TextWidths {
public:
    // The advance of the text in the font at the resolution (dots per inch): the one kept,
    // or measure() kept.
    template <class Measure>
    static double Get(const QFont& font, int dpi, const QString& text, Measure&& measure);
    // Forgets every advance kept on this thread, as at the program's start.
    static void Forget();

private:
    // A few fonts at a time (the point labels' and the chart's), and so many texts per font
    // that a chart of very many different names keeps a bounded memory.
    static constexpr std::size_t fontsKept = 8;
    static constexpr qsizetype textsKept = 100000;
    struct Measured {
        QFont font;
        int dpi = 0;
        QHash<QString, double> widths;
    };
    static std::vector<Measured>& Kept();
    static QHash<QString, double>& WidthsOf(const QFont& font, int dpi);
};

template <class Measure>
double TextWidths::Get(const QFont& font, int dpi, const QString& text, Measure&& measure) {
    QHash<QString, double>& widths = WidthsOf(font, dpi);
    const auto found = widths.constFind(text);
    if (found != widths.constEnd())
        return *found;
    const double width = measure();
    if (widths.size() >= textsKept)
        widths.clear();
    widths.insert(text, width);
    return width;
}
