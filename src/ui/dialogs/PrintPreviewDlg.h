#pragma once

#include <QDialog>
#include <QImage>

#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;

// The print preview: the pages a print puts out, each on its own paper (a landscape chart
// page before portrait report pages, as the printer gives them), one page or two facing
// pages across (drawn smaller, so that both fit the window), in a scrolled column. "Print..."
// closes it for the print dialog.
class CPrintPreviewDlg : public QDialog {
    Q_OBJECT
public:
    // pages: the images of the papers; pagesAcross 1 or 2.
    CPrintPreviewDlg(std::vector<QImage> pages, int pagesAcross, QWidget* parent = nullptr);

    int GetPagesAcross() const { return pagesAcross; }
    int GetPageCount() const { return static_cast<int>(pages.size()); }
    const QImage& GetPage(int index) const { return pages[static_cast<std::size_t>(index)]; }
    // Whether it was closed with "Print...".
    bool IsPrintChosen() const { return printChosen; }
    QPushButton* GetOnePageButton() const { return onePage; }
    QPushButton* GetTwoPagesButton() const { return twoPages; }
    QPushButton* GetPrintButton() const { return print; }

private:
    void Arrange(int across);

    std::vector<QImage> pages;
    int pagesAcross = 1;
    bool printChosen = false;
    QGridLayout* grid;
    std::vector<QWidget*> pageWidgets;
    std::vector<QLabel*> papers;
    QPushButton* onePage;
    QPushButton* twoPages;
    QPushButton* print;
};
