#pragma once

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <iostream>

// Golden files compared byte for byte. With UPDATE_GOLDEN=1 in the environment the
// file is rewritten from the actual result instead, to accept a deliberate change.
inline void expectGolden(const QString &path, const QByteArray &actual)
{
    QFile file(path);
    if (qEnvironmentVariable("UPDATE_GOLDEN") == QLatin1String("1")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        ASSERT_EQ(file.write(actual), actual.size()) << path.toStdString();
        std::cerr << "rewrote " << path.toStdString() << '\n';
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_EQ(actual.toStdString(), file.readAll().toStdString()) << path.toStdString();
}
