#pragma once
// A Prompt for tests: answers come from a script, every question is recorded.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "common/prompt.h"

namespace dorvek {

class ScriptedPrompt : public Prompt {
public:
    struct Asked {
        enum Kind { Message, Input, File } kind;
        std::string text, title;
        MsgIcon icon = MsgIcon::None;
        MsgButtons buttons = MsgButtons::OK;
        bool save = false;  // File
        std::string initial = {};  // File: the name the dialog offered
        std::string defaultText = {};  // Input: the text the box showed
    };

    // Answers used in order; a message with no scripted answer gets OK (or Cancel for
    // a question), an input or file dialog with no scripted answer is cancelled.
    std::deque<MsgResult> messageAnswers;
    std::deque<std::optional<std::string>> inputAnswers;
    std::deque<std::optional<std::string>> fileAnswers;
    std::vector<Asked> asked;

    MsgResult message(const std::string& text, const std::string& title, MsgIcon icon,
                      MsgButtons buttons) override {
        asked.push_back({Asked::Message, text, title, icon, buttons});
        if (!messageAnswers.empty()) {
            MsgResult r = messageAnswers.front();
            messageAnswers.pop_front();
            return r;
        }
        return buttons == MsgButtons::OK ? MsgResult::OK : MsgResult::Cancel;
    }
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) override {
        Asked a{Asked::Input, prompt, title};
        a.defaultText = defaultText;
        asked.push_back(a);
        return next(inputAnswers);
    }
    std::optional<std::string> fileDialog(bool save, const std::string& filter,
                                          const std::string& initial) override {
        Asked a{Asked::File, filter, std::string()};
        a.save = save;
        a.initial = initial;
        asked.push_back(a);
        return next(fileAnswers);
    }
    // Texts of the message boxes shown, in order.
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& a : asked)
            if (a.kind == Asked::Message) out.push_back(a.text);
        return out;
    }

private:
    static std::optional<std::string> next(std::deque<std::optional<std::string>>& q) {
        if (q.empty()) return std::nullopt;
        auto r = q.front();
        q.pop_front();
        return r;
    }
};

}  // namespace dorvek
