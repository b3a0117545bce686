// A paged device that records what is drawn on it instead of producing a file: every piece of
// text with its page, its place in twips (top-left of the printable area), its font and size as
// the paper shows them. The page size and margins are those of a real page layout.
#pragma once

#include <QBuffer>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QString>

#include <cmath>
#include <vector>

struct Drawn {
    int page = 1;
    double left = 0;     // twips
    double baseline = 0; // twips
    double right = 0;    // left + measured width
    QString text;
    QString family;
    double points = 0; // the size on paper
    bool italic = false;
    bool underline = false;
};

class RecordingEngine : public QPaintEngine
{
public:
    RecordingEngine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice* device) override
    {
        device_ = device;
        return true;
    }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    // Lines (underlines) and shapes are not recorded.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        const QTransform t = state->transform();
        const double twipsPerUnit = 1440.0 / device_->logicalDpiX();
        const QPointF at = t.map(p) * twipsPerUnit;
        const QFont f = item.font();
        Drawn d;
        d.page = page;
        d.left = at.x();
        d.baseline = at.y();
        d.right = at.x() + QFontMetricsF(f).horizontalAdvance(item.text()) * t.m11() * twipsPerUnit;
        d.text = item.text();
        d.family = f.family();
        // The font's own size in device pixels, scaled as the painter scales it, in points.
        const double pixels =
            f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * device_->logicalDpiY() / 72.0;
        d.points = std::round(pixels * t.m22() * 72.0 / device_->logicalDpiY() * 1000) / 1000;
        d.italic = f.italic();
        d.underline = f.underline();
        drawn.push_back(d);
    }
    Type type() const override { return User; }

    int page = 1;
    std::vector<Drawn> drawn;

private:
    QPaintDevice* device_ = nullptr;
};

class RecordingDevice : public QPdfWriter
{
public:
    explicit RecordingDevice(const QPageLayout& layout) : QPdfWriter(&sink_)
    {
        setPageLayout(layout);
    }
    bool newPage() override
    {
        ++engine_.page;
        return true;
    }
    int Pages() const { return engine_.page; }
    const std::vector<Drawn>& Items() const { return engine_.drawn; }
    // The printable area's width in twips.
    double PrintableWidth() const { return width() * 1440.0 / logicalDpiX(); }

protected:
    QPaintEngine* paintEngine() const override { return &engine_; }

private:
    QBuffer sink_;
    mutable RecordingEngine engine_;
};
