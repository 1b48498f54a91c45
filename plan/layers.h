#pragma once
// The plan drawing layers. Each draws in world metres (y up) on top of what the surface
// holds; none clears the surface or changes its world window (PlotBeamCheck alone clears
// it). The input layers and the dimensioned plan trap their own failures, show their own
// message through `prompt` and return normally.
#include "common/prompt.h"
#include "common/surface.h"
#include "model/project.h"

namespace dorvek {

void PlotNodes(const Project& p, Surface& s, Prompt& prompt);
void PlotStatusNodes(const Project& p, Surface& s, Prompt& prompt);
void PlotPointLoads(const Project& p, Surface& s, Prompt& prompt);
void PlotSlabs(const Project& p, Surface& s, Prompt& prompt);
void PlotBeams(const Project& p, Surface& s, Prompt& prompt);
void PlotLineLoads(const Project& p, Surface& s, Prompt& prompt);
void PlotData(const Project& p, Surface& s, Prompt& prompt);       // all input layers
void PlotPlan(const Project& p, Surface& s, Prompt& prompt);       // beam plan with dimensions
void PlotReaction(const Project& p, Surface& s);                   // column loads of the last run
// Clears the surface and draws nodes, beam lines (line CheckBeamNo filled light red),
// beam texts and node roles. Beam lines with out-of-range nodes are skipped.
void PlotBeamCheck(const Project& p, Surface& s, Prompt& prompt, int16_t CheckBeamNo);

// The message each layer shows (critical icon, title kTitleError) when it fails.
inline constexpr const char* kMsgPlotNodes = "กรุณาตรวจสอบข้อมูลจุดต่ออีกครั้ง";
inline constexpr const char* kMsgPlotStatusNodes = "กรุณาตรวจสอบข้อมูลสถานะจุดต่ออีกครั้ง";
inline constexpr const char* kMsgPlotPointLoads = "กรุณาตรวจสอบข้อมูลน้ำหนักกระทำที่จุดต่ออีกครั้ง";
inline constexpr const char* kMsgPlotSlabs = "กรุณาตรวจสอบข้อมูลแผ่นพื้นอีกครั้ง";
inline constexpr const char* kMsgPlotBeams = "กรุณาตรวจสอบข้อมูลคานอีกครั้ง";
inline constexpr const char* kMsgPlotLineLoads = "กรุณาตรวจสอบข้อมูลน้ำหนักผนังตามแนวคานอีกครั้ง";
inline constexpr const char* kMsgPlotPlan = "กรุณาตรวจสอบข้อมูลทั้งหมดอีกครั้ง";

}  // namespace dorvek
