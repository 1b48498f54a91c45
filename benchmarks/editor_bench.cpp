// Opening a table editor on the largest node table: the grid filled from the model and
// shown in its view. The view reads the cells from the grid, so showing costs one reset
// whatever the number of rows.
#include <benchmark/benchmark.h>

#include "common/scripted_prompt.h"
#include "common/ui/gridview.h"
#include "editors/loadeditors.h"
#include "model/project.h"

namespace {

using namespace dorvek;

Project largestNodeTable() {
    Project p;
    p.change([](Model& m) {
        m.Heading.NodeCount = 32767;
        m.Heading.NodeRecordCount = m.Heading.NodeCount;
        AllocateModelTables(m);
        for (int i = 1; i <= m.Heading.NodeCount; ++i) {
            m.Nodes[i] = NodeCoord{static_cast<float>(i % 181), static_cast<float>(i / 181)};
            m.NodeRecords[i] = NodeRecord{m.Nodes[i].X, m.Nodes[i].Y, 0.25f * (i % 7), static_cast<uint8_t>(i % 3), 0};
        }
    });
    return p;
}

// The point-load editor: six columns of 32,767 records.
void BM_PointLoadEditorFill(benchmark::State& state) {
    Project p = largestNodeTable();
    ScriptedPrompt prompt;
    for (auto _ : state) {
        TableEditor ed(p, prompt, PointLoadEditorSetup());
        ed.Load();
        benchmark::DoNotOptimize(ed.grid().text(32767, 5));
    }
}
BENCHMARK(BM_PointLoadEditorFill)->Unit(benchmark::kMillisecond);

void BM_PointLoadGridShown(benchmark::State& state) {
    Project p = largestNodeTable();
    ScriptedPrompt prompt;
    TableEditor ed(p, prompt, PointLoadEditorSetup());
    ed.Load();
    GridView view;
    view.resize(700, 500);
    for (auto _ : state) {
        view.showGrid(ed.grid());
        benchmark::DoNotOptimize(view.model()->rowCount());
    }
    view.clearGrid();
}
BENCHMARK(BM_PointLoadGridShown)->Unit(benchmark::kMillisecond);

}  // namespace
