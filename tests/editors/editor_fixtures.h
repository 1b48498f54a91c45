#pragma once
// Small plans for the editor tests and a way to run an editor's accept on them.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/scripted_prompt.h"
#include "editors/tableeditor.h"
#include "model/project.h"

namespace dorvek::test {

// A project whose nodes 1..n stand at the given points; every other count `others`
// (one of each section type at least), tables zero.
inline Project PlanWithNodes(std::initializer_list<NodeCoord> nodes, int16_t others = 2) {
    Project p;
    p.change([&](Model& m) {
        HeadingBlock& h = m.Heading;
        h.NodeCount = static_cast<int16_t>(nodes.size());
        h.NodeRecordCount = h.NodeCount;
        h.SlabCount = others;
        h.BeamCount = others;
        h.BeamSecTypeCount = others;
        h.ColSecTypeCount = others;
        h.LineLoadCount = others;
        AllocateModelTables(m);
        int i = 1;
        for (const NodeCoord& c : nodes) m.Nodes[i++] = c;
    });
    return p;
}

// Two bays of 4 m by one of 5 m, numbered row by row from the lower left:
//   4 (0,5)  5 (4,5)  6 (8,5)
//   1 (0,0)  2 (4,0)  3 (8,0)
inline Project TwoBays(int16_t others = 2) {
    return PlanWithNodes({{0, 0}, {4, 0}, {8, 0}, {0, 5}, {4, 5}, {8, 5}}, others);
}

// One row of an accept table: the edit of the fixture and the message the accept shows
// (the check's text followed by the record number), or "" when the table is accepted.
struct AcceptCase {
    std::string name;
    std::function<void(Project&)> edit;
    std::string message;
};

inline std::ostream& operator<<(std::ostream& os, const AcceptCase& c) { return os << c.name; }

// Loads the editor on `p`, presses accept and returns what the message boxes said.
inline std::vector<ScriptedPrompt::Asked> AcceptOn(Project& p, TableEditorSetup setup) {
    ScriptedPrompt prompt;
    TableEditor editor(p, prompt, std::move(setup));
    editor.Load();
    editor.Accept();
    return prompt.asked;
}

// The case's expectation of the accept: one critical message titled "เกิดข้อผิดพลาด", the
// window open and the results as they were, or no message, the window closed and the
// results no longer valid.
inline void ExpectAcceptOutcome(const AcceptCase& c, Project& p, TableEditorSetup setup) {
    ScriptedPrompt prompt;
    TableEditor editor(p, prompt, std::move(setup));
    editor.Load();
    // What opening wrote (a default cover) went through the door of its own.
    p.results().ResultsValid = true;
    const bool closed = editor.Accept();
    const auto& asked = prompt.asked;
    if (c.message.empty()) {
        EXPECT_TRUE(asked.empty()) << (asked.empty() ? "" : asked[0].text);
        EXPECT_TRUE(closed);
        EXPECT_FALSE(p.results().ResultsValid);
        return;
    }
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, c.message);
    EXPECT_EQ(asked[0].title, kTitleError);
    EXPECT_EQ(asked[0].icon, MsgIcon::Critical);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(p.results().ResultsValid);
}

}  // namespace dorvek::test
