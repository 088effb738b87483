#include "ui/logic/ZoomModel.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

int ClampToInt(std::int64_t value) {
    constexpr std::int64_t low = std::numeric_limits<int>::min();
    constexpr std::int64_t high = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, low, high));
}

// value x numerator / denominator rounded to the nearest integer, a half away from zero,
// as a device context rounds its page/device conversions. denominator > 0.
int MulDiv(std::int64_t value, std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t product = value * numerator;
    const std::int64_t half = denominator / 2;
    const std::int64_t quotient =
        product >= 0 ? (product + half) / denominator : (product - half) / denominator;
    return ClampToInt(quotient);
}

bool IsDrawSize(int value) {
    return value >= 1 && value <= CZoomModel::maxDrawSize;
}

// Whether trunc(value) is a valid page size in pixels; false for NaN and infinities too.
bool TruncatesToDrawSize(double value) {
    return value >= 1.0 && value < CZoomModel::maxDrawSize + 1.0;
}

} // namespace

bool CZoomModel::InitZoomExtent(Size page) {
    if (!IsDrawSize(page.cx) || !IsDrawSize(page.cy))
        return false;
    pageSize = page;
    baseSize = page;
    drawSize = page;
    RecalcScrollSteps();
    ClampScrollPosition();
    return true;
}

void CZoomModel::SetClientSize(Size client) {
    clientSize = {std::max(client.cx, 0), std::max(client.cy, 0)};
    ClampScrollPosition();
}

bool CZoomModel::FitToWindow(Size clientWithoutScrollBars) {
    int targetWidth = static_cast<int>(std::max(clientWithoutScrollBars.cx, 0) * 0.98);
    int targetHeight = static_cast<int>(std::max(clientWithoutScrollBars.cy, 0) * 0.98);
    const double pageRatio = static_cast<double>(pageSize.cx) / pageSize.cy;
    const double targetRatio = static_cast<double>(targetWidth) / targetHeight;
    if (pageRatio > targetRatio)
        targetHeight = static_cast<int>(targetWidth / pageRatio);
    else if (pageRatio < targetRatio)
        targetWidth = static_cast<int>(targetHeight * pageRatio);
    if (!IsDrawSize(targetWidth) || !IsDrawSize(targetHeight))
        return false;

    InitZoomExtent(pageSize);
    drawSize = {targetWidth, targetHeight};
    zoomScale = static_cast<double>(targetWidth) / baseSize.cx;
    RecalcScrollSteps();
    ClampScrollPosition();
    return true;
}

bool CZoomModel::ZoomInAt(std::optional<Point> pagePoint, double factor) {
    const Point centre = pagePoint ? *pagePoint : GetPageCenter();
    if (!ApplyScale(zoomScale * factor))
        return false;
    CenterOnPagePoint(centre);
    return true;
}

bool CZoomModel::ZoomOutAt(std::optional<Point> pagePoint, double factor) {
    const Point centre = pagePoint ? *pagePoint : GetPageCenter();
    if (!ApplyScale(zoomScale / factor))
        return false;
    CenterOnPagePoint(centre);
    return true;
}

bool CZoomModel::ZoomToRectangle(Rect pageRect) {
    const Rect r{std::min(pageRect.left, pageRect.right), std::min(pageRect.top, pageRect.bottom),
                 std::max(pageRect.left, pageRect.right), std::max(pageRect.top, pageRect.bottom)};
    const Point centre{static_cast<int>((std::int64_t{r.left} + r.right) / 2),
                       static_cast<int>((std::int64_t{r.top} + r.bottom) / 2)};

    // With y up the normalised top lies below the bottom on screen, so the signed pixel
    // height is negative and only the width can reach the threshold.
    const Point topLeft = PageToScreen(Point{r.left, r.top});
    const Point bottomRight = PageToScreen(Point{r.right, r.bottom});
    const int pixelWidth = bottomRight.x - topLeft.x;
    const int pixelHeight = bottomRight.y - topLeft.y;
    if (std::max(pixelWidth, pixelHeight) < minBandPixels)
        return ZoomInAt(centre, clickZoomFactor);

    // A rectangle of zero height gives an infinite quotient, so the width decides.
    const double widthScale =
        (clientSize.cx + 1.0) / (static_cast<double>(r.right) - static_cast<double>(r.left));
    const double heightScale =
        (clientSize.cy + 1.0) / (static_cast<double>(r.bottom) - static_cast<double>(r.top));
    if (!ApplyScale(std::min(widthScale, heightScale)))
        return false;
    CenterOnPagePoint(centre);
    return true;
}

