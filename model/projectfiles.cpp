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

void Encode(RecordWriter& w, const HeadingBlock& h) {
    w.text(h.ProjectName, kProjectNameLength);
    w.text(h.EngineerName, kEngineerNameLength);
    w.text(h.FloorName, kFloorNameLength);
    w.i16(h.NodeCount);
    w.i16(h.SlabCount);
    w.i16(h.BeamCount);
    w.i16(h.BeamSecTypeCount);
    w.i16(h.ColSecTypeCount);
    w.i16(h.NodeRecordCount);
    w.i16(h.LineLoadCount);
    w.zeros(kHeadingRecordLength - kHeadingDataLength);
}

void Decode(RecordReader& r, HeadingBlock& h) {
    h.ProjectName = r.text(kProjectNameLength);
    h.EngineerName = r.text(kEngineerNameLength);
    h.FloorName = r.text(kFloorNameLength);
    h.NodeCount = r.i16();
    h.SlabCount = r.i16();
    h.BeamCount = r.i16();
    h.BeamSecTypeCount = r.i16();
    h.ColSecTypeCount = r.i16();
    h.NodeRecordCount = r.i16();
    h.LineLoadCount = r.i16();
}

void Encode(RecordWriter& w, const NodeCoord& n) {
    w.f32(n.X);
    w.f32(n.Y);
}
void Decode(RecordReader& r, NodeCoord& n) {
    n.X = r.f32();
    n.Y = r.f32();
}

void Encode(RecordWriter& w, const SlabRecord& s) {
    w.i16(s.NodeI);
    w.i16(s.NodeJ);
    w.i16(s.NodeK);
    w.i16(s.NodeL);
    w.f32(s.AddDeadLoad);
    w.f32(s.LiveLoad);
    w.f32(s.Thickness);
    w.u8(s.SlabKind);
}
void Decode(RecordReader& r, SlabRecord& s) {
    s.NodeI = r.i16();
    s.NodeJ = r.i16();
    s.NodeK = r.i16();
    s.NodeL = r.i16();
    s.AddDeadLoad = r.f32();
    s.LiveLoad = r.f32();
    s.Thickness = r.f32();
    s.SlabKind = r.u8();
}

void Encode(RecordWriter& w, const BeamRecord& b) {
    w.u8(b.Reserved);
    w.i16(b.SectionCount);
    for (int k = 0; k <= 5; ++k) w.i16(b.Node[k]);
    for (int k = 1; k <= 5; ++k) w.i16(b.SecType[k]);
}
void Decode(RecordReader& r, BeamRecord& b) {
    b.Reserved = r.u8();
    b.SectionCount = r.i16();
    for (int k = 0; k <= 5; ++k) b.Node[k] = r.i16();
    for (int k = 1; k <= 5; ++k) b.SecType[k] = r.i16();
}

void Encode(RecordWriter& w, const BeamSectionType& t) {
    w.f32(t.Width);
    w.f32(t.Depth);
    w.f32(t.TopCover);
    w.f32(t.BottomCover);
}
void Decode(RecordReader& r, BeamSectionType& t) {
    t.Width = r.f32();
    t.Depth = r.f32();
    t.TopCover = r.f32();
    t.BottomCover = r.f32();
}

void Encode(RecordWriter& w, const ColumnSectionType& c) {
    w.f32(c.SideA);
    w.f32(c.SideB);
    w.f32(c.Reserved1);
    w.f32(c.Reserved2);
    w.u8(c.Shape);
    w.f32(c.Cover);
}
void Decode(RecordReader& r, ColumnSectionType& c) {
    c.SideA = r.f32();
    c.SideB = r.f32();
    c.Reserved1 = r.f32();
    c.Reserved2 = r.f32();
    c.Shape = r.u8();
    c.Cover = r.f32();
}

void Encode(RecordWriter& w, const WallLineLoad& l) {
    w.i16(l.FirstNode);
    w.i16(l.EndNode);
    w.f32(l.Load);
}
void Decode(RecordReader& r, WallLineLoad& l) {
    l.FirstNode = r.i16();
    l.EndNode = r.i16();
    l.Load = r.f32();
}

void Encode(RecordWriter& w, const NodeRecord& n) {
    w.f32(n.X);
    w.f32(n.Y);
    w.f32(n.PointLoad);
    w.u8(n.Status);
    w.i16(n.ColSecType);
}
void Decode(RecordReader& r, NodeRecord& n) {
    n.X = r.f32();
    n.Y = r.f32();
    n.PointLoad = r.f32();
    n.Status = r.u8();
    n.ColSecType = r.i16();
}

// ---- tables <-> files -----------------------------------------------------------------

