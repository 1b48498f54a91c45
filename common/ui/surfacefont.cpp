#include "common/ui/surfacefont.h"

#include <QString>
#include <algorithm>
#include <string>

namespace dorvek {

namespace {

struct FaceStandIn {
    const char* named;     // face the program names
    const char* standIn;   // installed face drawn instead
    double scale;          // size factor so the stand-in takes the named face's room
};

// The Thai faces of the layouts are not installed here; the TLWG faces of the same
// style draw about one and a half times larger at the same point size. The windows'
// sans-serif face, with its Thai, stands in by the TLWG sans-serif, whose lines are a
// quarter taller than those the windows were laid out for.
constexpr FaceStandIn kStandIns[] = {
    {"AngsanaUPC", "Norasi", 0.67},
    {"Angsana New", "Norasi", 0.67},
    {"MS Sans Serif", "Loma", 0.78},
};

bool sameFace(const std::string& a, const char* b) {
    return QString::fromStdString(a).compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

QFont surfaceFont(const FontSpec& wanted) {
    QString family = QString::fromStdString(wanted.face);
    double scale = 1;
    for (const auto& s : kStandIns) {
        if (sameFace(wanted.face, s.named)) {
            family = QString::fromUtf8(s.standIn);
            scale = s.scale;
            break;
        }
    }
    QFont f(family);
    f.setPointSizeF(std::max(1.0, wanted.points * scale));
    f.setBold(wanted.bold);
    f.setUnderline(wanted.underline);
    return f;
}

}  // namespace dorvek
