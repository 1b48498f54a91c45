#pragma once
// The harness's printed JSON as an object for a test; a parse error fails the test and
// shows the text.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <string>

namespace dorvek::test {

inline QJsonObject ParseHarnessJson(const std::string& text) {
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &err);
    EXPECT_EQ(err.error, QJsonParseError::NoError) << err.errorString().toStdString() << "\n" << text;
    return doc.object();
}

}  // namespace dorvek::test
