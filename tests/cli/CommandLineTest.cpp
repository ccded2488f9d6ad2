// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {
ParsedCommandLine parse(const QStringList& arguments) {
    return parseCommandLine(QStringList{"redizado"} + arguments);
}

// What is typed becomes the words sent to the running copy, which reads the same command back from them.
TEST(CommandLineTest, GoodWordsMakeTheRequestTheRunningCopyReadsBackAndPopoverIsKept) {
    const std::pair<QStringList, QStringList> rows[] = {
        {{"add", "--", "-5", "degrees"}, {"add", "-5 degrees"}},
        {{"--all", "list"}, {"list", "--all"}},
        {{"--off", "sync"}, {"sync", "--off"}},
        {{"sync", "--allow-plain-http", "--account", "http://192.168.1.5:5232/", "al ice"},
         {"sync", "--account", "--allow-plain-http", "http://192.168.1.5:5232/", "al ice", "pass word\n\u00e9"}}};
    for (const auto& [arguments, request] : rows) {
        ParsedCommandLine parsed = parse(arguments);
        ASSERT_TRUE(parsed.error.isEmpty()) << parsed.error.toStdString();
        EXPECT_TRUE(parsed.command.password.isEmpty());
        // Read from standard input before the command is sent.
        if (parsed.command.sync == Command::Sync::account)
            parsed.command.password = QStringLiteral("pass word\n\u00e9");
        EXPECT_EQ(parsed.command.toRequest(), request);
        QString whyNot;
        EXPECT_EQ(Command::fromRequest(request, &whyNot).toRequest(), request) << whyNot.toStdString();
    }
    EXPECT_TRUE(parse({"--popover"}).command.popover);
}

TEST(BadCommandLineTest, IsRefusedWithAMessage) {
    const std::pair<QStringList, const char*> rows[] = {
        {{"remove", "milk"}, "unknown command \"remove\""},
        {{"add", "", ""}, "needs a title"},
        {{"add", "-5", "degrees"}, "goes after --"},
        {{"count", "--all"}, "--all goes with list only"},
        {{"toggle", "now"}, "takes no further words"},
        {{"sync", "--status", "--off"}, "one of"},
        {{"sync", "--allow-plain-http"}, "with sync --account only"},
        {{"sync", "--account", "https://x.org/"}, "a user name"},
        {{"sync", "--account", "ftp://x.org/", "al"}, "not a web address"},
        // Typed words are seen by every process of the machine; the password must never be one.
        {{"sync", "--account", "https://x.org/", "al", "secret"}, "read from standard input"},
        {{"sync", "--account", "https://al:secret@x.org/", "al"}, "read from standard input"},
        {{"sync", "--account", "https://x.org/", "al", "--password", "secret"}, "read from standard input"},
        {{"sync", "--password=secret"}, "read from standard input"}};
    for (const auto& [arguments, saying] : rows) {
        const QString error = parse(arguments).error;
        EXPECT_TRUE(error.contains(QString::fromUtf8(saying))) << error.toStdString();
        EXPECT_FALSE(error.contains(QLatin1String("secret"))) << error.toStdString();
    }
}

// Qt's own words, as its translation into the user's language gives them.
class QtWordsElsewhere final : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        return qstrcmp(context, "QCommandLineParser") == 0 ? QString::fromUtf8(sourceText).toUpper() : QString();
    }
    bool isEmpty() const override { return false; }
};

TEST(BadCommandLineTest, TheHintAndTheUsageLineDoNotHangOnQtsWording) {
    QtWordsElsewhere qtWords;
    ASSERT_TRUE(QCoreApplication::installTranslator(&qtWords));
    const QString error = parse({"add", "-5", "degrees"}).error;
    const QString help = parse({"--help"}).helpText;
    QCoreApplication::removeTranslator(&qtWords);
    EXPECT_TRUE(error.startsWith(QLatin1String("UNKNOWN OPTION"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QLatin1String("goes after --"))) << error.toStdString();
    EXPECT_TRUE(help.startsWith(QLatin1String("Usage: redizado [options] [command] [title...]\n")))
        << help.toStdString();
    EXPECT_TRUE(help.contains(QLatin1String("OPTIONS:"))) << help.toStdString();
    EXPECT_TRUE(help.contains(QLatin1String("\n  sync --off "))) << "the commands are listed: " << help.toStdString();
}

// The running copy takes these words from a socket anyone of the user's programs can write to; an account's
// password is not repeated back.
TEST(CommandRequestTest, WordsThatAreNoCommandAreRefused) {
    for (const QStringList& request :
         {QStringList{}, QStringList{"rm"}, QStringList{"add"}, QStringList{"add", "a", "b"},
          QStringList{"sync", "--later"}, QStringList{"sync", "--account", "https://x/", "al"},
          QStringList{"sync", "--account", "https://x/", "", "secret"},
          QStringList{"sync", "--account", "x", "al", "secret"}}) {
        QString whyNot;
        Command::fromRequest(request, &whyNot);
        EXPECT_TRUE(whyNot.contains(QStringLiteral("not a command: ") + request.value(0))) << whyNot.toStdString();
        EXPECT_FALSE(whyNot.contains(QLatin1String("secret"))) << whyNot.toStdString();
    }
}
} // namespace
