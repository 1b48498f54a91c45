#include "results/parameter_printout.h"

#include <string_view>

namespace dorvek {

namespace {

// Round bars in the left half of the page, deformed bars in the right, from these x
// (cm): the label, the value and the unit.
constexpr double kLeftLabel = 5.5, kLeftValue = 7.5, kLeftUnit = 9.5;
constexpr double kRightLabel = 13.5, kRightValue = 15.5, kRightUnit = 17.5;
// k, j and R.
constexpr std::string_view kRatioPattern = "0.000";

void textAt(PagePrinter& out, double x, const char* text) {
    out.setX(x);
    out.print(text);
}

}  // namespace

void PrintParameter(ReportContext& r) {
    PagePrinter& out = r.printer;
    const Project& p = r.project;
    const ParameterBlock& in = p.model().Parameters;
    const DesignParameters& d = p.results().Design;
    StartReportPage(r, kTitlePrintParameters);

    // fc', fc and n in one column.
    const struct {
        const char* label;
        float value;
        const char* unit;
    } concrete[] = {{"fc'", static_cast<float>(in.fcu), "ksc"}, {"fc", d.fc, "ksc"}, {"n", d.n, nullptr}};
    for (const auto& c : concrete) {
        textAt(out, 8, c.label);
        textAt(out, 10, "=");
        out.setX(12);
        out.number(c.value);
        if (c.unit) textAt(out, 14, c.unit);
        out.endLine();
    }
    out.endLine();

    textAt(out, 5, "เหล็กเส้นกลมผิวเรียบ (RB)");
    textAt(out, 13, "เหล็กข้ออ้อย (DB)");
    out.endLine();
    // fy and fs as plain numbers, k, j and R through the printout's pattern.
    const struct {
        const char* label;
        float rb, db;
        bool plain;
        const char* unit;
    } bars[] = {
        {"fy  =", static_cast<float>(in.fyRB), static_cast<float>(in.fyDB), true, "ksc"},
        {"fs  =", d.fsRB, d.fsDB, true, "ksc"},
        {"k   =", d.kRB, d.kDB, false, nullptr},
        {"j    =", d.jRB, d.jDB, false, nullptr},
        {"R   =", d.RRB, d.RDB, false, "ksc"},
    };
    for (const auto& b : bars) {
        const double columns[2][3] = {{kLeftLabel, kLeftValue, kLeftUnit}, {kRightLabel, kRightValue, kRightUnit}};
        const float values[2] = {b.rb, b.db};
        for (int side = 0; side < 2; ++side) {
            textAt(out, columns[side][0], b.label);
            out.setX(columns[side][1]);
            if (b.plain) out.number(values[side]);
            else out.formatted(values[side], kRatioPattern);
            if (b.unit) textAt(out, columns[side][2], b.unit);
        }
        out.endLine();
    }
    out.endLine();

    const struct {
        const char* label;
        float value;
    } shear[] = {{"หน่วยแรงเฉือนแบบคานที่ยอมให้", d.vcb}, {"หน่วยแรงเฉือนแบบเจาะทะลุที่ยอมให้", d.vcp}};
    for (const auto& s : shear) {
        textAt(out, 5, s.label);
        textAt(out, 11, "=");
        out.setX(13);
        out.formatted(s.value, "0.00");
        textAt(out, 15.5, "ksc");
        out.endLine();
    }
}

}  // namespace dorvek
