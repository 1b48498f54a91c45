/*
 * Implements the change-listener list, the clearing of committed footing designs, and the sizing
 * of the model's seven tables from the heading counts. ForEachModelTable pairs each table with its
 * heading count, so AllocateModelTables (fresh) and ResizeModelTables (keeping records) cover the
 * same set. SetDefaultData writes the counts first and then allocates.
 */
#include "model/project.h"

#include "common/codepage.h"

#include <algorithm>
#include <utility>

namespace dorvek {

ChangeListeners::Id ChangeListeners::add(std::function<void()> listener) {
    const Id id = next_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void ChangeListeners::remove(Id id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void ChangeListeners::notify() const {
    // The ids are copied so the loop survives listeners being added or removed. Each id is looked
    // up again before its call: one removed meanwhile is skipped, and one added meanwhile waits
    // for the next notify.
    std::vector<Id> ids;
    ids.reserve(listeners_.size());
    for (const auto& l : listeners_) ids.push_back(l.first);
    for (Id id : ids) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l.first == id; });
        if (it == listeners_.end()) continue;  // removed by an earlier listener
        auto fn = it->second;  // the listener may remove itself while it runs
        fn();
    }
}

void ClearFootingDesigns(Project& p) {
    RunResults& r = p.results();
    r.FootingDoneFlag = false;
    // Assigning default-constructed values drops the previous spread and pile-cap designs.
    r.SpreadFootings = SpreadFootingDesign{};
    r.PileCaps = PileCapRun{};
}

namespace {

// Every model table with the heading count that sizes it.
template <class F>
void ForEachModelTable(Model& m, F&& f) {
    const HeadingBlock& h = m.Heading;
    f(m.Nodes, h.NodeCount);
    f(m.Slabs, h.SlabCount);
    f(m.Beams, h.BeamCount);
    f(m.BeamSectionTypes, h.BeamSecTypeCount);
    f(m.ColumnSectionTypes, h.ColSecTypeCount);
    f(m.LineLoads, h.LineLoadCount);
    f(m.NodeRecords, h.NodeRecordCount);
}

}  // namespace

void ReplaceModel(Model& m, Model&& from) {
    // Parameters is not moved, so the model keeps the parameters it already had.
    m.Heading = std::move(from.Heading);
    m.Nodes = std::move(from.Nodes);
    m.Slabs = std::move(from.Slabs);
    m.Beams = std::move(from.Beams);
    m.BeamSectionTypes = std::move(from.BeamSectionTypes);
    m.ColumnSectionTypes = std::move(from.ColumnSectionTypes);
    m.LineLoads = std::move(from.LineLoads);
    m.NodeRecords = std::move(from.NodeRecords);
}

void AllocateModelTables(Model& m) {
    ForEachModelTable(m, [](auto& table, int count) { table.reset(count); });
}

void ResizeModelTables(Model& m) {
    ForEachModelTable(m, [](auto& table, int count) { table.resize(count); });
}

void SetDefaultData(Model& m) {
    HeadingBlock& h = m.Heading;
    h.ProjectName = fixedText("Project01", kProjectNameLength);
    h.EngineerName = fixedText("Noname", kEngineerNameLength);
    h.FloorName = fixedText("1st Floor Plan", kFloorNameLength);
    h.NodeCount = 50;
    h.SlabCount = 10;
    h.BeamCount = 10;
    h.BeamSecTypeCount = 1;
    h.ColSecTypeCount = 1;
    h.LineLoadCount = 10;
    // Set before allocating, so the node records are sized to the 50 nodes as well.
    h.NodeRecordCount = h.NodeCount;
    AllocateModelTables(m);
}

}  // namespace dorvek
