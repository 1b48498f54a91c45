/*
 * Builds the slab table and its row check, applies a building-type preset of live load and
 * thickness to every slab in one change, and switches the plan view into slab picking. The row
 * check returns the first fault it finds, in this order: corners, loads, thickness, kind.
 */
#include "editors/slabeditor.h"

#include <cmath>

#include "common/checked.h"
#include "common/runerror.h"
#include "model/rules.h"
#include "solver/slabs.h"

namespace dorvek {

TableEditorSetup SlabEditorSetup() {
    TableEditorSetup s;
    s.Count = [](const Project& p) { return p.model().Heading.SlabCount; };
    s.Columns = {
        NumberColumn("แผ่นพื้นที่", 850),
        Int16Column("จุดต่อ I", 800, [](auto& m, int i) -> auto& { return m.Slabs[i].NodeI; }),
        Int16Column("จุดต่อ J", 800, [](auto& m, int i) -> auto& { return m.Slabs[i].NodeJ; }),
        Int16Column("จุดต่อ K", 800, [](auto& m, int i) -> auto& { return m.Slabs[i].NodeK; }),
        Int16Column("จุดต่อ L", 800, [](auto& m, int i) -> auto& { return m.Slabs[i].NodeL; }),
        SingleColumn("นน.คงที่เพิ่มเติม (T/sq.m)", 2100, 3,
                     [](auto& m, int i) -> auto& { return m.Slabs[i].AddDeadLoad; }),
        SingleColumn("นน.จร (T/sq.m)", 1400, 3, [](auto& m, int i) -> auto& { return m.Slabs[i].LiveLoad; }),
        SingleColumn("ความหนา (m)", 1100, 2, [](auto& m, int i) -> auto& { return m.Slabs[i].Thickness; }),
        ByteColumn("ชนิด", 800, [](auto& m, int i) -> auto& { return m.Slabs[i].SlabKind; }),
    };
    s.Check = [](const Project& p, int i) -> std::optional<std::string> {
        const SlabRecord& record = p.model().Slabs[i];
        // Each corner fault has its own message; a bad corner number and bad extents share
        // kMsgSlabCorners.
        switch (CheckSlabCorners(p, record)) {
            case SlabCornerFault::None: break;
            case SlabCornerFault::IJ: return kMsgSlabIJ;
            case SlabCornerFault::KL: return kMsgSlabKL;
            case SlabCornerFault::IL: return kMsgSlabIL;
            case SlabCornerFault::JK: return kMsgSlabJK;
            case SlabCornerFault::CornerNumber:
            case SlabCornerFault::Extents: return kMsgSlabCorners;
        }
        // Loads may be 0, but NaN, infinity and negatives are refused.
        auto load = [](float w) { return std::isfinite(w) && w >= 0; };
        if (!load(record.AddDeadLoad) || !load(record.LiveLoad)) return kMsgSlabLoads;
        if (!SlabThicknessInRange(record.Thickness)) return kMsgSlabThickness;
        // Only an upper limit on the kind is checked here.
        if (record.SlabKind > kSlabPrecastY) return kMsgSlabKind;
        return std::nullopt;
    };
    return s;
}

float PresetLiveLoad(int listIndex) {
    // An index outside kBuildingTypes gives a live load of 0 rather than reading past the table.
    if (listIndex < 0 || listIndex >= static_cast<int>(std::size(kBuildingTypes))) return 0;
    return kBuildingTypes[listIndex].LiveLoad;
}

bool ApplySlabPreset(Project& p, int listIndex, std::string_view thicknessText) {
    const float live = PresetLiveLoad(listIndex);
    float thickness = 0;
    try {
        // The thickness is read before any slab changes, so text that cannot be read leaves the
        // model untouched and returns false.
        thickness = toSingle(EntryNumber(thicknessText));
    } catch (const RunError&) {
        return false;
    }
    p.change([&](Model& m) {
        bool changed = false;
        for (int i = 1; i <= m.Heading.SlabCount; ++i) {
            SlabRecord& s = m.Slabs[i];
            const SlabRecord before = s;
            s.LiveLoad = live;
            s.Thickness = thickness;
            // The lambda's result tells change whether anything differs; slabs already holding
            // these values do not count.
            changed = changed || !(s == before);
        }
        return changed;
    });
    return true;
}

void StartSlabPicking(const Project& p, PlanViewState& v) {
    v.SlabPickCount = p.model().Heading.SlabCount;
    v.SlabPickMode = true;
}

}  // namespace dorvek
