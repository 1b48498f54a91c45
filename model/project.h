#pragma once
// The project model: one set of records and tables shared by every window for the
// whole life of the program, with the results of the last run and the flags that
// travel with them.
#include <cstdint>
#include <functional>
#include <vector>

#include "common/table.h"
#include "model/displayformats.h"
#include "model/footingdata.h"
#include "model/pilecaps.h"
#include "model/records.h"
#include "model/results.h"

namespace dorvek {

// Who is told when the model changes: open editors and result windows refresh or close.
// A copy of a project starts with no listeners (they belong to the windows of the
// program's one project, not to a copy made by a test or a working copy).
class ChangeListeners {
public:
    using Id = int;
    ChangeListeners() = default;
    ChangeListeners(const ChangeListeners&) {}
    ChangeListeners& operator=(const ChangeListeners&) { return *this; }

    Id add(std::function<void()> listener);
    void remove(Id id);
    // Calls every listener, in the order they were added. A listener may add or remove
    // listeners (a window closing itself): the ones present when notify began are called
    // unless removed meanwhile.
    void notify() const;

private:
    std::vector<std::pair<Id, std::function<void()>>> listeners_;
    Id next_ = 1;
};

// Which footings the run with footings designs and the footing commands show.
enum class FootingType : uint8_t { None = 0, Spread = 1, PileCap = 2 };

struct Project {
    HeadingBlock Heading;
    Table<NodeCoord> Nodes;
    Table<SlabRecord> Slabs;
    Table<BeamRecord> Beams;
    Table<BeamSectionType> BeamSectionTypes;
    Table<ColumnSectionType> ColumnSectionTypes;
    Table<WallLineLoad> LineLoads;
    Table<NodeRecord> NodeRecords;
    ParameterBlock Parameters;

    DesignTables Results;

    bool ResultsValid = false;
    FootingType FootingKind = FootingType::None;
    // Set when the frame's footings have been designed; cleared by a run with footings
    // before its footing step, and by New and Open.
    bool FootingDoneFlag = false;
    // The design mode the footing windows offer: one footing per group (true) or per
    // column. Each sizing window sets it when it opens; what a design used is kept with
    // the design itself.
    bool GroupedFootingDesign = false;
    FootingSettings Footing;
    // Apart from Results: a run without footings leaves it, edits keep it.
    SpreadFootingDesign SpreadFootings;
    // The last completed pile-cap run; none before one, after New or Open, and while a
    // pile-cap footing step is under way.
    PileCapRun PileCaps;
    // The one-footing designer's values; New and Open leave them.
    SingleFootingState SingleFooting;

    // Who is told of model changes: not part of the model, so a window that only shows
    // the project may listen.
    mutable ChangeListeners Listeners;

    // Process-wide display patterns; not part of the model, and no change of theirs is a
    // model change.
    DisplayFormats Formats;
};

// The one door for model changes: every change of the model's contents or sizes (an
// editor's accept, the model-size dialog, the parameters dialog, New, Open) passes here.
// It clears ResultsValid, since results no longer match the model, and tells the listeners.
void MarkModelChanged(Project& p);

// New and Open: no footing design belongs to the project now in the window. Clears
// FootingDoneFlag and the committed footing designs; the settings stay.
void ClearFootingDesigns(Project& p);

// SetDefaultData: the default project. Replaces the model (not Parameters, Results or
// the flags) by 50 nodes, 10 slabs, 10 beam lines, 1 beam and 1 column section type,
// 10 wall loads and 50 node records, all zero.
void SetDefaultData(Project& p);

// The model of `p` (heading and every table) replaced by that of `from`; Parameters,
// results, flags, settings and listeners stay (what Open takes of a project set).
void ReplaceModel(Project& p, Project&& from);

// Sizes every model table fresh (zero-filled) from the counts of p.Heading.
// Raises RunError when a count cannot size a table (negative).
void AllocateModelTables(Project& p);
// Resizes every model table to the counts of p.Heading keeping the records that still fit
// (new ones zero): what accepting new model sizes does.
void ResizeModelTables(Project& p);

}  // namespace dorvek
