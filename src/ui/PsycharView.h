#pragma once

#include "document/DocumentView.h"
#include "ui/ZoomView.h"

#include <QImage>

#include <cstdint>
#include <functional>

class CPsycharDoc;

// The chart window of a document: the page at the zoom of CZoomView, painted by the
// document's own drawing (its layers and the logo) through QtDC, with the grey surround
// around a page smaller than the window, and the reactions to the document's hints.
//
// The picture of the viewport is kept between repaints: a repaint that follows no change
// of the zoom, the scroll position, the window size or the document copies it and draws
// nothing again. Every hint that changes what is drawn starts a new picture.
//
// The view registers with its document for the hints and unregisters when destroyed; the
// document must outlive the view.
class CPsycharView : public CZoomView, public CDocumentView {
    Q_OBJECT
public:
    // The fill outside the page.
    static constexpr COLORREF surroundColor = RGB(128, 128, 128);

    CPsycharView(CPsycharDoc& document, QWidget* parent = nullptr);
    ~CPsycharView() override;

    CPsycharDoc& GetDocument() const { return document; }

    // The page size taken again from the document's background and fitted to the window.
    void OnInitialUpdate();
    void OnUpdate(CDocumentView* sender, int hint, CSerializable* object) override;

    // How many times the page has been drawn through the document, for the repaint tests.
    std::uint64_t GetRenderCount() const { return renderCount; }

signals:
    // The document announced a change: the frames refresh their titles and command states.
    void DocumentChanged();
    // The first picture of the page has been painted.
    void FirstPaint();

protected:
    void PaintPage(QPainter& painter) override;
    void OnZoomChanged() override;

private:
    // What the kept picture was drawn for.
    struct PictureKey {
        CZoomModel::Size client;
        CZoomModel::Size drawSize;
        CZoomModel::Point scroll;
        std::uint64_t revision = 0;
        bool operator==(const PictureKey&) const = default;
    };
    PictureKey CurrentKey() const;
    void RenderPicture();
    // Fills the window outside the page: the strips above, below, left and right of a page
    // smaller than the window.
    void FillSurround(QPainter& painter) const;
    void Redraw();

    CPsycharDoc& document;
    QImage picture;
    PictureKey pictureKey;
    bool hasPicture = false;
    bool painted = false;
    std::uint64_t revision = 0;
    std::uint64_t renderCount = 0;
};
