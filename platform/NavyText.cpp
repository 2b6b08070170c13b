#include "NavyText.h"

#include <QEvent>
#include <QObject>
#include <QPalette>
#include <QWidget>

#include <cmath>
#include <utility>

namespace platform {

namespace {

const QColor kNavy(0, 0, 128);

// The blues tried where navy is not readable: a link blue's hue, fully
// saturated, of a lightness in hundredths; navy's is a quarter.
constexpr float kBlueHue = 220.0f / 360.0f;
constexpr int kNavyLightness = 25;

QColor blueOfLightness(int hundredths)
{
    return QColor::fromHslF(kBlueHue, 1.0f, float(hundredths) / 100.0f);
}

// One sRGB channel, 0 to 1, made linear.
double linearChannel(double channel)
{
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The palette of what is drawn behind `widget`: its own when it fills its
// background, else its parent's, which follows the desktop's even where a
// style sheet cuts the widget itself off from it.
QPalette paletteBehind(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    return widget->autoFillBackground() || parent == nullptr ? widget->palette()
                                                             : parent->palette();
}

void applyReadableNavy(QWidget* widget)
{
    const QPalette current = widget->palette();
    const QPalette behind = paletteBehind(widget);
    // Only the text colour is the widget's own; every other role, the
    // window colour above all, stays inherited and follows the desktop.
    QPalette own;
    bool changed = false;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor text = readableNavyOn(behind.color(group, QPalette::Window));
        own.setColor(group, QPalette::WindowText, text);
        changed = changed || current.color(group, QPalette::WindowText) != text;
    }
    // Setting the palette is itself a palette change: only when needed.
    if (changed)
        widget->setPalette(own);
}

// Chooses the colour again after every change of the widget's palette or
// its parent's.
class ReadableNavyKeeper : public QObject {
public:
    explicit ReadableNavyKeeper(QWidget* widget) : QObject(widget), widget_(widget)
    {
        widget->installEventFilter(this);
        if (QWidget* parent = widget->parentWidget())
            parent->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool paletteChanged = event->type() == QEvent::PaletteChange ||
                                    event->type() == QEvent::ApplicationPaletteChange;
        if (paletteChanged && (watched == widget_ || watched == widget_->parentWidget()))
            applyReadableNavy(widget_);
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* widget_;
};

} // namespace

double relativeLuminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF()) +
           0.0722 * linearChannel(rgb.blueF());
}

double contrastRatio(const QColor& a, const QColor& b)
{
    double lighter = relativeLuminance(a);
    double darker = relativeLuminance(b);
    if (darker > lighter)
        std::swap(lighter, darker);
    return (lighter + 0.05) / (darker + 0.05);
}

QColor readableNavyOn(const QColor& background)
{
    if (contrastRatio(kNavy, background) >= kReadableContrast)
        return kNavy;
    // The readable blue nearest to navy's lightness: lighter on a dark
    // window; on a mid grey that only a near-white would suit, darker.
    for (int away = 0; away <= 100; ++away) {
        for (int lightness : {kNavyLightness + away, kNavyLightness - away}) {
            if (lightness < 0 || lightness > 100)
                continue;
            const QColor blue = blueOfLightness(lightness);
            if (contrastRatio(blue, background) >= kReadableContrast)
                return blue;
        }
    }
    // White or black reaches 4.5:1 on any colour, so this is never taken.
    return kNavy;
}

void keepTextReadableNavy(QWidget* widget)
{
    applyReadableNavy(widget);
    new ReadableNavyKeeper(widget);
}

} // namespace platform
