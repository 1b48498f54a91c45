#pragma once
// QtPrompt: the Prompt of the programs, shown as Qt dialogs.
#include <QWidget>

#include "common/prompt.h"

namespace dorvek {

// Real message boxes, input boxes and (non-native) file dialogs, parented to a window,
// with Thai buttons and labels. A message's button whose English word its text names
// ("คลิก Yes") reads that word with the Thai one, "Yes (ใช่)". A file dialog opens in
// the folder of the name it is given and offers that name only when its filter would
// list the file.
class QtPrompt : public Prompt {
public:
    explicit QtPrompt(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    MsgResult message(const std::string& text, const std::string& title, MsgIcon icon,
                      MsgButtons buttons) override;
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) override;
    std::optional<std::string> fileDialog(bool save, const std::string& filter,
                                          const std::string& initial) override;

private:
    QWidget* parent_;
};

// "Data File (*.hcd)|*.hcd" -> "Data File (*.hcd)" as Qt writes filters.
QString qtFilter(const std::string& filter);
// Whether the file name of `path` matches a pattern of the filter ("*.hcd").
bool fitsFilter(const std::string& path, const std::string& filter);

}  // namespace dorvek
