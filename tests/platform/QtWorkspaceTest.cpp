// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtWorkspace.h"

#include <QGuiApplication>
#include <QStringList>

#include <gtest/gtest.h>

// A link that cannot be opened (the about box's, or one a translator got wrong) says why in the log.
TEST(QtWorkspace, ALinkThatCannotBeOpenedSaysWhy) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "a desktop would open the link";
    static QStringList logged;
    const auto previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) { logged << line; });
    EXPECT_FALSE(QtWorkspace::openUrlOnDesktop("not a link"));
    EXPECT_FALSE(QtWorkspace::openUrlOnDesktop("https://example.org/help")); // nothing takes links offscreen
    qInstallMessageHandler(previous);
    const QString log = logged.join(QLatin1Char('\n'));
    EXPECT_TRUE(log.contains(QLatin1String("\"not a link\" - it is not a URL"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QLatin1String("no application took \"https://example.org/help\""))) << log.toStdString();
}
