#include "render/QtFont.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// The size at which the cell-to-em ratio of a face is measured, pixels.
constexpr int referencePixelSize = 1000;

QString InstalledOr(const QString& face, const QString& twin) {
    return QFontDatabase::families().contains(face, Qt::CaseInsensitive) ? face : twin;
}

QFont::Weight QtWeight(int weight) {
    if (weight <= 0)
        return QFont::Normal;
    return static_cast<QFont::Weight>(std::clamp(weight, 1, 1000));
}

// The em size in pixels of a face whose cell (ascent + descent) is cellPixels high.
double EmForCell(QFont font, double cellPixels) {
    font.setPixelSize(referencePixelSize);
    const QFontMetricsF metrics(font);
    const double cell = metrics.ascent() + metrics.descent();
    return cell > 0 ? cellPixels * referencePixelSize / cell : cellPixels;
}

} // namespace

QString ResolveFontFace(std::string_view face) {
    const QString name = QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()));
    if (name.compare("Arial", Qt::CaseInsensitive) == 0 ||
        name.compare("Arial CE", Qt::CaseInsensitive) == 0)
        return InstalledOr("Arial", "Liberation Sans");
    if (name.compare("Courier New", Qt::CaseInsensitive) == 0)
        return InstalledOr("Courier New", "Liberation Mono");
    if (name.compare("MS Sans Serif", Qt::CaseInsensitive) == 0)
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return name;
}

QFont MakeQtFont(const Font& font, double pixelsPerPageUnit, int deviceDpiY) {
    QFont qtFont(ResolveFontFace(font.face));
    qtFont.setWeight(QtWeight(font.weight));
    qtFont.setKerning(false);
    double em = 0;
    if (font.height < 0)
        em = -static_cast<double>(font.height) * pixelsPerPageUnit;
    else if (font.height > 0)
        em = EmForCell(qtFont, std::floor(font.height * pixelsPerPageUnit + 0.5));
    else
        em = 10.0 * deviceDpiY / 72.0;
    qtFont.setPixelSize(std::max(1, static_cast<int>(std::floor(em + 0.5))));
    return qtFont;
}
