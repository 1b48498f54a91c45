#include "model/project.h"

#include "common/codepage.h"

#include <algorithm>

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

void MarkModelChanged(Project& p) {
    p.ResultsValid = false;
    p.Listeners.notify();
}

void ClearFootingDesigns(Project& p) {
    p.FootingDoneFlag = false;
    p.SpreadFootings = SpreadFootingDesign{};
    p.PileCaps = PileCapRun{};
}

void AllocateModelTables(Project& p) {
    const HeadingBlock& h = p.Heading;
    p.Nodes.reset(h.NodeCount);
    p.Slabs.reset(h.SlabCount);
    p.Beams.reset(h.BeamCount);
    p.BeamSectionTypes.reset(h.BeamSecTypeCount);
    p.ColumnSectionTypes.reset(h.ColSecTypeCount);
    p.LineLoads.reset(h.LineLoadCount);
    p.NodeRecords.reset(h.NodeRecordCount);
}

void ResizeModelTables(Project& p) {
    const HeadingBlock& h = p.Heading;
    p.Nodes.resize(h.NodeCount);
    p.Slabs.resize(h.SlabCount);
    p.Beams.resize(h.BeamCount);
    p.BeamSectionTypes.resize(h.BeamSecTypeCount);
    p.LineLoads.resize(h.LineLoadCount);
    p.NodeRecords.resize(h.NodeRecordCount);
    p.ColumnSectionTypes.resize(h.ColSecTypeCount);
}

void SetDefaultData(Project& p) {
    HeadingBlock& h = p.Heading;
    h.ProjectName = fixedText("Project01", kProjectNameLength);
    h.EngineerName = fixedText("Noname", kEngineerNameLength);
    h.FloorName = fixedText("1st Floor Plan", kFloorNameLength);
    h.NodeCount = 50;
    h.SlabCount = 10;
    h.BeamCount = 10;
    h.BeamSecTypeCount = 1;
    h.ColSecTypeCount = 1;
    h.LineLoadCount = 10;
    h.NodeRecordCount = h.NodeCount;
    AllocateModelTables(p);
}

}  // namespace dorvek
