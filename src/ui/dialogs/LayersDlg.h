#pragma once

#include "ui/logic/LayersModel.h"

#include <QDialog>

#include <functional>

class CButtonEx;
class CCheckListBoxEx;
class CPsycharDoc;
class CStaticEx;
class IEditHistory;
class QCheckBox;

// The Layers dialog: the user layers with a visibility box each, and Activate (or a double
// click), New..., Edit..., Delete, Show only active layer and Close. The rules are
// CLayersModel's; the dialog shows its state after every action and tells layersShown.
class CLayersDlg : public QDialog {
    Q_OBJECT
public:
    // newLayer runs the New layer command and says whether it added a layer.
    CLayersDlg(CPsycharDoc& document, IEditHistory* history, std::function<bool()> newLayer,
               QWidget* parent = nullptr);

    const CLayersModel& GetModel() const { return model; }

    CStaticEx* GetActiveLayerLabel() const { return activeLabel; }
    CCheckListBoxEx* GetList() const { return list; }
    QCheckBox* GetShowOnlyActiveBox() const { return showOnlyActiveBox; }
    CButtonEx* GetActivateButton() const { return activateButton; }
    CButtonEx* GetNewButton() const { return newButton; }
    CButtonEx* GetEditButton() const { return editButton; }
    CButtonEx* GetDeleteButton() const { return deleteButton; }

signals:
    // After every action, so that the program's layer box follows the open dialog.
    void layersShown();

private:
    void ShowModel();
    void OnEdit();
    void OnNew();

    CPsycharDoc& document;
    IEditHistory* history;
    std::function<bool()> newLayer;
    CLayersModel model;
    CStaticEx* activeLabel;
    CCheckListBoxEx* list;
    QCheckBox* showOnlyActiveBox;
    CButtonEx* activateButton;
    CButtonEx* newButton;
    CButtonEx* editButton;
    CButtonEx* deleteButton;
    bool showing = false;
};
