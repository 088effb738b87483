#pragma once

#include "ui/logic/OptionsSheetModel.h"

#include <QDialog>

#include <array>

class CButtonEx;
class COptionsPageWidget;
class CPsycharDoc;
class IEditHistory;
class QPushButton;
class QTabWidget;

// The options sheet: the Diagram, Humidity Ratio Axis, Enthalpy Axis, Grid, Isolines and
// Cursor pages of the document's chart settings, with OK, Cancel, Apply and Default (the
// active page's built-in values). The rules are COptionsSheetModel's; a refused value keeps
// the sheet on its page with the focus in its edit, after a message that names the field.
class COptionsTabDlg : public QDialog {
    Q_OBJECT
public:
    COptionsTabDlg(CPsycharDoc& document, IEditHistory* history, QWidget* parent = nullptr);

    const COptionsSheetModel& GetModel() const { return model; }
    QTabWidget* GetTabs() const { return tabs; }
    COptionsPageWidget* GetPage(int page) const { return pages[page]; }
    CButtonEx* GetDefaultButton() const { return defaultButton; }
    QPushButton* GetApplyButton() const { return applyButton; }
    QPushButton* GetOkButton() const { return okButton; }

    // OK: applies, and closes unless a value is refused.
    void accept() override;
    // Cancel: what Default wrote stays; the views redraw.
    void reject() override;
    // Apply; false when a value was refused.
    bool Apply();

private:
    void OnPageChanged(int index);
    void OnEdited(int page);
    void ShowRefusal(int page, const FieldRefusal& refusal);
    void UpdateApplyButton();

    COptionsSheetModel model;
    QTabWidget* tabs;
    std::array<COptionsPageWidget*, COptionsSheetModel::pageCount> pages{};
    CButtonEx* defaultButton;
    QPushButton* okButton;
    QPushButton* applyButton;
    int currentPage = 0;
    bool turning = false;
};
