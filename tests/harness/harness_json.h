#pragma once
// The design harness's printed JSON as an object: the one reader of its output for every
// harness test. A parse error fails the test and shows the text.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <string>

#include "tests/harness/harness_runner.h"

namespace dorvek::test {

inline QJsonObject ParseHarnessJson(const std::string& text) {
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &err);
    EXPECT_EQ(err.error, QJsonParseError::NoError) << err.errorString().toStdString() << "\n" << text;
    return doc.object();
}

// The JSON of a run; a run stopped on its arguments prints nothing, read as an empty object.
inline QJsonObject ParseHarnessJson(const HarnessOutput& run) {
    if (run.status != 0 && run.text.empty()) return {};
    return ParseHarnessJson(run.text);
}

}  // namespace dorvek::test