void CZoomModel::CenterOnPagePoint(Point pagePoint) {
    const Point onPage = PageToDraw(pagePoint);
    SetScrollPosition({onPage.x - clientSize.cx / 2, onPage.y - clientSize.cy / 2});
}

bool CZoomModel::ZoomAbout(Point pagePoint, Point client, double factor) {
    if (!ApplyScale(zoomScale * factor))
        return false;
    ScrollToKeep(pagePoint, client);
    return true;
}

void CZoomModel::ScrollToKeep(Point pagePoint, Point client) {
    const Point onPage = PageToDraw(pagePoint);
    SetScrollPosition({onPage.x - client.x, onPage.y - client.y});
}

void CZoomModel::PanBy(Point moved) {
    SetScrollPosition({scrollPosition.x - moved.x, scrollPosition.y - moved.y});
}

CZoomModel::Point CZoomModel::GetPageCenter() const {
    return ScreenToPage(Point{clientSize.cx / 2, clientSize.cy / 2});
}

CZoomModel::Rect CZoomModel::GetVisiblePageRect(bool printing) const {
    if (printing)
        return {0, 0, pageSize.cx, pageSize.cy};
    const Point topLeft = ScreenToPage(Point{0, 0});
    const Point bottomRight = ScreenToPage(Point{clientSize.cx, clientSize.cy});
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

CZoomModel::Point CZoomModel::ScreenToPage(Point client) const {
    const Point origin = GetViewportOrigin();
    return {MulDiv(std::int64_t{client.x} - origin.x, pageSize.cx, drawSize.cx),
            ClampToInt(pageSize.cy - std::int64_t{MulDiv(std::int64_t{client.y} - origin.y,
                                                         pageSize.cy, drawSize.cy)})};
}

CZoomModel::Point CZoomModel::PageToScreen(Point page) const {
    const Point onPage = PageToDraw(page);
    const Point origin = GetViewportOrigin();
    return {ClampToInt(std::int64_t{onPage.x} + origin.x),
            ClampToInt(std::int64_t{onPage.y} + origin.y)};
}

void CZoomModel::ScreenToPage(std::span<Point> points) const {
    for (Point& point : points)
        point = ScreenToPage(point);
}

void CZoomModel::PageToScreen(std::span<Point> points) const {
    for (Point& point : points)
        point = PageToScreen(point);
}

CZoomModel::Mapping CZoomModel::GetScreenMapping() const {
    return {pageSize, Point{0, pageSize.cy}, Size{drawSize.cx, -drawSize.cy}, GetViewportOrigin()};
}

CZoomModel::Mapping CZoomModel::GetPrintMapping(Size printableArea) const {
    const int width = printableArea.cx;
    const int height = printableArea.cy;
    const double pageRatio = static_cast<double>(pageSize.cx) / pageSize.cy;
    const double areaRatio = static_cast<double>(width) / height;
    Size extent{width, height};
    Point origin{0, 0};
    if (pageRatio > areaRatio) {
        extent.cy = static_cast<int>(width / pageRatio);
        origin.y = height - extent.cy;
    } else if (pageRatio < areaRatio) {
        extent.cx = static_cast<int>(height * pageRatio);
        origin.x = width - extent.cx;
    }
    return {pageSize, Point{0, pageSize.cy}, Size{extent.cx, -extent.cy}, origin};
}

void CZoomModel::SetScrollPosition(Point position) {
    const Size range = GetScrollRange();
    scrollPosition = {std::clamp(position.x, 0, range.cx), std::clamp(position.y, 0, range.cy)};
}

CZoomModel::Size CZoomModel::GetScrollRange() const {
    return {std::max(drawSize.cx - clientSize.cx, 0), std::max(drawSize.cy - clientSize.cy, 0)};
}

bool CZoomModel::SelectZoomTool(ZoomTool tool) {
    if (tool == zoomTool)
        return false;
    zoomTool = tool;
    return true;
}

ZoomTool CZoomModel::ToggleZoomTool(ZoomTool tool) {
    SelectZoomTool(zoomTool == tool ? ZoomTool::NoZoom : tool);
    return zoomTool;
}

CZoomModel::MouseOutcome CZoomModel::OnLeftButtonDown(Point pagePoint) {
    if (zoomTool != ZoomTool::ZoomInTool)
        return {};
    bandActive = true;
    zoomBand = {pagePoint.x, pagePoint.y, pagePoint.x, pagePoint.y};
    return {.captureMouse = true, .bandChanged = true};
}

CZoomModel::MouseOutcome CZoomModel::OnMouseMove(Point pagePoint) {
    if (!bandActive || zoomTool != ZoomTool::ZoomInTool)
        return {};
    zoomBand.right = pagePoint.x;
    zoomBand.bottom = pagePoint.y;
    return {.bandChanged = true};
}

CZoomModel::MouseOutcome CZoomModel::OnLeftButtonUp(Point pagePoint) {
    switch (zoomTool) {
    case ZoomTool::ZoomInTool:
        if (!bandActive)
            return {};
        bandActive = false;
        return {
            .releaseMouse = true, .bandChanged = true, .zoomChanged = ZoomToRectangle(zoomBand)};
    case ZoomTool::ZoomOutTool:
        return {.zoomChanged = ZoomOutAt(pagePoint, clickZoomFactor)};
    case ZoomTool::NoZoom:
        break;
    }
    return {};
}

CZoomModel::MouseOutcome CZoomModel::OnRightButtonDown() {
    if (bandActive) {
        bandActive = false;
        return {.releaseMouse = true, .bandChanged = true};
    }
    zoomTool = ZoomTool::NoZoom;
    return {};
}

bool CZoomModel::ApplyScale(double newScale) {
    const double width = baseSize.cx * newScale;
    const double height = baseSize.cy * newScale;
    if (!TruncatesToDrawSize(width) || !TruncatesToDrawSize(height))
        return false;
    zoomScale = newScale;
    drawSize = {static_cast<int>(width), static_cast<int>(height)};
    RecalcScrollSteps();
    ClampScrollPosition();
    return true;
}

void CZoomModel::RecalcScrollSteps() {
    pageStep = {drawSize.cx / 10, drawSize.cy / 10};
    lineStep = {pageStep.cx / 10, pageStep.cy / 10};
}

void CZoomModel::ClampScrollPosition() {
    SetScrollPosition(scrollPosition);
}

CZoomModel::Point CZoomModel::GetViewportOrigin() const {
    // A page smaller than the client area is centred on that axis (and cannot scroll).
    return {drawSize.cx < clientSize.cx ? (clientSize.cx - drawSize.cx) / 2 : -scrollPosition.x,
            drawSize.cy < clientSize.cy ? (clientSize.cy - drawSize.cy) / 2 : -scrollPosition.y};
}

CZoomModel::Point CZoomModel::PageToDraw(Point page) const {
    return {MulDiv(page.x, drawSize.cx, pageSize.cx),
            MulDiv(std::int64_t{pageSize.cy} - page.y, drawSize.cy, pageSize.cy)};
}
