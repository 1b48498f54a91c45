#include "results/input_printouts.h"

#include <functional>

namespace dorvek {

namespace {

struct InputTable {
    const char* title;
    double headingMargin;
    std::vector<HeadingItem> headings;
    // The second and later pages, where their headings differ.
    double laterHeadingMargin;
    std::vector<HeadingItem> laterHeadings;
    double rowMargin;
    int count;
    // The values of row i after its number, each at its x.
    std::function<void(PagePrinter&, int)> values;
};

void printInputTable(ReportContext& r, const InputTable& t) {
    PagePrinter& out = r.printer;
    StartReportPage(r, t.title);
    PrintHeadingLine(out, t.headingMargin, t.headings);
    for (int i = 1; i <= t.count; ++i) {
        SLeft(out, t.rowMargin);
        out.number(static_cast<float>(i));
        t.values(out, i);
        out.endLine();
        if (i % kInputRowsPerPage == 0) {
            BreakReportPage(r, t.title);
            PrintHeadingLine(out, t.laterHeadingMargin, t.laterHeadings);
        }
    }
}

void at(PagePrinter& out, double x) { out.setX(x); }

}  // namespace

void PrintNode(ReportContext& r) {
    const Project& p = r.project;
    const std::vector<HeadingItem> headings = {{"จุดต่อที่"}, {"พิกัด X (m)", 10}, {"พิกัด Y (m)", 10}};
    printInputTable(r, {kTitlePrintNodes, 8, headings, 8, headings, 11, p.Heading.NodeCount,
                        [&p](PagePrinter& out, int i) {
                            const NodeCoord& n = p.Nodes[i];
                            at(out, 7.35);
                            out.formatted(n.X, p.Formats.FmtInput);
                            at(out, 10.55);
                            out.formatted(n.Y, p.Formats.FmtInput);
                        }});
}

void PrintSlab(ReportContext& r) {
    Project& p = r.project;
    p.Formats.FmtInputPrint = "0.000";
    const std::vector<HeadingItem> headings = {
        {"แผ่นพื้นที่"}, {"จุดต่อ I", 2}, {"จุดต่อ J", 2}, {"จุดต่อ K", 2}, {"จุดต่อ L", 2},
        {"นน.คงที่เพิ่มเติม", 3}, {"นน.จร", 3}, {"ความหนา", 3}};
    printInputTable(r, {kTitlePrintSlabs, 0, headings, 3, headings, 3, p.Heading.SlabCount,
                        [&p](PagePrinter& out, int i) {
                            const SlabRecord& s = p.Slabs[i];
                            at(out, 5);
                            out.digits(s.NodeI);
                            at(out, 6.5);
                            out.digits(s.NodeJ);
                            at(out, 8);
                            out.digits(s.NodeK);
                            at(out, 9.5);
                            out.digits(s.NodeL);
                            at(out, 11.5);
                            out.formatted(s.AddDeadLoad, p.Formats.FmtInputPrint);
                            at(out, 14);
                            out.formatted(s.LiveLoad, p.Formats.FmtInputPrint);
                            at(out, 16);
                            out.formatted(s.Thickness, "0.00");
                        }});
}

void PrintBeam(ReportContext& r) {
    const Project& p = r.project;
    printInputTable(r, {kTitlePrintBeams, 0,
                        {{"หมายเลขคาน"}, {"จำนวนหน้าตัด", 2}, {"จุดต่อแรก", 3}, {"หน้าตัดที่", 2}, {"จุดต่อปลาย", 3}},
                        0,
                        {{"หมายเลขคาน"}, {"จำนวนหน้าตัด", 2}, {"จุดต่อแรก", 2}, {"หน้าตัดที่", 2}, {"จุดต่อปลาย", 2}},
                        5, p.Heading.BeamCount, [&p](PagePrinter& out, int i) {
                            const BeamRecord& b = p.Beams[i];
                            at(out, 6);
                            out.digits(b.SectionCount);
                            at(out, 8.5);
                            out.digits(b.Node[0]);
                            at(out, 10.5);
                            out.digits(b.SecType[1]);
                            at(out, 12.5);
                            out.digits(b.Node[1]);
                        }});
}

void PrintLL(ReportContext& r) {
    Project& p = r.project;
    p.Formats.FmtInputPrint = "0.000";
    const std::vector<HeadingItem> headings = {
        {"หมายเลข"}, {"จุดต่อแรก", 5}, {"จุดต่อปลาย", 5}, {"น้ำหนัก (T/m)", 5}};
    printInputTable(r, {kTitlePrintLineLoads, 0, headings, 0, headings, 4, p.Heading.LineLoadCount,
                        [&p](PagePrinter& out, int i) {
                            const WallLineLoad& w = p.LineLoads[i];
                            at(out, 5.5);
                            out.digits(w.FirstNode);
                            at(out, 8);
                            out.digits(w.EndNode);
                            at(out, 10.5);
                            out.formatted(w.Load, p.Formats.FmtInputPrint);
                        }});
}

void PrintPL(ReportContext& r) {
    Project& p = r.project;
    p.Formats.FmtInputPrint = "0.000";
    const std::vector<HeadingItem> headings = {{"หมายเลขจุดต่อ"}, {"พิกัด X (m)", 3}, {"พิกัด Y (m)", 5},
                                               {"น้ำหนัก (T)", 5},  {"สถานะ", 4},       {"หน้าตัดเสาที่", 3}};
    printInputTable(r, {kTitlePrintPointLoads, 0, headings, 0, headings, 5, p.Heading.NodeRecordCount,
                        [&p](PagePrinter& out, int i) {
                            const NodeRecord& n = p.NodeRecords[i];
                            at(out, 6);
                            out.formatted(n.X, p.Formats.FmtInput);
                            at(out, 8.5);
                            out.formatted(n.Y, p.Formats.FmtInput);
                            at(out, 11);
                            out.formatted(n.PointLoad, p.Formats.FmtInputPrint);
                            at(out, 13.5);
                            out.digits(n.Status);
                            at(out, 15.5);
                            out.digits(n.ColSecType);
                        }});
}

}  // namespace dorvek
