#pragma once

#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// The splash picture shown over the main window while it comes up: a frameless window the
// size of the picture, centred over its owner (again when the owner moves or is resized
// while the splash is up, as a window manager maximizing it does), hidden after three seconds or at
// the first key press or mouse click anywhere in the program, whichever comes first. The key or
// click that hides it goes no further.
class CSplashWnd : public QWidget {
    Q_OBJECT
public:
    static constexpr int displayMilliseconds = 3000;
    static constexpr int pictureWidth = 454;
    static constexpr int pictureHeight = 321;

    // Whether a splash may be shown at all (off when a file is named on the command line).
    static void EnableSplash(bool enable);
    // Shows the splash over the parent unless splashes are off or one is shown already.
    static void ShowSplash(QWidget* parent);
    // The splash shown now, or none.
    static CSplashWnd* GetSplashWindow();

    // The picture, our own drawing, with the texts of the interface language.
    static QPixmap DrawPicture();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Sees every event of the program while the splash is up.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CSplashWnd(QWidget* owner);
    ~CSplashWnd() override;
    void HideSplash();
    void CentreOverOwner();

    static bool splashEnabled;
    static QPointer<CSplashWnd> splashWindow;

    QPointer<QWidget> owner;
    QPixmap picture;
    QTimer timer;
};
