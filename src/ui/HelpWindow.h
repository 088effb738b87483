#pragma once

#include <QTextBrowser>
#include <QWidget>

// The help window: the user guide built into the program, in the interface language,
// with its own links, back and forward. Escape closes it.
class CHelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit CHelpWindow(QWidget* parent = nullptr);

    // The guide's contents page.
    void ShowContents();
    // A section of the guide by its anchor (the contents where the anchor is unknown).
    void ShowTopic(const QString& anchor);

    QTextBrowser* GetBrowser() const { return browser; }

    // The guide's page in the interface language.
    static QUrl GuideUrl();

private:
    QTextBrowser* browser;
};
