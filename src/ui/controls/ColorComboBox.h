#pragma once

#include "chart/DC.h"

#include <QComboBox>

// A drop-down list of named colours: every entry is drawn as a swatch of its colour and
// its name, and carries its COLORREF as item data. It starts with the 17 entries of the
// colour table in table order with entry 0 selected; a dialog may add entries of its own
// (the point dialog's "By layer"). Not sorted. F1 and a right click show the box's help.
class CColorComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CColorComboBox(QWidget* parent = nullptr);

    // Adds the colour table's entries unless they were added before.
    void FillColors();

    // The colour of the selected entry, 0 when nothing is selected.
    COLORREF GetSelectedColor() const;
    // The name of the selected entry, empty when nothing is selected.
    QString GetSelectedName() const;

    // Appends an entry; returns its index.
    int AddColor(const QString& name, COLORREF color);
    // Selects the first entry of that colour; without one the selection stays.
    void SelectColor(COLORREF color);
    // Selects the first entry of that name, compared without regard to case; without one
    // the selection stays.
    void SelectColorName(const QString& name);
    // Delete the first entry of that colour or name (case-insensitive); true when one was.
    bool RemoveColor(COLORREF color);
    bool RemoveColorName(const QString& name);

    // The index of the first entry of that colour or name (case-insensitive), -1 for none.
    int FindColor(COLORREF color) const;
    int FindColorName(const QString& name) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool filled = false;
};
