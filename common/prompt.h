#pragma once
// Every message box, input box and file dialog of the programs goes through this
// interface: the Qt implementation shows real dialogs, tests use a scripted one.
#include <optional>
#include <string>

namespace dorvek {

enum class MsgIcon { None, Critical, Exclamation, Information };
enum class MsgButtons { OK, YesNo, YesNoCancel };
enum class MsgResult { OK, Yes, No, Cancel };

class Prompt {
public:
    virtual ~Prompt() = default;
    virtual MsgResult message(const std::string& text, const std::string& title = std::string(),
                              MsgIcon icon = MsgIcon::None, MsgButtons buttons = MsgButtons::OK) = 0;
    // std::nullopt when the user cancels.
    virtual std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                             const std::string& defaultText = std::string()) = 0;
    // File dialog. `filter` in the form "Data File (*.hcd)|*.hcd"; `initial` the name shown.
    // Saving asks before it accepts an existing file. std::nullopt when cancelled.
    virtual std::optional<std::string> fileDialog(bool save, const std::string& filter,
                                                  const std::string& initial) = 0;
};

// The program's fixed texts shared by many windows.
inline constexpr const char* kTitleError = "เกิดข้อผิดพลาด";
inline constexpr const char* kMsgBadInput = "การป้อนข้อมูลผิดพลาด กรุณาตรวจสอบอีกครั้ง";
inline constexpr const char* kMsgFileError = "การจัดการไฟล์มีข้อผิดพลาด กรุณาตรวจสอบอีกครั้ง";
inline constexpr const char* kMsgRunFailed = "ข้อมูลไม่สมบูรณ์ กรุณาตรวจสอบข้อมูลอีกครั้ง";
inline constexpr const char* kMsgRunFirst = "กรุณาคำนวณก่อนครับ";

}  // namespace dorvek
