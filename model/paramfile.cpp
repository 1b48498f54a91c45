/*
 * Reads and writes the parameter file, which holds one ParameterBlock. A single Layout template is
 * walked by both RecordReader and RecordWriter, so both directions share the byte order. Reading
 * takes the first kParameterRecordLength bytes and refuses anything shorter; writing hands the
 * encoded bytes to CommitFiles. DefaultParameters supplies the values the dialog starts from.
 */
#include "model/paramfile.h"

#include "model/binio.h"
#include "model/fileio.h"

namespace dorvek {

namespace {

// The one 37-byte record, read and written through the same layout.
template <class IO, RecordOf<ParameterBlock> R>
void Layout(IO& io, R& p) {
    // These calls set the on-disk field order for both reading and writing, so reordering them
    // changes the file format.
    io.field(p.w);
    io.field(p.fcu);
    io.field(p.fyRB);
    io.field(p.fyDB);
    io.field(p.CF);
    io.field(p.SF);
    io.field(p.SFc);
    io.field(p.SlabMainType);
    io.field(p.SlabMainDia);
    io.field(p.PercentCont);
    io.field(p.Cover);
    io.field(p.BeamMainType);
    io.field(p.BeamTempType);
    io.field(p.Reserved1);
    io.field(p.ColMainType);
    io.field(p.ColTempType);
    io.field(p.Reserved2);
    io.field(p.Reserved3);
}

std::string Encode(const ParameterBlock& p) {
    std::string bytes;
    RecordWriter w(bytes);
    Layout(w, p);
    return bytes;
}

ParameterBlock Decode(const std::string& bytes) {
    RecordReader r(bytes, 0);
    ParameterBlock p;
    Layout(r, p);
    return p;
}

}  // namespace

bool ReadParameterFile(const std::string& path, ParameterBlock& out) {
    std::string bytes;
    // Only the record's length is requested; any bytes after it are ignored.
    if (ReadFilePrefix(path, kParameterRecordLength, bytes) != FileReadStatus::Ok) return false;
    // A short file would leave part of the parameters from elsewhere: refused whole.
    if (bytes.size() < static_cast<std::size_t>(kParameterRecordLength)) return false;
    out = Decode(bytes);
    return true;
}

bool WriteParameterFile(const std::string& path, const ParameterBlock& in) {
    return CommitFiles({PendingFile{path, Encode(in)}});
}

std::string ParameterFilePath(const std::string& chosen) {
    const std::string ext = kDftExtension;
    // The match is case-sensitive, so "a.dft" stays as it is, while "a.DFT" becomes "a.DFT.dft".
    if (chosen.size() >= ext.size() && chosen.compare(chosen.size() - ext.size(), ext.size(), ext) == 0)
        return chosen;
    return chosen + ext;
}

ParameterBlock DefaultParameters() {
    ParameterBlock p;
    p.w = 2.323f;
    p.fcu = 173;
    p.fyRB = 2400;
    p.fyDB = 3000;
    p.CF = 0.375f;
    p.SF = 0.5f;
    p.SFc = 0.4f;
    p.SlabMainType = kBarRB;
    p.SlabMainDia = 9;
    p.PercentCont = 70;
    p.Cover = 0.025f;
    p.BeamMainType = kBarDB;
    p.BeamTempType = kBarRB;
    p.Reserved1 = 0;
    p.ColMainType = kBarDB;
    p.ColTempType = kBarRB;
    p.Reserved2 = 0;
    p.Reserved3 = 0;
    return p;
}

}  // namespace dorvek