// Records 1..count of `path` into the fresh table; records the file lacks stay zero and
// bytes after the counted records are never read. A missing file reads as all zero.
template <class T>
bool ReadTable(const std::string& path, int recordLength, int count, Table<T>& table) {
    const std::size_t length = static_cast<std::size_t>(recordLength) * static_cast<std::size_t>(count);
    std::string bytes;
    const FileReadStatus status = ReadFilePrefix(path, length, bytes);
    if (status == FileReadStatus::Missing) return true;
    if (status == FileReadStatus::Error) return false;
    // Records the file lacks stay zero; a short last record reads its missing bytes as zero.
    const std::size_t present = (bytes.size() + static_cast<std::size_t>(recordLength) - 1) /
                                static_cast<std::size_t>(recordLength);
    bytes.resize(present * static_cast<std::size_t>(recordLength), '\0');
    for (int n = 1; n <= static_cast<int>(present); ++n) {
        RecordReader r(bytes, static_cast<std::size_t>(n - 1) * static_cast<std::size_t>(recordLength));
        Decode(r, table[n]);
    }
    return true;
}

// Records 1..count of the table; raises RunError when the table holds fewer.
template <class T>
PendingFile TableFile(const std::string& path, int count, const Table<T>& table) {
    PendingFile file{path, {}};
    RecordWriter w(file.bytes);
    for (int n = 1; n <= count; ++n) Encode(w, table[n]);
    return file;
}

bool CountsValid(const HeadingBlock& h) {
    for (int16_t c : {h.NodeCount, h.SlabCount, h.BeamCount, h.BeamSecTypeCount, h.ColSecTypeCount,
                      h.NodeRecordCount, h.LineLoadCount})
        if (c < 0) return false;
    return true;
}

bool ReadInto(const ProjectFileNames& names, Project& fresh) {
    std::string head;
    if (ReadFilePrefix(names.HcdFileName, kHeadingRecordLength, head) != FileReadStatus::Ok)
        return false;
    if (head.size() < static_cast<std::size_t>(kHeadingDataLength)) return false;
    HeadingBlock& h = fresh.Heading;
    RecordReader r(head, 0);
    Decode(r, h);
    if (!CountsValid(h)) return false;
    AllocateModelTables(fresh);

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
        fresh.NodeRecords.resize(h.NodeCount);
        h.NodeRecordCount = h.NodeCount;
    }
    return true;
}

}  // namespace

std::string NormaliseProjectPath(const std::string& chosen) {
    const std::string ext = kHcdExtension;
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
    Project fresh;
    try {
        if (!ReadInto(names, fresh)) return false;
    } catch (const RunError&) {
        return false;
    }
    p.Heading = std::move(fresh.Heading);
    p.Nodes = std::move(fresh.Nodes);
    p.Slabs = std::move(fresh.Slabs);
    p.Beams = std::move(fresh.Beams);
    p.BeamEnds = std::move(fresh.BeamEnds);
    p.BeamSectionTypes = std::move(fresh.BeamSectionTypes);
    p.ColumnSectionTypes = std::move(fresh.ColumnSectionTypes);
    p.LineLoads = std::move(fresh.LineLoads);
    p.NodeRecords = std::move(fresh.NodeRecords);
    return true;
}

bool WriteProjectSet(const ProjectFileNames& names, const Project& p) {
    const HeadingBlock& h = p.Heading;
    // A set the reader would refuse is never written.
    if (!CountsValid(h)) return false;
    std::vector<PendingFile> files;
    try {
        PendingFile head{names.HcdFileName, {}};
        RecordWriter w(head.bytes);
        Encode(w, h);
        files.push_back(std::move(head));
        files.push_back(TableFile(names.NodFileName, h.NodeCount, p.Nodes));
        files.push_back(TableFile(names.SbdFileName, h.SlabCount, p.Slabs));
        files.push_back(TableFile(names.BmdFileName, h.BeamCount, p.Beams));
        files.push_back(TableFile(names.TydFileName, h.BeamSecTypeCount, p.BeamSectionTypes));
        files.push_back(TableFile(names.TcdFileName, h.ColSecTypeCount, p.ColumnSectionTypes));
        files.push_back(TableFile(names.LldFileName, h.LineLoadCount, p.LineLoads));
        files.push_back(TableFile(names.PldFileName, h.NodeRecordCount, p.NodeRecords));
    } catch (const RunError&) {
        return false;  // a count beyond its table: nothing was written
    }
    return CommitFiles(files);
}

bool OpenProject(Project& p, const std::string& chosenPath, ProjectFileNames& names) {
    const ProjectFileNames chosen = MakeProjectFileNames(NormaliseProjectPath(chosenPath));
    if (!ReadProjectSet(chosen, p)) return false;
    names = chosen;
    p.ResultsValid = false;
    return true;
}

bool SaveProject(const Project& p, const std::string& chosenPath, ProjectFileNames& names) {
    const ProjectFileNames chosen = MakeProjectFileNames(NormaliseProjectPath(chosenPath));
    if (!WriteProjectSet(chosen, p)) return false;
    names = chosen;
    return true;
}

void NewProject(Project& p) {
    SetDefaultData(p);
    p.ResultsValid = false;
}

}  // namespace dorvek
