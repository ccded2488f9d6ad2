// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <gtest/gtest.h>

namespace {
using Verb = Command::Verb;
using Sync = Command::Sync;

struct Words {
    const char* name;
    QStringList arguments; // after the program's name
    Verb verb;
    const char* title = "";
    bool all = false;
    bool popover = false;
    Sync sync = Sync::now;
    const char* address = "";
    const char* user = "";
    bool allowPlainHttp = false;
};

class GoodCommandLineTest : public ::testing::TestWithParam<Words> {};

TEST_P(GoodCommandLineTest, MakesTheCommandAndSurvivesTheTripToTheRunningCopy) {
    const ParsedCommandLine parsed = parseCommandLine(QStringList{"redizado"} + GetParam().arguments);
    ASSERT_TRUE(parsed.error.isEmpty()) << parsed.error.toStdString();
    EXPECT_EQ(parsed.command.verb, GetParam().verb);
    EXPECT_EQ(parsed.command.title, QString::fromUtf8(GetParam().title));
    EXPECT_EQ(parsed.command.all, GetParam().all);
    EXPECT_EQ(parsed.command.popover, GetParam().popover);
    EXPECT_EQ(parsed.command.sync, GetParam().sync);
    EXPECT_EQ(parsed.command.address, QString::fromUtf8(GetParam().address));
    EXPECT_EQ(parsed.command.user, QString::fromUtf8(GetParam().user));
    EXPECT_EQ(parsed.command.allowPlainHttp, GetParam().allowPlainHttp);
    EXPECT_TRUE(parsed.command.password.isEmpty());
    if (GetParam().verb == Verb::help)
        return;
    Command sent = parsed.command;
    // Read from standard input before the command is sent.
    if (sent.sync == Sync::account)
        sent.password = QStringLiteral("pass word\né");
    QString whyNot;
    const Command back = Command::fromRequest(sent.toRequest(), &whyNot);
    EXPECT_TRUE(whyNot.isEmpty()) << whyNot.toStdString();
    EXPECT_EQ(back.verb, sent.verb);
    EXPECT_EQ(back.title, sent.title);
    EXPECT_EQ(back.all, sent.all);
    EXPECT_EQ(std::tie(back.sync, back.address, back.user, back.allowPlainHttp, back.password),
              std::tie(sent.sync, sent.address, sent.user, sent.allowPlainHttp, sent.password));
}

INSTANTIATE_TEST_SUITE_P(
    Words, GoodCommandLineTest,
    ::testing::Values(Words{"Popover", {"--popover"}, Verb::start, "", false, true},
                      Words{"AddQuotedKeepsItsSpaces", {"add", "two  spaces "}, Verb::add, "two  spaces "},
                      Words{"AddDashTitleAfterDoubleDash", {"add", "--", "-5", "degrees"}, Verb::add, "-5 degrees"},
                      Words{"ListAllBefore", {"--all", "list"}, Verb::list, "", true},
                      Words{"HelpWinsOverACommand", {"add", "x", "-h"}, Verb::help},
                      Words{"SyncNow", {"sync"}, Verb::sync},
                      Words{"SyncStatus", {"sync", "--status"}, Verb::sync, "", false, false, Sync::status},
                      Words{"SyncOff", {"--off", "sync"}, Verb::sync, "", false, false, Sync::off},
                      Words{"SyncAccount",
                            {"sync", "--account", "https://dav.example.org/cal/", "al ice"},
                            Verb::sync,
                            "",
                            false,
                            false,
                            Sync::account,
                            "https://dav.example.org/cal/",
                            "al ice"},
                      Words{"SyncAccountOverPlainHttp",
                            {"sync", "--allow-plain-http", "--account", "http://192.168.1.5:5232/", "bob"},
                            Verb::sync,
                            "",
                            false,
                            false,
                            Sync::account,
                            "http://192.168.1.5:5232/",
                            "bob",
                            true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BadCommandLineTest, IsRefusedWithAMessage) {
    const std::pair<QStringList, const char*> rows[] = {
        {{"remove", "milk"}, "unknown command \"remove\""},
        {{"add", "", ""}, "needs a title"},
        {{"add", "-5", "degrees"}, "goes after --"},
        {{"count", "--all"}, "--all goes with list only"},
        {{"toggle", "now"}, "takes no further words"},
        {{"sync", "now"}, "takes no further words"},
        {{"list", "--status"}, "--status goes with sync only"},
        {{"sync", "--status", "--off"}, "one of"},
        {{"sync", "--allow-plain-http"}, "with sync --account only"},
        {{"sync", "--account", "https://x.org/"}, "a user name"},
        {{"sync", "--account", "https://x.org/", ""}, "a user name"},
        {{"sync", "--account", "x.org/dav", "al"}, "not a web address"},
        {{"sync", "--account", "ftp://x.org/", "al"}, "not a web address"}};
    for (const auto& [arguments, saying] : rows) {
        const QString error = parseCommandLine(QStringList{"redizado"} + arguments).error;
        EXPECT_TRUE(error.contains(QString::fromUtf8(saying))) << error.toStdString();
    }
}

// Typed words are seen by every process of the machine; the password must never be one.
TEST(BadCommandLineTest, APasswordInTheWordsIsRefused) {
    const QStringList rows[] = {{"sync", "--account", "https://x.org/", "al", "secret"},
                                {"sync", "--account", "https://al:secret@x.org/", "al"},
                                {"sync", "--account", "https://x.org/", "al", "--password", "secret"},
                                {"sync", "--password=secret"}};
    for (const QStringList& arguments : rows) {
        const ParsedCommandLine parsed = parseCommandLine(QStringList{"redizado"} + arguments);
        EXPECT_TRUE(parsed.error.contains(QLatin1String("read from standard input"))) << parsed.error.toStdString();
        EXPECT_FALSE(parsed.error.contains(QLatin1String("secret")));
    }
}

// The running copy takes these words from a socket anyone of the user's programs can write to.
TEST(CommandRequestTest, WordsThatAreNoCommandAreRefused) {
    for (const QStringList& request :
         {QStringList{}, QStringList{"rm"}, QStringList{"add"}, QStringList{"count", "x"}, QStringList{"add", "a", "b"},
          QStringList{"sync", "--later"}, QStringList{"sync", "--status", "x"},
          QStringList{"sync", "--account", "https://x/", "al"},
          QStringList{"sync", "--account", "https://x/", "al", ""},
          QStringList{"sync", "--account", "https://x/", "", "pw"}, QStringList{"sync", "--account", "x", "al", "pw"},
          QStringList{"sync", "--account", "--allow-plain-http"}}) {
        QString whyNot;
        Command::fromRequest(request, &whyNot);
        EXPECT_FALSE(whyNot.isEmpty()) << request.join(QLatin1Char(' ')).toStdString();
    }
}

TEST(CommandRequestTest, AnAccountRefusedIsNotRepeatedBackWithItsPassword) {
    QString whyNot;
    Command::fromRequest({"sync", "--account", "not an address", "al", "secret"}, &whyNot);
    EXPECT_FALSE(whyNot.isEmpty());
    EXPECT_FALSE(whyNot.contains(QLatin1String("secret"))) << whyNot.toStdString();
}
} // namespace
