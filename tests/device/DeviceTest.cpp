/*
 * Exercises the device layer against real files in a temporary folder, with a Desktop whose record
 * shows what was notified. Persistence is checked by opening a second object over the same path,
 * and refusal by catching the exception and searching its text. Nothing waits for real time: tests
 * that depend on it set and advance the static Clock, then call ShowDue, while adverts and the
 * store hand over their answers on calls to Deliver.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "base/Clock.h"
#include "base/Log.h"
#include "base/TemporaryFolder.h"
#include "device/Adverts.h"
#include "device/Analytics.h"
#include "device/Credentials.h"
#include "device/Notifications.h"
#include "device/Profile.h"
#include "device/Settings.h"
#include "device/Store.h"

namespace {

using namespace device;
using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

class Device : public testing::Test {
protected:
    // The clock is shared by the whole process, so a date set by one test would leak into the
    // next. The fixture is destroyed even after a failed assertion, which makes this the place to
    // let go of it.
    ~Device() override { Clock::Set(std::nullopt); }

    // Starts from the running executable, not the working directory: a binary at /b/bin/t looks in
    // /b/assets/device. It relies on /proc, so it works on Linux only.
    static fs::path Asset(const std::string& name) {
        return fs::canonical("/proc/self/exe").parent_path().parent_path() / "assets/device" / name;
    }

    // The try block is the whole function body. An action that throws nothing gives an empty
    // string, in which a search for the expected words fails, so a missing exception fails the
    // test too.
    static std::string ErrorOf(const std::function<void()>& action) try {
        action();
        return "";
    } catch (const std::exception& error) {
        return error.what();
    }

    TemporaryFolder folder;
    Desktop desktop;
};

TEST_F(Device, PreferencesSurviveOnceSavedAndADamagedFileIsLeftAlone) {
    const fs::path path = folder / "preferences.json";
    Preferences written(path);
    written.SetInt("LANG", 14);
    written.SetText("BGM", "0");
    EXPECT_TRUE(written.Save());
    // Set after the save, so it must stay in memory only; the reader below gets its fallback of
    // -1.
    written.SetInt("UNSAVED", 1);
    const Preferences read(path);
    EXPECT_EQ(read.GetInt("LANG"), 14);
    EXPECT_EQ(read.GetText("BGM", "1"), "0");
    EXPECT_EQ(read.GetInt("UNSAVED", -1), -1);

    // Nine bytes leave the JSON cut off in the middle. Opening it must throw an error that names
    // the path, and the size check shows that the damaged file was not replaced by a fresh one.
    fs::resize_file(path, 9);
    EXPECT_NE(ErrorOf([&] { Preferences{path}; }).find(path), std::string::npos);
    EXPECT_EQ(fs::file_size(path), 9u);

    // The parent folder does not exist, so saving fails with a false result and one logged error,
    // not an exception.
    Preferences homeless(folder / "missing/preferences.json");
    homeless.SetInt("LANG", 1);
    EXPECT_FALSE(homeless.Save());
    EXPECT_EQ(Log::TakeErrors().size(), 1u);
}

TEST_F(Device, AProfileServesOneGameAtATimeAndKeepsServersApart) {
    {
        // The profile is held as long as this object lives, and a second one is refused even
        // within the same process. The braces end its life before the last check opens the folder
        // again.
        const Profile profile(folder / "player");
        EXPECT_NE(ErrorOf([&] { Profile{folder / "player"}; }).find("already running"), std::string::npos);
        EXPECT_NE(profile.FolderForServer("https://a.example"), profile.FolderForServer("https://b.example"));
        EXPECT_NE(profile.FolderForServer("https://a.example"), profile.FolderForServer(""));
    }
    EXPECT_NO_THROW(Profile{folder / "player"});
}

TEST_F(Device, CredentialsGoToTheKeyringOrElseToAnOwnerOnlyFile) {
    struct Keyring : Desktop {
        bool StoreSecret(const std::string& name, const std::string& value) override {
            // The comma operator stores the value and then returns true, which reports the secret
            // as kept.
            return secrets[name] = value, true;
        }
        // Indexing the map creates a missing entry, so an unknown name gives an empty string and
        // never nullopt.
        std::optional<std::string> LoadSecret(const std::string& name) override { return secrets[name]; }
        std::map<std::string, std::string> secrets;
    } keyring;
    const fs::path file = folder / "credentials.json";

    // The plain Desktop leaves the secret to the file, whose mode must be exactly 0600.
    Credentials(desktop, folder.Path()).Set("AUTH1", "first");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // The same folder is now opened with a keyring. The value from the file must still be found,
    // and once a new one is set the copy in the file must be gone.
    Credentials later(keyring, folder.Path());
    EXPECT_EQ(later.Get("AUTH1"), "first");
    later.Set("AUTH1", "second");
    EXPECT_EQ(later.Get("AUTH1"), "second");
    EXPECT_FALSE(Preferences(file).Has("AUTH1"));
}

TEST_F(Device, APlayersSettingsReplaceOnlyKnownDefaults) {
    const fs::path own = folder / "settings.json";
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // Settings reads it.
    std::ofstream(own) << R"({"pages": {"store": "https://mine.example"}})";
    const Settings settings(Asset("settings.json"), own);
    EXPECT_EQ(settings.Get("pages.store"), "https://mine.example");
    EXPECT_EQ(settings.Get("charts.shop"), "shop");

    // Opening the stream again empties the file first. The key matches no default, and the error
    // must name it so that the player can find the slip.
    std::ofstream(own) << R"({"sever": "https://typo.example"})";
    EXPECT_NE(ErrorOf([&] { Settings(Asset("settings.json"), own); }).find("sever"), std::string::npos);
}

TEST_F(Device, ANotificationFiresOnceAtItsTimeUnlessCancelled) {
    Clock::Set(DateTime(2026, 1, 7));
    Notifications notifications(desktop);
    notifications.RegisterChannel({"GAME"});
    notifications.Cancel(notifications.Schedule("GAME", "ZORVEK", "cancelled", 10));
    notifications.Schedule("GAME", "ZORVEK", "FULL ENERGY", 60);
    // The steps add up to 59, 60 and 120 seconds, and record keeps everything shown so far. The
    // count therefore goes 0, 1, 1: nothing early, one on time, no repeat. The cancelled notice
    // was due at 10 seconds and would already spoil the first check.
    for (const auto& [seconds, count] : {std::pair{59, 0u}, {1, 1u}, {60, 1u}}) {
        Clock::Advance(seconds);
        notifications.ShowDue();
        EXPECT_EQ(desktop.record, Lines(count, "notify ZORVEK: FULL ENERGY"));
    }
}

TEST_F(Device, AnAdvertsResultComesOnceAndInALaterFrame) {
    Adverts adverts;
    std::vector<Adverts::Result> results;
    adverts.SetListener([&](const std::string&, Adverts::Result result) { results.push_back(result); });
    EXPECT_FALSE(adverts.IsReady());
    adverts.Initialise("game");
    adverts.Show("rewardedVideo");
    // The first close settles the result and the second is ignored. The first Deliver still holds
    // it back, the next hands it over, and the third has nothing left.
    adverts.Close(Adverts::Result::Skipped);
    adverts.Close(Adverts::Result::Finished);
    adverts.Deliver();
    EXPECT_TRUE(results.empty());
    adverts.Deliver();
    adverts.Deliver();
    EXPECT_EQ(results, std::vector{Adverts::Result::Skipped});
    EXPECT_TRUE(adverts.IsReady());
}

TEST_F(Device, TheStoreAnswersEachPurchaseOnceAndRenewsSubscriptions) {
    Store store(Asset("store.json"), folder / "store.json");
    Lines answers;
    const auto purchase = [&](const std::string& id) {
        store.Purchase(
            id,
            [&](const Product& product) { answers.push_back(product.id + " " + product.transactionId.substr(0, 15)); },
            [&](const Product& product, const std::string& reason) { answers.push_back(product.id + " " + reason); });
    };
    // The first purchase stays open until Complete, so the second is refused as pending and the
    // third as unknown. Both refusals are queued before the completion, hence the order of the
    // answers. The second Complete and the Fail find no open purchase and add nothing.
    purchase("zorss30");
    purchase("zor70");
    purchase("nothing");
    store.Complete(true);
    store.Complete(true);
    store.Fail("UserCancelled");
    EXPECT_TRUE(answers.empty());
    store.Deliver();
    store.Deliver();
    EXPECT_EQ(answers,
              (Lines{"zor70 ExistingPurchasePending", "nothing ProductUnavailable", "zorss30 PRACTICE-000001"}));

    const DateTime expiry(2026, 1, 31, 10);
    Store restarted(Asset("store.json"), folder / "store.json");
    ASSERT_EQ(restarted.Unfinished().size(), 1u) << "a purchase is owed until its goods are granted";
    EXPECT_EQ(restarted.Unfinished()[0].id, "zorss30");
    restarted.Finish(restarted.Unfinished()[0].transactionId);
    EXPECT_TRUE(Store(Asset("store.json"), folder / "store.json").Unfinished().empty());
    // Renewal goes by calendar months from the original day. One day after 31 January the end is
    // 28 February; forty days after, on 12 March, it is 31 March and not the 28th, so the
    // shortened month does not shift later ones.
    EXPECT_EQ(restarted.RenewedUntil("zorss30", expiry, expiry.AddDays(1)), DateTime(2026, 2, 28, 10));
    EXPECT_EQ(restarted.RenewedUntil("zorss30", expiry, expiry.AddDays(40)), DateTime(2026, 3, 31, 10));
    EXPECT_EQ(restarted.RenewedUntil("zorss7", expiry, expiry), std::nullopt);
    // The lambda holds the first store, not the restarted one, so the last check asks that store.
    purchase("zorc30");
    store.Complete(true);
    EXPECT_EQ(store.RenewedUntil("zorss30", expiry, expiry), std::nullopt) << "a pass ends the subscription";
}

TEST_F(Device, TheAnalyticsLogIsBounded) {
    Analytics analytics(folder / "events.log", 500);
    for (int i = 0; i < 200; ++i) analytics.Record("GUIDE_" + std::to_string(i));
    std::uintmax_t total = 0;
    // Adds up each file in the folder, since the log may be spread over more than one. The 200
    // names alone come to 1,690 characters, so a total below 1,100 shows that records were
    // dropped.
    for (const auto& file : fs::directory_iterator(folder.Path())) total += file.file_size();
    EXPECT_GT(total, 500u);
    EXPECT_LT(total, 1100u);
}

TEST_F(Device, LocalesNameLanguages) {
    // The language code must match as a whole: "kok" begins with "ko" but is not Korean. Chinese
    // is told apart by its territory, and a locale without a known language falls back to English.
    const std::pair<const char*, const char*> cases[] = {
        {"ko_KR.UTF-8", "Korean"},      {"zh_TW.UTF-8", "ChineseTraditional"},
        {"zh_CN", "ChineseSimplified"}, {"es", "Spanish"},
        {"kok_IN", "English"},          {"C.UTF-8", "English"}};
    for (const auto& [locale, name] : cases) EXPECT_EQ(LanguageOfLocale(locale), name) << locale;
}

}  // namespace
