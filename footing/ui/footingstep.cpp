/*
 * Runs the footing windows for the run's footing kind. Spread footings loop between a parameters
 * window and a sizing window until the sizing window ends the step or either window exits. Every
 * pass builds a new parameters window, so it reloads from the project. The sizing window's
 * constructor can throw RunError, which sends the loop back to the parameters window. All windows
 * open through the show callback, so a script can stand in for exec().
 */
#include "footing/ui/footingstep.h"

#include <memory>

#include "common/runerror.h"
#include "footing/ui/frmFCapacityG.h"
#include "footing/ui/frmFCapacityG1.h"

namespace dorvek {

int ExecModal(QDialog& window) { return window.exec(); }

void ShowFootingWindows(Project& p, Prompt& prompt, QWidget* parent, const ShowModal& show) {
    switch (p.session().FootingKind) {
        case FootingType::Spread: RunSpreadFootingStep(p, prompt, parent, show); break;
        case FootingType::PileCap: RunPileCapFootingStep(p, prompt, parent, show); break;
        // A footing kind that is neither spread nor pile cap opens no window.
        default: break;
    }
}

void RunSpreadFootingStep(Project& p, Prompt& prompt, QWidget* parent, const ShowModal& show) {
    for (;;) {
        {
            frmFCapacityG parameters(p, prompt, parent);
            // Any close code other than Next ends the step, whether Exit or a closed window.
            if (show(parameters) != frmFCapacityG::Next) return;
        }
        std::unique_ptr<frmFCapacityG1> sizing;
        try {
            // Building the sizing window does the sizing arithmetic, so a RunError thrown here
            // stops the window from ever opening.
            sizing = std::make_unique<frmFCapacityG1>(p, prompt, parent);
        } catch (const RunError&) {
            // Loads the sizing cannot take: back to the parameters.
            prompt.message(kMsgBadInput, kTitleError, MsgIcon::Critical);
            continue;
        }
        switch (show(*sizing)) {
            case frmFCapacityG1::Back:
            // Back and a bearing failure both start the loop again with a freshly loaded
            // parameters window.
            case frmFCapacityG1::BearingFailure: continue;
            default: return;  // designed, or left by Exit
        }
    }
}

}  // namespace dorvek
