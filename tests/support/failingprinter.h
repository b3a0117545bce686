// A printer that fails on request: its job does not start, a new page cannot be begun, or the
// end of the job reports an error, as a printer that runs out of paper or loses its connection
// does. Whatever is drawn on it is dropped.
#pragma once

#include <QPaintEngine>
#include <QPrinter>

class FailingPrinter : public QPrinter
{
public:
    enum class Failure { None, Begin, NewPage, End };

    explicit FailingPrinter(Failure failure)
        : QPrinter(QPrinter::HighResolution), failure_(failure), engine_(failure)
    {
        setOutputFormat(QPrinter::PdfFormat);
    }

    bool newPage() override { return failure_ != Failure::NewPage; }

protected:
    QPaintEngine* paintEngine() const override { return &engine_; }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(Failure failure) : QPaintEngine(AllFeatures), failure_(failure) {}
        bool begin(QPaintDevice*) override { return failure_ != Failure::Begin; }
        bool end() override { return failure_ != Failure::End; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF&, const QTextItem&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&,
                       Qt::ImageConversionFlags) override
        {
        }
        Type type() const override { return User; }

    private:
        Failure failure_;
    };

    Failure failure_;
    mutable Engine engine_;
};
