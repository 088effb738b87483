#include "ui/dialogs/PrintPreviewDlg.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The chosen one of the page buttons is tinted with the highlight: some styles draw a
// checked button barely darker than the others.
void ShowChosen(QPushButton& button, bool chosen) {
    QPalette colors = button.parentWidget()->palette();
    if (chosen) {
        const QColor plain = colors.color(QPalette::Button);
        const QColor highlight = colors.color(QPalette::Highlight);
        colors.setColor(QPalette::Button, QColor((plain.red() + highlight.red()) / 2,
                                                 (plain.green() + highlight.green()) / 2,
                                                 (plain.blue() + highlight.blue()) / 2));
    }
    button.setPalette(colors);
}

} // namespace

CPrintPreviewDlg::CPrintPreviewDlg(std::vector<QImage> pageImages, int across, QWidget* parent)
    : QDialog(parent), pages(std::move(pageImages)), grid(new QGridLayout),
      onePage(new QPushButton(tr("&One page"), this)),
      twoPages(new QPushButton(tr("&Two pages"), this)),
      print(new QPushButton(tr("&Print..."), this)) {
    setObjectName(QStringLiteral("printPreviewDlg"));
    setWindowTitle(tr("Print preview"));
    onePage->setCheckable(true);
    twoPages->setCheckable(true);
    onePage->setAutoDefault(false);
    twoPages->setAutoDefault(false);
    auto* pageChoice = new QButtonGroup(this);
    pageChoice->addButton(onePage);
    pageChoice->addButton(twoPages);
    connect(onePage, &QPushButton::clicked, this, [this] { Arrange(1); });
    connect(twoPages, &QPushButton::clicked, this, [this] { Arrange(2); });

    auto* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("previewSheet"));
    sheet->setBackgroundRole(QPalette::Dark);
    sheet->setAutoFillBackground(true);
    sheet->setLayout(grid);
    grid->setSpacing(16);
    grid->setContentsMargins(16, 16, 16, 16);
    const int count = GetPageCount();
    for (int i = 0; i < count; ++i) {
        auto* page = new QWidget(sheet);
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* paper = new QLabel(page);
        paper->setFrameShape(QFrame::Box);
        papers.push_back(paper);
        auto* caption = new QLabel(tr("Page %1 of %2").arg(i + 1).arg(count), page);
        caption->setAlignment(Qt::AlignHCenter);
        caption->setForegroundRole(QPalette::BrightText);
        layout->addWidget(paper, 0, Qt::AlignHCenter);
        layout->addWidget(caption);
        pageWidgets.push_back(page);
    }
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(sheet);
    scroll->setWidgetResizable(true);
    scroll->setAlignment(Qt::AlignHCenter);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(print, QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(print, &QPushButton::clicked, this, [this] {
        printChosen = true;
        accept();
    });
    auto* display = new QHBoxLayout;
    display->addWidget(onePage);
    display->addWidget(twoPages);
    display->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(display);
    layout->addWidget(scroll, 1);
    layout->addWidget(buttons);
    Arrange(across == 2 ? 2 : 1);
    resize(980, 760);
}

void CPrintPreviewDlg::Arrange(int across) {
    pagesAcross = across;
    onePage->setChecked(across == 1);
    twoPages->setChecked(across == 2);
    ShowChosen(*onePage, across == 1);
    ShowChosen(*twoPages, across == 2);
    // Two pages across at three fifths of the size.
    constexpr double facingScale = 0.6;
    for (std::size_t i = 0; i < papers.size(); ++i) {
        const QImage& image = pages[i];
        papers[i]->setPixmap(QPixmap::fromImage(
            across == 1 ? image
                        : image.scaled(image.size() * facingScale, Qt::KeepAspectRatio,
                                       Qt::SmoothTransformation)));
    }
    for (QWidget* page : pageWidgets)
        grid->removeWidget(page);
    for (std::size_t i = 0; i < pageWidgets.size(); ++i) {
        const int index = static_cast<int>(i);
        grid->addWidget(pageWidgets[i], index / across, index % across, Qt::AlignTop);
    }
}
