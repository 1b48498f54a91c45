#include "editors/slabeditor.h"

#include "common/checked.h"
#include "common/runerror.h"
#include "model/rules.h"

namespace dorvek {

TableEditorSetup SlabEditorSetup() {
    TableEditorSetup s;
    s.Count = [](const Project& p) { return p.Heading.SlabCount; };
    auto slab = [](Project& p, int i) -> SlabRecord& { return p.Slabs[i]; };
    s.Columns = {
        NumberColumn("แผ่นพื้นที่", 850),
        Int16Column("จุดต่อ I", 800, [slab](Project& p, int i) -> int16_t& { return slab(p, i).NodeI; }),
        Int16Column("จุดต่อ J", 800, [slab](Project& p, int i) -> int16_t& { return slab(p, i).NodeJ; }),
        Int16Column("จุดต่อ K", 800, [slab](Project& p, int i) -> int16_t& { return slab(p, i).NodeK; }),
        Int16Column("จุดต่อ L", 800, [slab](Project& p, int i) -> int16_t& { return slab(p, i).NodeL; }),
        SingleColumn("นน.คงที่เพิ่มเติม (T/sq.m)", 2100, 3,
                     [slab](Project& p, int i) -> float& { return slab(p, i).AddDeadLoad; }),
        SingleColumn("นน.จร (T/sq.m)", 1400, 3, [slab](Project& p, int i) -> float& { return slab(p, i).LiveLoad; }),
        SingleColumn("ความหนา (m)", 1100, 2, [slab](Project& p, int i) -> float& { return slab(p, i).Thickness; }),
        ByteColumn("ชนิด", 800, [slab](Project& p, int i) -> uint8_t& { return slab(p, i).SlabKind; }),
    };
    s.Check = [](const Project& p, int i) -> std::optional<std::string> {
        switch (CheckSlabCorners(p, p.Slabs[i])) {
            case SlabCornerFault::None: return std::nullopt;
            case SlabCornerFault::IJ: return kMsgSlabIJ;
            case SlabCornerFault::KL: return kMsgSlabKL;
            case SlabCornerFault::IL: return kMsgSlabIL;
            case SlabCornerFault::JK: return kMsgSlabJK;
            case SlabCornerFault::CornerNumber:
            case SlabCornerFault::Extents: break;
        }
        return kMsgSlabCorners;
    };
    return s;
}

float PresetLiveLoad(int listIndex) {
    if (listIndex < 0 || listIndex >= static_cast<int>(std::size(kBuildingTypes))) return 0;
    return kBuildingTypes[listIndex].LiveLoad;
}

bool ApplySlabPreset(Project& p, int listIndex, std::string_view thicknessText) {
    const float live = PresetLiveLoad(listIndex);
    float thickness = 0;
    try {
        thickness = toSingle(EntryNumber(thicknessText));
    } catch (const RunError&) {
        return false;
    }
    for (int i = 1; i <= p.Heading.SlabCount; ++i) {
        p.Slabs[i].LiveLoad = live;
        p.Slabs[i].Thickness = thickness;
    }
    return true;
}

void StartSlabPicking(const Project& p, PlanViewState& v) {
    v.SlabPickCount = p.Heading.SlabCount;
    v.SlabPickMode = true;
}

}  // namespace dorvek
