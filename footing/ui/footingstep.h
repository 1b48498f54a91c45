#pragma once
// The footing step of a run with footings: the footing windows of the run's footing kind,
// one after the other, until a design completes or the user leaves. The solver window with
// footings hands it to frmSolveAll::setFootingWindows.
#include <QDialog>
#include <functional>

#include "common/prompt.h"
#include "model/project.h"

namespace dorvek {

// Shows a window modally and returns the code it closed with. The program runs exec();
// tests drive the windows through a script in its place.
using ShowModal = std::function<int(QDialog&)>;
int ExecModal(QDialog& window);

// The footing windows of p.FootingKind: spread footings (kind 1) or pile caps (kind 2).
// Another kind shows nothing.
void ShowFootingWindows(Project& p, Prompt& prompt, QWidget* parent, const ShowModal& show = ExecModal);

// Spread footings: the parameters window; its Next opens the sizing window; Back there, and
// a bearing failure of its design, bring a freshly loaded parameters window; a completed
// design, or Exit in either window, ends the step.
void RunSpreadFootingStep(Project& p, Prompt& prompt, QWidget* parent, const ShowModal& show = ExecModal);

// Pile caps (footing/ui/pilecapstep.cpp): clears the published pile-cap run; the parameters
// window; its Next counts the piles and opens the pile-count window; a column with no pile
// (a load at or below 0, or a safe load that gives none) or more than five piles somewhere,
// and Back there, bring a freshly loaded parameters window; a completed design,
// or Exit in either window, ends the step.
void RunPileCapFootingStep(Project& p, Prompt& prompt, QWidget* parent, const ShowModal& show = ExecModal);

}  // namespace dorvek
