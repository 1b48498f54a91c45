#include "model/paramfile.h"

#include "model/binio.h"
#include "model/fileio.h"

namespace dorvek {

namespace {

constexpr const char* kDftExtension = ".dft";

std::string Encode(const ParameterBlock& p) {
    std::string bytes;
    RecordWriter w(bytes);
    w.f32(p.w);
    w.i16(p.fcu);
    w.i16(p.fyRB);
    w.i16(p.fyDB);
    w.f32(p.CF);
    w.f32(p.SF);
    w.f32(p.SFc);
    w.u8(p.SlabMainType);
    w.u8(p.SlabMainDia);
    w.i16(p.PercentCont);
    w.f32(p.Cover);
    w.u8(p.BeamMainType);
    w.u8(p.BeamTempType);
    w.u8(p.Reserved1);
    w.u8(p.ColMainType);
    w.u8(p.ColTempType);
    w.u8(p.Reserved2);
    w.u8(p.Reserved3);
    return bytes;
}

ParameterBlock Decode(const std::string& bytes) {
    RecordReader r(bytes, 0);
    ParameterBlock p;
    p.w = r.f32();
    p.fcu = r.i16();
    p.fyRB = r.i16();
    p.fyDB = r.i16();
    p.CF = r.f32();
    p.SF = r.f32();
    p.SFc = r.f32();
    p.SlabMainType = r.u8();
    p.SlabMainDia = r.u8();
    p.PercentCont = r.i16();
    p.Cover = r.f32();
    p.BeamMainType = r.u8();
    p.BeamTempType = r.u8();
    p.Reserved1 = r.u8();
    p.ColMainType = r.u8();
    p.ColTempType = r.u8();
    p.Reserved2 = r.u8();
    p.Reserved3 = r.u8();
    return p;
}

}  // namespace

bool ReadParameterFile(const std::string& path, ParameterBlock& out) {
    std::string bytes;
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
