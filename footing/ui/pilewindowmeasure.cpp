#include "footing/ui/pilewindowmeasure.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <memory>

#include "common/ui/windowutil.h"

namespace dorvek {

namespace {

constexpr int kDotsPerMetre = 3780;  // 96 dots an inch

// The windows' font (useDialogFont): the application's face at 8.25 pt, measured on a
// device of the screen's resolution whatever screen there is.
std::shared_ptr<QFontMetricsF> WindowFontMetrics() {
    QFont font = QGuiApplication::font();
    font.setPointSizeF(8.25);
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(kDotsPerMetre);
    device.setDotsPerMeterY(kDotsPerMetre);
    return std::make_shared<QFontMetricsF>(font, &device);
}

}  // namespace

WindowTextMeasure PileWindowTextMeasure() {
    const std::shared_ptr<QFontMetricsF> metrics = WindowFontMetrics();
    return {[metrics](const std::string& t) {
                return metrics->horizontalAdvance(QString::fromStdString(t)) * kTwipsPerPixel;
            },
            [metrics](const std::string&) { return metrics->height() * kTwipsPerPixel; }};
}

}  // namespace dorvek
