#include "ui/HelpWindow.h"

#include "resources/StringTable.h"

#include <QHBoxLayout>
#include <QShortcut>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

CHelpWindow::CHelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), browser(new QTextBrowser(this)) {
    setWindowTitle(tr("Psychar Help"));
    browser->setObjectName(QStringLiteral("helpBrowser"));
    browser->setOpenExternalLinks(false);
    browser->setOpenLinks(true);

    auto* back = new QToolButton(this);
    back->setText(tr("Back"));
    back->setEnabled(false);
    auto* forward = new QToolButton(this);
    forward->setText(tr("Forward"));
    forward->setEnabled(false);
    auto* contents = new QToolButton(this);
    contents->setText(tr("Contents"));
    connect(back, &QToolButton::clicked, browser, &QTextBrowser::backward);
    connect(forward, &QToolButton::clicked, browser, &QTextBrowser::forward);
    connect(contents, &QToolButton::clicked, this, &CHelpWindow::ShowContents);
    connect(browser, &QTextBrowser::backwardAvailable, back, &QToolButton::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forward, &QToolButton::setEnabled);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(contents);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser, 1);
    resize(720, 620);

    // Escape closes the window, as it closes a dialog.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

QUrl CHelpWindow::GuideUrl() {
    return QUrl(GetLanguage() == Language::Polish ? QStringLiteral("qrc:/help/guide_pl.html")
                                                  : QStringLiteral("qrc:/help/guide.html"));
}

void CHelpWindow::ShowContents() {
    browser->setSource(GuideUrl());
}

void CHelpWindow::ShowTopic(const QString& anchor) {
    QUrl url = GuideUrl();
    url.setFragment(anchor);
    browser->setSource(url);
}
