#include "ui/dialogs/OptionControls.h"

#include "ui/controls/ColorComboBox.h"
#include "ui/controls/EditEx.h"
#include "ui/controls/HelpRequest.h"
#include "ui/controls/StaticEx.h"

#include <QRegularExpression>

CStaticEx* MakeLabel(const QString& text, QWidget* buddy, int controlId, QWidget* parent) {
    auto* label = new CStaticEx(text, parent);
    label->setBuddy(buddy);
    SetControlId(label, controlId);
    return label;
}

CEditEx* MakeNumberEdit(int controlId, QWidget* parent) {
    auto* edit = new CEditEx(parent);
    SetControlId(edit, controlId);
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-0.000000000")));
    return edit;
}

CColorComboBox* MakeColorBox(int controlId, QWidget* parent) {
    auto* box = new CColorComboBox(parent);
    SetControlId(box, controlId);
    return box;
}

QString FieldNameOf(const QString& label) {
    QString name = label;
    name.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    name.replace(QStringLiteral("&&"), QStringLiteral("&"));
    while (name.endsWith(QLatin1Char(':')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name;
}
