#pragma once
// A picture of an editor: a plain drawing routine shown on the screen surface, drawn
// again whenever the picture changes size.
#include <functional>

#include "common/surface.h"
#include "common/ui/qtsurface.h"

namespace dorvek {

class SketchView : public SurfaceCanvas {
    Q_OBJECT
public:
    SketchView(std::function<void(Surface&)> draw, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    std::function<void(Surface&)> draw_;
};

}  // namespace dorvek
