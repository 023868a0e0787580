/*
 * Runs the game's client against the service in one process and checks chat, planned network
 * faults, and which of several writes to a row lasts. Players are built over the fixture's
 * transport; where a fault is needed, a FaultyTransport stands between the two, so the service
 * gets what a bad network would let through. Outcomes are read back through a client, so they show
 * what was stored and not what the sender believed.
 */
#include "backend/ServiceTest.h"
#include "backend/client/Chat.h"
#include "backend/client/FaultyTransport.h"

namespace {

using Clients = ServiceTest;
using Lines = std::vector<std::string>;

// The base is built first, so the guest is signed up before the nickname is set and the channel
// joined. The handler keeps this object's address, so a Chatter has to stay where it was built.
struct Chatter : TestPlayer {
    Chatter(Transport& transport, const std::string& nickname, const std::string& channel) : TestPlayer(transport) {
        Expect(Requests::SetNickname(nickname));
        chat.SetRepeatNotice("Enough");
        chat.SetHandlers(
            {.onLine = [this](const Chat::Line& line) { heard.push_back(line.nickname + ": " + line.text); }});
        chat.Join(channel);
    }

    // Takes the lines out as it returns them, so each call answers only what came since the one
    // before.
    Lines Listen() {
        chat.Poll(1);
        return std::exchange(heard, {});
    }

    Chat chat{client};
    Lines heard;
};

TEST_F(Clients, ChatReachesItsChannelAndOnlyInThePoll) {
    Chatter ann(transport, "Ann", "lobby"), bob(transport, "Bob", "lobby"), cy(transport, "Cy", "lounge");
    ann.chat.Say("hi");
    bob.chat.Say("hello");
    // Even her own line waits for the poll.
    EXPECT_TRUE(ann.heard.empty());
    EXPECT_EQ(ann.Listen(), (Lines{"Ann: hi", "Bob: hello"}));
    EXPECT_EQ(bob.Listen(), (Lines{"Ann: hi", "Bob: hello"}));
    EXPECT_EQ(cy.Listen(), Lines{});

    // Cy comes to the lobby after two lines were said there, and must not hear them. Of the four
    // equal lines that follow, three get through.
    cy.chat.Leave();
    cy.chat.Join("lobby");
    for (int i = 0; i < 4; ++i) ann.chat.Say("spam");
    EXPECT_EQ(cy.Listen(), Lines(3, "Ann: spam")) << "neither earlier lines nor the fourth repeat";
    EXPECT_EQ(std::ranges::count(ann.Listen(), "SYSTEM: Enough"), 1);
}

TEST_F(Clients, ChatRefusesLineBreaksAndWhatWouldTurnTheLinesAroundIt) {
    Chatter ann(transport, "Ann", "lobby");
    // The control stands between two letters, so trimming the ends could not remove it.
    for (const char* control :
         {"\n", "\r", "\u0085", "\u009b", "\u2028", "\u2029", "\u202a", "\u202e", "\u2066", "\u2069"})
        EXPECT_EQ(ann.StatusOf({"chat.say", {{"text", std::string("a") + control + "b"}}}), 400) << control;
    ann.chat.Say("a\u200db");
    EXPECT_EQ(ann.Listen(), Lines{"Ann: a\u200db"}) << "a joiner is no control";
}

TEST_F(Clients, APlannedFaultStrikesTheFirstRequestThatFitsOnce) {
    double stalled = 0;
    // Adds the seconds up instead of sleeping, so the hang of 7 seconds costs the test no time.
    FaultyTransport faulty(transport, [&](double seconds) { stalled += seconds; });
    TestPlayer player(faulty);
    using Effect = FaultyTransport::Effect;
    // This plan needs USER in the request as well: reading MONEY passes and leaves it waiting, the
    // first read of USER uses it up, and the second succeeds.
    faulty.Plan({Effect::Fail, {"row.read"}, "USER"});
    faulty.Plan({Effect::Expire, {"account.info"}});
    faulty.Plan({Effect::Hang, {"service.time"}, "", 7});

    EXPECT_EQ(player.StatusOf(Requests::ReadRows("MONEY")), 200);
    EXPECT_EQ(player.StatusOf(Requests::ReadRows("USER")), 503);
    EXPECT_EQ(player.StatusOf(Requests::ReadRows("USER")), 200);
    EXPECT_EQ(player.Send(Requests::UserInfo()).errorCode, "401");
    EXPECT_EQ(player.StatusOf(Requests::ServerTime()), 200);
    EXPECT_EQ(stalled, 7);

    faulty.SetOnline(false);
    EXPECT_FALSE(player.client.IsReachable());
    EXPECT_FALSE(player.Send(Requests::ServerTime()).IsSuccess());
}

TEST_F(Clients, AWriteThatArrivesAfterItsRetryChangesNothing) {
    FaultyTransport faulty(transport, [](double) {});
    TestPlayer player(faulty);
    const auto money = player.Insert("MONEY", Texts({{"COIN", "5"}}));
    const auto user = player.Insert("USER", Texts({{"LV", "1"}}));
    // Writes both rows in one transaction, so a late arrival would show in either.
    const auto save = [&](const char* coin, const char* level) {
        return player.Send(
            Requests::TransactionWrite({{money, Texts({{"COIN", coin}})}, {user, Texts({{"LV", level}})}}));
    };

    faulty.Plan({FaultyTransport::Effect::Late, {"transaction.write"}});
    EXPECT_FALSE(save("10", "2").IsSuccess());
    EXPECT_TRUE(save("20", "3").IsSuccess());  // the retry, with what the game holds by then
    faulty.Plan({FaultyTransport::Effect::Late, {"row.update"}});
    EXPECT_FALSE(player.Send(Requests::UpdateRow({money, Texts({{"COIN", "30"}})})).IsSuccess());
    EXPECT_TRUE(player.Send(Requests::UpdateRow({money, Texts({{"COIN", "40"}})})).IsSuccess());
    // The held writes of 10 with level 2, and of 30, arrive only now, after 40 and level 3 were
    // stored.
    faulty.DeliverLate();

    EXPECT_EQ(player.Column("MONEY", "COIN"), "40");
    EXPECT_EQ(player.Column("USER", "LV"), "3");
}

TEST_F(Clients, ARestartedGameIsHeardEvenWhenTheClockWentBack) {
    TestPlayer player(transport);
    const auto money = player.Insert("MONEY", Texts({{"COIN", "5"}}));
    player.Expect(Requests::UpdateRow({money, Texts({{"COIN", "20"}})}));

    // A write numbered by the clock alone would now rank below the one already stored.
    SkipDays(-1);
    Client restarted(transport, {.loadLogin = [&] { return player.login; }});
    ASSERT_TRUE(restarted.Send(Requests::ReadRows("MONEY")).IsSuccess());  // as every start does
    EXPECT_TRUE(restarted.Send(Requests::UpdateRow({money, Texts({{"COIN", "30"}})})).IsSuccess());
    EXPECT_EQ(player.Column("MONEY", "COIN"), "30");

    // A client that numbers no writes is heard too.
    EXPECT_TRUE(transport.Send(player.Signed(Requests::UpdateRow({money, Texts({{"COIN", "50"}})}))).IsSuccess());
    EXPECT_EQ(player.Column("MONEY", "COIN"), "50");
}

}  // namespace
