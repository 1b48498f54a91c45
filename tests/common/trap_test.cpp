// The failure path of an entry point: every way work can stop ends in the one message,
// and nothing escapes.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "common/runerror.h"
#include "common/scripted_prompt.h"
#include "common/trap.h"

using namespace dorvek;

namespace {

// The exact text is compared with what the prompt recorded, so any string works as long as it is
// the same in both places.
constexpr const char* kMessage = "กรุณาตรวจสอบข้อมูลทั้งหมดอีกครั้ง";

struct Stop {
    const char* name;
    std::function<void()> work;
};
// Lets the test framework print a case by its name rather than the bytes of the std::function.
void PrintTo(const Stop& s, std::ostream* os) { *os << s.name; }

class TrappedStop : public ::testing::TestWithParam<Stop> {};

}  // namespace

TEST_P(TrappedStop, ShowsTheOneMessageAndReturnsFalse) {
    ScriptedPrompt prompt;
    bool after = false;
    // The flag is set only when the work finishes, so a false flag proves the throw stopped the
    // work at once.
    const bool ran = trapped(prompt, kMessage, [&] {
        GetParam().work();
        after = true;
    });
    EXPECT_FALSE(ran);
    EXPECT_FALSE(after);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, kMessage);
    // Every kind of stop shows the message under the error title with the critical icon.
    EXPECT_EQ(prompt.asked[0].title, kTitleError);
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Critical);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TrappedStop,
    ::testing::Values(Stop{"RunError", [] { throw RunError(RunErrorKind::Overflow, "overflow"); }},
                      Stop{"BadAlloc", [] { throw std::bad_alloc(); }},
                      Stop{"LengthError", [] { std::string().reserve(std::string().max_size() + 1); }},
                      Stop{"OtherException", [] { throw std::runtime_error("any"); }},
                      Stop{"NotAnException", [] { throw 42; }}),
    [](const ::testing::TestParamInfo<Stop>& i) { return std::string(i.param.name); });

TEST(Trapped, WorkThatEndsSaysNothing) {
    ScriptedPrompt prompt;
    EXPECT_TRUE(trapped(prompt, kMessage, [] {}));
    // Work that returns nothing or returns true counts as finished, and no message is shown.
    EXPECT_TRUE(trapped(prompt, kMessage, [] { return true; }));
    EXPECT_TRUE(prompt.asked.empty());
}

TEST(Trapped, WorkReportingFailureGetsTheMessageToo) {
    ScriptedPrompt prompt;
    // Work that returns false is treated like a throw: the message is shown once and the result is
    // false.
    EXPECT_FALSE(trapped(prompt, kMessage, [] { return false; }));
    EXPECT_EQ(prompt.messages(), std::vector<std::string>{kMessage});
}
