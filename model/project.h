#pragma once
// The project model: one set of records and tables shared by every window for the
// whole life of the program, with the results of the last run and the flags that
// travel with them.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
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

// What the eight project files and the parameter file hold: the heading, every table of
// the plan and the design parameters.
struct Model {
    HeadingBlock Heading;
    Table<NodeCoord> Nodes;
    Table<SlabRecord> Slabs;
    Table<BeamRecord> Beams;
    Table<BeamSectionType> BeamSectionTypes;
    Table<ColumnSectionType> ColumnSectionTypes;
    Table<WallLineLoad> LineLoads;
    Table<NodeRecord> NodeRecords;
    ParameterBlock Parameters;
};

// What the last run left: its tables (DesignTables) and flags, and each committed footing
// design with what it was made with.
struct RunResults : DesignTables {
    bool ResultsValid = false;
    // Set when the frame's footings have been designed; cleared by a run with footings
    // before its footing step, and by New and Open.
    bool FootingDoneFlag = false;
    // Apart from the run's tables: a run without footings leaves it, edits keep it.
    SpreadFootingDesign SpreadFootings;
    // The last completed pile-cap run; none before one, after New or Open, and while a
    // pile-cap footing step is under way.
    PileCapRun PileCaps;
};

// What the windows keep for the program's run that is neither model nor result.
struct Session {
    FootingType FootingKind = FootingType::None;
    // The design mode the footing windows offer: one footing per group (true) or per
    // column. Each sizing window sets it when it opens; what a design used is kept with
    // the design itself.
    bool GroupedFootingDesign = false;
    FootingSettings Footing;
    // The one-footing designer's values; New and Open leave them.
    SingleFootingState SingleFooting;
    // Process-wide display patterns; no change of theirs is a model change.
    DisplayFormats Formats;
};

// The program's one project: the model, the results of the last run, the session and who
// is told of changes. The model is read through model() and changed only through change().
class Project {
public:
    const Model& model() const { return model_; }
    RunResults& results() { return results_; }
    const RunResults& results() const { return results_; }
    Session& session() { return session_; }
    const Session& session() const { return session_; }

    // The one door for model changes (an editor's accept, an assistant, the model-size
    // and parameters dialogs, New, Open): runs edit(Model&), then clears ResultsValid,
    // since results no longer match the model, and tells the listeners. An edit that
    // returns bool marks the change only when it returns true (it changed nothing
    // otherwise).
    template <class Edit>
    void change(Edit&& edit) {
        if constexpr (std::is_same_v<std::invoke_result_t<Edit&, Model&>, bool>) {
            if (!edit(model_)) return;
        } else {
            edit(model_);
        }
        results_.ResultsValid = false;
        Listeners.notify();
    }

    // The heading's three names (each padded to its field): the design reads none of them,
    // so the results stay those of the run and nobody is told.
    void rename(std::string projectName, std::string engineerName, std::string floorName) {
        model_.Heading.ProjectName = std::move(projectName);
        model_.Heading.EngineerName = std::move(engineerName);
        model_.Heading.FloorName = std::move(floorName);
    }

    // Who is told of changes: the door tells them, and so does a run that replaces the
    // results. Not part of the model, so a window that only shows the project may listen.
    mutable ChangeListeners Listeners;

private:
    Model model_;
    RunResults results_;
    Session session_;
};

// New and Open: no footing design belongs to the project now in the window. Clears
// FootingDoneFlag and the committed footing designs; the settings stay.
void ClearFootingDesigns(Project& p);

// SetDefaultData: the default project. Replaces the model (not Parameters, Results or
// the flags) by 50 nodes, 10 slabs, 10 beam lines, 1 beam and 1 column section type,
// 10 wall loads and 50 node records, all zero.
void SetDefaultData(Model& m);

// The heading and every table of `m` replaced by those of `from`; Parameters stay (what
// Open takes of a project set).
void ReplaceModel(Model& m, Model&& from);

// Sizes every model table fresh (zero-filled) from the counts of m.Heading.
// Raises RunError when a count cannot size a table (negative).
void AllocateModelTables(Model& m);
// Resizes every model table to the counts of m.Heading keeping the records that still fit
// (new ones zero): what accepting new model sizes does.
void ResizeModelTables(Model& m);

}  // namespace dorvek
