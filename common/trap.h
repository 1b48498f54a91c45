#pragma once
// The failure path of an entry point (a design run, Open, Save, a plan layer, an editor's
// accept): whatever stops the work, a RunError of bad data or any other exception (memory
// or a length the data asks for), ends it with the entry point's one message, and the
// program goes on.
#include <exception>
#include <type_traits>

#include "common/prompt.h"

namespace dorvek {

// Runs `work`. When it throws, or returns false (for work that reports its failure so),
// shows `message` (critical icon, title kTitleError) and returns false; otherwise true.
template <class Work>
bool trapped(Prompt& prompt, const char* message, Work&& work) {
    try {
        if constexpr (std::is_same_v<std::invoke_result_t<Work>, bool>) {
            if (work()) return true;
        } else {
            work();
            return true;
        }
    } catch (...) {
        // Also what is not a std::exception: nothing may escape into the window system.
    }
    prompt.message(message, kTitleError, MsgIcon::Critical, MsgButtons::OK);
    return false;
}

}  // namespace dorvek
