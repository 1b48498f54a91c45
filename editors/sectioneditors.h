#pragma once
// The section-type editors' tables: beam sections (width, depth, two covers) and column
// sections (sides a and b, cover). Both put a default cover where a cover is not above
// 0 when they fill the grid.
#include "editors/tableeditor.h"

namespace dorvek {

inline constexpr float kDefaultBeamCover = 0.03f;     // m
inline constexpr float kDefaultColumnCover = 0.025f;  // m

inline constexpr const char* kMsgBeamSectionSizes =
    "ขนาดหน้าตัด/ระยะหุ้มเหล็กเสริม ต้องมีค่า > 0  ตรวจสอบหน้าตัดคานที่ ";
inline constexpr const char* kMsgBeamSectionCover =
    "ระยะหุ้มเหล็กเสริม ต้องน้อยกว่า ขนาดหน้าตัด ตรวจสอบหน้าตัดคานที่ ";
inline constexpr const char* kMsgColumnSectionSizes =
    "ขนาดหน้าตัด/ระยะหุ้มเหล็กเสริม ต้องมีค่า > 0  ตรวจสอบหน้าตัดเสาที่ ";
inline constexpr const char* kMsgColumnSectionCover =
    "ระยะหุ้มเหล็กเสริม ต้องน้อยกว่า ขนาดหน้าตัด ตรวจสอบหน้าตัดเสาที่ ";

TableEditorSetup BeamSectionEditorSetup();
// Filled row after row; each typed size is first rounded to the decimals its column
// shows, so the model holds what the column shows.
TableEditorSetup ColumnSectionEditorSetup();

}  // namespace dorvek
