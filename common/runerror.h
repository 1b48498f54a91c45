#pragma once
// The one error type of a design run and of every checked table or conversion.
// Procedures that the user's data can break raise it; the procedure that owns the
// failure path (a run, Open, a plan layer) catches it and shows its own message.
#include <stdexcept>
#include <string>

namespace dorvek {

enum class RunErrorKind {
    SubscriptOutOfRange,
    DivisionByZero,
    Overflow,
    InvalidCall,     // square root or power of a negative value and similar
    BadConversion,
    BadData,         // a rule of the model is broken (e.g. a beam line that is not straight)
};

class RunError : public std::runtime_error {
public:
    RunError(RunErrorKind kind, const std::string& what)
        : std::runtime_error(what), kind_(kind) {}
    RunErrorKind kind() const { return kind_; }

private:
    RunErrorKind kind_;
};

[[noreturn]] void raiseRunError(RunErrorKind kind, const std::string& what);

}  // namespace dorvek
