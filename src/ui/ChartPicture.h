#pragma once

#include "chart/DC.h"
#include "ui/logic/ZoomModel.h"

#include <QImage>

#include <cstdint>

class CPsycharDoc;
class CZoomView;
class QPainter;

// The picture of a chart window's viewport: the document's drawing (its layers and the
// logo) at the window's zoom, with the grey surround around a page smaller than the window.
//
// The picture is kept between repaints: a repaint that follows no change of the zoom, the
// scroll position, the window size or the document copies it and draws nothing again.
// Invalidate starts a new picture at the next paint.
class CChartPicture {
public:
    // The fill outside the page.
    static constexpr COLORREF surroundColor = RGB(128, 128, 128);

    explicit CChartPicture(CPsycharDoc& document) : document(document) {}

    // The document changed what is drawn.
    void Invalidate() { ++revision; }
    // Draws the picture at the viewport's origin, drawing it anew first where it is stale.
    void Paint(QPainter& painter, const CZoomView& view);
    // How many times the page has been drawn through the document, for the repaint tests.
    std::uint64_t GetRenderCount() const { return renderCount; }

private:
    // What the kept picture was drawn for.
    struct Key {
        CZoomModel::Size client;
        CZoomModel::Size drawSize;
        CZoomModel::Point scroll;
        std::uint64_t revision = 0;
        bool operator==(const Key&) const = default;
    };
    Key CurrentKey(const CZoomModel& zoom) const;
    void Render(const CZoomView& view);
    // Fills the window outside the page: the strips above, below, left and right of a page
    // smaller than the window.
    void FillSurround(QPainter& painter, CZoomModel::Size drawSize) const;

    CPsycharDoc& document;
    QImage picture;
    Key key;
    bool hasPicture = false;
    std::uint64_t revision = 0;
    std::uint64_t renderCount = 0;
};
