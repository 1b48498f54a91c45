/*
 * Maps a project onto eight files sharing one base name, a heading file plus one file per model
 * table, and back again. Per-record Layout overloads define each byte layout once for reading and
 * writing. ReadInto reads the heading first because its counts size every other table. Reads fill
 * a fresh Model and replace the project's model through Project::change only after the whole set
 * succeeds. Writes build every file in memory and hand them to CommitFiles together.
 */
#include "model/projectfiles.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "common/runerror.h"
#include "model/binio.h"
#include "model/fileio.h"

namespace dorvek {

namespace {

constexpr const char* kHcdExtension = ".hcd";

// ---- records <-> bytes ----------------------------------------------------------------

// One layout per record, read and written through the same function.
template <class IO, RecordOf<HeadingBlock> R>
void Layout(IO& io, R& h) {
    io.field(h.ProjectName, kProjectNameLength);
    io.field(h.EngineerName, kEngineerNameLength);
    io.field(h.FloorName, kFloorNameLength);
    io.field(h.NodeCount);
    io.field(h.SlabCount);
    io.field(h.BeamCount);
    io.field(h.BeamSecTypeCount);
    io.field(h.ColSecTypeCount);
    io.field(h.NodeRecordCount);
    io.field(h.LineLoadCount);
    // The layout ends with filler up to kHeadingRecordLength; the filler carries no field.
    io.pad(kHeadingRecordLength - kHeadingDataLength);
}

template <class IO, RecordOf<NodeCoord> R>
void Layout(IO& io, R& n) {
    io.field(n.X);
    io.field(n.Y);
}

template <class IO, RecordOf<SlabRecord> R>
void Layout(IO& io, R& s) {
    io.field(s.NodeI);
    io.field(s.NodeJ);
    io.field(s.NodeK);
    io.field(s.NodeL);
    io.field(s.AddDeadLoad);
    io.field(s.LiveLoad);
    io.field(s.Thickness);
    io.field(s.SlabKind);
}

template <class IO, RecordOf<BeamRecord> R>
void Layout(IO& io, R& b) {
    io.field(b.Reserved);
    io.field(b.SectionCount);
    // Six Node values (indices 0..5) but only five SecType values (1..5); SecType[0] is never
    // stored.
    for (int k = 0; k <= 5; ++k) io.field(b.Node[k]);
    for (int k = 1; k <= 5; ++k) io.field(b.SecType[k]);
}

template <class IO, RecordOf<BeamSectionType> R>
void Layout(IO& io, R& t) {
    io.field(t.Width);
    io.field(t.Depth);
    io.field(t.TopCover);
    io.field(t.BottomCover);
}

template <class IO, RecordOf<ColumnSectionType> R>
void Layout(IO& io, R& c) {
    io.field(c.SideA);
    io.field(c.SideB);
    io.field(c.Reserved1);
    io.field(c.Reserved2);
    io.field(c.Shape);
    io.field(c.Cover);
}

template <class IO, RecordOf<WallLineLoad> R>
void Layout(IO& io, R& l) {
    io.field(l.FirstNode);
    io.field(l.EndNode);
    io.field(l.Load);
}

template <class IO, RecordOf<NodeRecord> R>
void Layout(IO& io, R& n) {
    io.field(n.X);
    io.field(n.Y);
    io.field(n.PointLoad);
    io.field(n.Status);
    io.field(n.ColSecType);
}

// ---- tables <-> files -----------------------------------------------------------------

// Records 1..count of `path` into the fresh table; records the file lacks stay zero and
// bytes after the counted records are never read. A missing file reads as all zero.
template <class T>
bool ReadTable(const std::string& path, int recordLength, int count, Table<T>& table) {
    const std::size_t length = static_cast<std::size_t>(recordLength) * static_cast<std::size_t>(count);
    std::string bytes;
    const FileReadStatus status = ReadFilePrefix(path, length, bytes);
    // A missing file still succeeds with the table left as allocated, so a set without its .lld
    // file opens with zero-filled wall loads.
    if (status == FileReadStatus::Missing) return true;
    if (status == FileReadStatus::Error) return false;
    // Records the file lacks stay zero; a short last record reads its missing bytes as zero.
    const std::size_t present = (bytes.size() + static_cast<std::size_t>(recordLength) - 1) /
                                static_cast<std::size_t>(recordLength);
    bytes.resize(present * static_cast<std::size_t>(recordLength), '\0');
    // present never exceeds count, since at most count records' worth of bytes was requested.
    for (int n = 1; n <= static_cast<int>(present); ++n) {
        RecordReader r(bytes, static_cast<std::size_t>(n - 1) * static_cast<std::size_t>(recordLength));
        // Tables are indexed from 1, while file records start at offset 0.
        Layout(r, table[n]);
    }
    return true;
}

// Records 1..count of the table; raises RunError when the table holds fewer.
template <class T>
PendingFile TableFile(const std::string& path, int count, const Table<T>& table) {
    PendingFile file{path, {}};
    RecordWriter w(file.bytes);
    for (int n = 1; n <= count; ++n) Layout(w, table[n]);
    return file;
}

bool CountsValid(const HeadingBlock& h) {
    // Only negative counts are refused; a zero count gives an empty table and an empty file.
    for (int16_t c : {h.NodeCount, h.SlabCount, h.BeamCount, h.BeamSecTypeCount, h.ColSecTypeCount,
                      h.NodeRecordCount, h.LineLoadCount})
        if (c < 0) return false;
    return true;
}

bool ReadInto(const ProjectFileNames& names, Model& fresh) {
    std::string head;
    if (ReadFilePrefix(names.HcdFileName, kHeadingRecordLength, head) != FileReadStatus::Ok)
        return false;
    // The filler is not required: a heading of at least kHeadingDataLength bytes is enough to read
    // every count.
    if (head.size() < static_cast<std::size_t>(kHeadingDataLength)) return false;
    HeadingBlock& h = fresh.Heading;
    RecordReader r(head, 0);
    Layout(r, h);
    if (!CountsValid(h)) return false;
    // The counts must be checked first, because allocation raises RunError on a negative count.
    AllocateModelTables(fresh);

    // Stops at the first file that cannot be read; the fresh model is then dropped and the project
    // stays untouched.
    if (!ReadTable(names.NodFileName, kNodeCoordLength, h.NodeCount, fresh.Nodes) ||
        !ReadTable(names.SbdFileName, kSlabRecordLength, h.SlabCount, fresh.Slabs) ||
        !ReadTable(names.BmdFileName, kBeamRecordLength, h.BeamCount, fresh.Beams) ||
        !ReadTable(names.TydFileName, kBeamSectionTypeLength, h.BeamSecTypeCount, fresh.BeamSectionTypes) ||
        !ReadTable(names.TcdFileName, kColumnSectionTypeLength, h.ColSecTypeCount, fresh.ColumnSectionTypes) ||
        !ReadTable(names.LldFileName, kWallLineLoadLength, h.LineLoadCount, fresh.LineLoads) ||
        !ReadTable(names.PldFileName, kNodeRecordLength, h.NodeRecordCount, fresh.NodeRecords))
        return false;

    // One node record per node: the point-load editor relies on it.
    if (h.NodeRecordCount < h.NodeCount) {
        // For example, 40 node records for 50 nodes gains 10 zero records, and the heading count
        // becomes 50.
        fresh.NodeRecords.resize(h.NodeCount);
        h.NodeRecordCount = h.NodeCount;
    }
    return true;
}

// The whole set read into a fresh model; false on any failure.
bool ReadModelSet(const ProjectFileNames& names, Model& fresh) {
    try {
        return ReadInto(names, fresh);
    } catch (const RunError&) {
        return false;
    }
}

}  // namespace

std::string NormaliseProjectPath(const std::string& chosen) {
    const std::string ext = kHcdExtension;
    // The match is exact and case-sensitive: "plan.hcd" and "plan" give the same base, while
    // "plan.HCD" becomes the base itself.
    if (chosen.size() >= ext.size() && chosen.compare(chosen.size() - ext.size(), ext.size(), ext) == 0)
        return chosen.substr(0, chosen.size() - ext.size());
    return chosen;
}

ProjectFileNames MakeProjectFileNames(const std::string& base) {
    ProjectFileNames n;
    n.DataFileBase = base;
    n.HcdFileName = base + kHcdExtension;
    n.NodFileName = base + ".nod";
    n.SbdFileName = base + ".sbd";
    n.BmdFileName = base + ".bmd";
    n.TydFileName = base + ".tyd";
    n.TcdFileName = base + ".tcd";
    n.LldFileName = base + ".lld";
    n.PldFileName = base + ".pld";
    return n;
}

bool ReadProjectSet(const ProjectFileNames& names, Project& p) {
    Model fresh;
    if (!ReadModelSet(names, fresh)) return false;
    // Unlike OpenProject, this leaves the footing designs and the caller's file names as they
    // were.
    p.change([&](Model& m) { ReplaceModel(m, std::move(fresh)); });
    return true;
}

bool WriteProjectSet(const ProjectFileNames& names, const Project& p) {
    const HeadingBlock& h = p.model().Heading;
    // A set the reader would refuse is never written.
    if (!CountsValid(h)) return false;
    std::vector<PendingFile> files;
    try {
        PendingFile head{names.HcdFileName, {}};
        RecordWriter w(head.bytes);
        Layout(w, h);
        files.push_back(std::move(head));
        files.push_back(TableFile(names.NodFileName, h.NodeCount, p.model().Nodes));
        files.push_back(TableFile(names.SbdFileName, h.SlabCount, p.model().Slabs));
        files.push_back(TableFile(names.BmdFileName, h.BeamCount, p.model().Beams));
        files.push_back(TableFile(names.TydFileName, h.BeamSecTypeCount, p.model().BeamSectionTypes));
        files.push_back(TableFile(names.TcdFileName, h.ColSecTypeCount, p.model().ColumnSectionTypes));
        files.push_back(TableFile(names.LldFileName, h.LineLoadCount, p.model().LineLoads));
        files.push_back(TableFile(names.PldFileName, h.NodeRecordCount, p.model().NodeRecords));
    } catch (const RunError&) {
        return false;  // a count beyond its table: nothing was written
    }
    // Reached only when every file has been built, so either all eight are handed to CommitFiles
    // or none is.
    return CommitFiles(files);
}

bool OpenProject(Project& p, const std::string& chosenPath, ProjectFileNames& names) {
    const ProjectFileNames chosen = MakeProjectFileNames(NormaliseProjectPath(chosenPath));
    Model fresh;
    if (!ReadModelSet(chosen, fresh)) return false;
    // The names change only after a successful read, so a failed Open keeps both the previous
    // names and the model.
    names = chosen;
    // Cleared before change(), so the listeners it notifies already see no footing design.
    ClearFootingDesigns(p);
    p.change([&](Model& m) { ReplaceModel(m, std::move(fresh)); });
    return true;
}

bool SaveProject(const Project& p, const std::string& chosenPath, ProjectFileNames& names) {
    const ProjectFileNames chosen = MakeProjectFileNames(NormaliseProjectPath(chosenPath));
    if (!WriteProjectSet(chosen, p)) return false;
    // A failed write leaves the previous names, so a later save still targets the old set.
    names = chosen;
    return true;
}

void NewProject(Project& p) {
    ClearFootingDesigns(p);
    // SetDefaultData leaves Parameters, so a new project keeps the current design parameters.
    p.change([](Model& m) { SetDefaultData(m); });
}

}  // namespace dorvek
