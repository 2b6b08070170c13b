/*
 * Builds a QPrinter whose print and paint engines are stubs held in memory, so that printing code
 * can be driven into a chosen failure without a real printer. FailingPrintEngine keeps the
 * properties in a hash and holds the printer state. FailingPaintEngine discards every drawing call
 * and sets that state in begin() and end(), as the PrinterFailure says. FailingPrinter owns both
 * engines and installs them with setEngines, and the returned pointer owns all of it.
 */
#include "FailingPrinter.h"

#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPrintEngine>
#include <QPrinter>

#include <climits>

namespace testing_support {

namespace {

// The job's state, as the printer reports it, and what paints on it.
class FailingPrintEngine : public QPrintEngine {
public:
    // The name serves both as printer name and as output file name. The 72 dpi resolution and the
    // A4 portrait layout with no margins match metric().
    explicit FailingPrintEngine(const QString& name)
    {
        properties_[PPK_PrinterName] = name;
        properties_[PPK_OutputFileName] = name;
        properties_[PPK_Resolution] = kDpi;
        properties_[PPK_QPageLayout] = QVariant::fromValue(QPageLayout(
            QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point));
    }

    void setProperty(PrintEnginePropertyKey key, const QVariant& value) override
    {
        // Any property that is set is stored and returned unchanged by property(). A key that was
        // never set gives an invalid QVariant.
        properties_[key] = value;
    }
    QVariant property(PrintEnginePropertyKey key) const override { return properties_.value(key); }
    // A new page is taken only while the job is active, that is, after a successful begin() and
    // before end().
    bool newPage() override { return state == QPrinter::Active; }
    bool abort() override
    {
        // abort only records the state, since no output exists to cancel.
        state = QPrinter::Aborted;
        return true;
    }
    QPrinter::PrinterState printerState() const override { return state; }

    // An A4 sheet at 72 dots an inch.
    int metric(QPaintDevice::PaintDeviceMetric metric) const override
    {
        // Example: A4 is 210 × 297 mm, and at 72 dpi 210 / 25.4 × 72 ≈ 595 dots wide and 297 /
        // 25.4 × 72 ≈ 842 high.
        switch (metric) {
        case QPaintDevice::PdmWidth:
            return 595;
        case QPaintDevice::PdmHeight:
            return 842;
        case QPaintDevice::PdmWidthMM:
            return 210;
        case QPaintDevice::PdmHeightMM:
            return 297;
        case QPaintDevice::PdmNumColors:
            return INT_MAX;
        case QPaintDevice::PdmDepth:
            return 32;
        case QPaintDevice::PdmDpiX:
        case QPaintDevice::PdmDpiY:
        case QPaintDevice::PdmPhysicalDpiX:
        case QPaintDevice::PdmPhysicalDpiY:
            return kDpi;
        case QPaintDevice::PdmDevicePixelRatio:
            return 1;
        case QPaintDevice::PdmDevicePixelRatioScaled:
            // A ratio of 1, in the scaled form, equals the scale factor itself.
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

    // The state is public so that the paint engine can set it, and printerState() reports it.
    QPrinter::PrinterState state = QPrinter::Idle;

private:
    static constexpr int kDpi = 72;
    QHash<PrintEnginePropertyKey, QVariant> properties_;
};

// Takes every stroke and draws none; fails where it is told to.
class FailingPaintEngine : public QPaintEngine {
public:
    // Claiming AllFeatures keeps QPainter from emulating any operation through other calls, so
    // each stroke arrives here and is dropped.
    FailingPaintEngine(PrinterFailure failure, FailingPrintEngine& job)
        : QPaintEngine(AllFeatures), failure_(failure), job_(job)
    {
    }

    bool begin(QPaintDevice*) override
    {
        // With CannotStart, begin fails and the state becomes Error. Every other failure starts an
        // Active job.
        const bool starts = failure_ != PrinterFailure::CannotStart;
        job_.state = starts ? QPrinter::Active : QPrinter::Error;
        return starts;
    }
    bool end() override
    {
        // end() always ends the job: in Error for ErrorAfterPrinting, Idle otherwise. Only
        // CannotFinish makes it return false, so ErrorAfterPrinting shows only through
        // printerState().
        job_.state =
            failure_ == PrinterFailure::ErrorAfterPrinting ? QPrinter::Error : QPrinter::Idle;
        return failure_ != PrinterFailure::CannotFinish;
    }
    // User is the type QPaintEngine sets aside for engines outside Qt.
    Type type() const override { return User; }

    void updateState(const QPaintEngineState&) override {}
    void drawRects(const QRect*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF&, const QTextItem&) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
    {
    }

private:
    PrinterFailure failure_;
    FailingPrintEngine& job_;
};

class FailingPrinter : public QPrinter {
public:
    // job_ is declared before painting_, so it is built first, and painting_ can hold a reference
    // to it.
    FailingPrinter(PrinterFailure failure, const QString& name)
        : job_(name), painting_(failure, job_)
    {
        setEngines(&job_, &painting_);
    }

private:
    FailingPrintEngine job_;
    FailingPaintEngine painting_;
};

} // namespace

// The printer is deleted through QPrinter's virtual destructor, and its own engine members go with
// it.
std::unique_ptr<QPrinter> failingPrinter(PrinterFailure failure, const QString& name)
{
    return std::make_unique<FailingPrinter>(failure, name);
}

} // namespace testing_support
