#include "ui/ToolBarEx.h"

#include "document/Layer.h"
#include "document/PsycharDoc.h"
#include "resources/StringIds.h"
#include "ui/CommandSet.h"

#include <QFontMetrics>

#include <string>
#include <vector>

namespace {

// The toolbar items in order; 0 is a separator, ID_ACTIVE_LAYER the layer box.
constexpr int toolbarItems[] = {
    ID_FILE_NEW,
    ID_FILE_OPEN,
    ID_FILE_SAVE,
    ID_FILE_PRINT,
    0,
    ID_EDIT_COPY,
    ID_EDIT_UNDO,
    ID_EDIT_REDO,
    0,
    ID_SELECT_OBJECT,
    0,
    ID_ZOOM_IN,
    ID_ZOOM_OUT,
    ID_FIT_PAGE,
    0,
    ID_ACTIVE_LAYER,
    ID_LAYERS,
    0,
    ID_SHOW_NEW_POINT,
    ID_NEW_POINT,
    ID_EDIT_POINT,
    0,
    ID_HEATING,
    ID_COOLING,
    ID_SPRAYING,
    ID_STEAM_INJECTION,
    ID_MIXING,
    ID_POLYTROPIC,
    ID_ROOM_PROCESS,
    ID_FAN,
    ID_HEAT_RECOVERY,
    0,
    ID_DELETE,
    0,
    ID_CHART_STYLE,
    ID_TOGGLE_UNITS,
    ID_INFORMATION,
    ID_APP_ABOUT,
    ID_CONTEXT_HELP,
};

// The layer box is as wide as 20 average characters of its 8-point font and drops down
// 10 lines.
constexpr int layerBoxCharacters = 20;
constexpr int layerBoxVisibleItems = 10;
constexpr int layerBoxPointSize = 8;

} // namespace

CToolBarEx::CToolBarEx(const CCommandSet& commands, QWidget* parent)
    : QToolBar(parent), layerBox(new QComboBox(this)) {
    setObjectName(QStringLiteral("toolBar"));
    setIconSize(QSize(16, 16));
    setAllowedAreas(Qt::AllToolBarAreas);
    setMovable(true);

    QFont font = layerBox->font();
    font.setPointSize(layerBoxPointSize);
    layerBox->setFont(font);
    layerBox->setObjectName(QStringLiteral("layerBox"));
    layerBox->setEditable(false);
    layerBox->setMaxVisibleItems(layerBoxVisibleItems);
    layerBox->setFixedWidth(QFontMetrics(font).averageCharWidth() * layerBoxCharacters);
    layerBox->setToolTip(CCommandSet::ToolTip(ID_ACTIVE_LAYER));
    layerBox->setStatusTip(CCommandSet::Prompt(ID_ACTIVE_LAYER));
    layerBox->setWhatsThis(CCommandSet::Prompt(ID_ACTIVE_LAYER));
    layerBox->setEnabled(false);

    for (const int item : toolbarItems) {
        if (item == 0)
            addSeparator();
        else if (item == ID_ACTIVE_LAYER)
            addWidget(layerBox);
        else
            addAction(commands.Get(item));
    }

    connect(layerBox, &QComboBox::currentTextChanged, this, [this](const QString& name) {
        if (!filling && !name.isEmpty())
            emit LayerChosen(name);
    });
}

void CToolBarEx::FillLayerBox(const CPsycharDoc* document) {
    filling = true;
    layerBox->clear();
    if (document) {
        std::vector<std::string> names;
        document->AddLayerNames(names);
        QStringList entries;
        for (const std::string& name : names)
            entries.append(QString::fromStdString(name));
        entries.sort(Qt::CaseInsensitive);
        layerBox->addItems(entries);
        layerBox->setCurrentIndex(-1);
    }
    filling = false;
    if (!document)
        layerBox->setEnabled(false);
}

void CToolBarEx::SelectActiveLayer(const CPsycharDoc* document) {
    if (!document || !document->GetActiveLayer())
        return;
    const QString name = QString::fromStdString(document->GetActiveLayer()->GetName());
    filling = true;
    layerBox->setEnabled(true);
    const int index = layerBox->findText(name, Qt::MatchStartsWith);
    if (index >= 0)
        layerBox->setCurrentIndex(index);
    filling = false;
}

void CToolBarEx::ClearLayerBox() {
    FillLayerBox(nullptr);
}
