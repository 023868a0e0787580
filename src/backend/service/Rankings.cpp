// The weekly rankings. Of equal scores, the one reached first ranks higher.

#include <algorithm>
#include <limits>

#include "backend/service/Operation.h"
#include "backend/service/Post.h"

namespace backend {
namespace {

// Read as local time, because CurrentWeek adds the zone offset before subtracting it.
constexpr UnixTime firstWeekStart = 1584331200;  // Monday 2020-03-16 04:00:00
constexpr UnixTime secondsPerWeek = 7 * secondsPerDay;
constexpr int maxListLength = 100;
constexpr int rewardDays = 30;

// Numbers the weeks from 0. A local time of firstWeekStart + 604800 gives 1, one second earlier
// still 0.
std::int64_t CurrentWeek(const Call& call) {
    return (call.now + call.service.ZoneOffset() - firstWeekStart) / secondsPerWeek;
}

// Checked against the content, so an unknown id is refused instead of looking like a ranking
// without scores.
std::string RankingId(const Call& call) {
    std::string id = call.arguments.Name("id");
    if (std::ranges::count(call.service.content.rankings, id, &Content::Ranking::id) == 0)
        throw Refusal::NotFound("ranking");
    return id;
}

// Account, nickname and score, the best first.
auto Standings(Transaction& sql, const std::string& week, const std::string& ranking, std::int64_t count) {
    // The account settles what score and time leave equal, so the order is the same on every run.
    // OwnRank counts by the same order: change both together.
    return sql.Query<3>(
        "SELECT account, nickname, score FROM scores JOIN accounts ON accounts.id = scores.account "
        "WHERE week = :1 AND ranking = :2 ORDER BY score DESC, reached_at, account LIMIT :3",
        week, ranking, count);
}

// The score arrives as the text that the database returned. An empty nickname is left out of the
// entry.
Json Entry(const std::string& nickname, const std::string& score, std::int64_t rank) {
    Json entry = Json::object();
    if (!nickname.empty()) entry["nickname"] = nickname;
    entry["score"] = TaggedNumber(std::stoll(score));
    entry["rank"] = TaggedNumber(rank);
    return entry;
}

// Goes through the whole week's standings. Both ends of a reward's range count: 2 to 3 pays the
// second and the third. A rank inside several ranges gets a post for each. Passing the rank on
// makes AddPost file the post under "rankings".
void PostRewards(const Call& call, Transaction& sql, const std::string& week, const Content::Ranking& ranking) {
    int rank = 0;
    for (const auto& [account, nickname, score] : Standings(sql, week, ranking.id, std::numeric_limits<int>::max())) {
        ++rank;
        for (const Content::RankReward& reward : ranking.rewards)
            if (rank >= reward.minRank && rank <= reward.maxRank)
                AddPost(
                    sql, call.now,
                    {ranking.postTitle, ranking.postContent, reward.item, reward.quantity, account, rewardDays, rank});
    }
}

Answer UpdateScore(const Call& call, const Player& player) {
    const std::string table = call.arguments.Name("table");
    const std::string column = call.arguments.Name("column");
    const auto score = call.arguments.Number("score", std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    const auto& rankings = call.service.content.rankings;
    // The client names a table and column, not a ranking id; the first ranking that matches both
    // is used.
    const auto ranking = std::ranges::find_if(
        rankings, [&](const Content::Ranking& entry) { return entry.table == table && entry.column == column; });
    if (ranking == rankings.end()) throw Refusal::NotFound("ranking");

    // The row takes the new score even when it is lower, while the scores table below keeps only
    // the week's best. A wrong row key throws here, before any score is recorded.
    MergeIntoRow(call, player, call.arguments, {{column, TaggedNumber(score)}});
    // A score equal to the stored one changes nothing, so the earlier time stands and keeps its
    // place among ties.
    player.sql.Run(
        "INSERT INTO scores VALUES (:1, :2, :3, :4, :5) ON CONFLICT (week, ranking, account) DO UPDATE "
        "SET score = excluded.score, reached_at = excluded.reached_at WHERE excluded.score > scores.score",
        CurrentWeek(call), ranking->id, player.account, score, call.now);
    return Answer::Empty();
}

// Rows come best first, so each rank is the number of rows already added plus one.
Answer TopRanks(const Call& call, const Player& player) {
    Json rows = Json::array();
    for (const auto& [account, nickname, score] :
         Standings(player.sql, std::to_string(CurrentWeek(call)), RankingId(call),
                   call.arguments.Number("count", 1, maxListLength)))
        rows.push_back(Entry(nickname, score, std::ssize(rows) + 1));
    return Answer::Success({{"rows", std::move(rows)}});
}

Answer OwnRank(const Call& call, const Player& player) {
    // Counts the scores that come before the player's own. The score is negated so that one
    // ascending comparison puts higher scores first and earlier times next. With two ahead, the
    // rank is 3.
    const auto own = player.sql.Find<2>(
        "SELECT score, (SELECT COUNT(*) FROM scores other WHERE other.week = own.week AND other.ranking = own.ranking "
        "AND (-other.score, other.reached_at, other.account) < (-own.score, own.reached_at, own.account)) "
        "FROM scores own WHERE week = :1 AND ranking = :2 AND account = :3",
        CurrentWeek(call), RankingId(call), player.account);
    // A player without a score this week has no rank.
    if (!own) throw Refusal::NotFound("rank");
    const auto& [score, ahead] = *own;
    return Answer::Success({{"rows", Json::array({Entry(player.ShownName(), score, std::stoll(ahead) + 1)})}});
}

}  // namespace

// Runs when somebody looks for their rewards, so nothing needs to be running when a week ends. The scores go in the
// same transaction that posts their rewards, so they are paid exactly once.
void SettleFinishedWeeks(const Call& call, Transaction& sql) {
    const auto finishedWeeks = [&] {
        return sql.Query<1>("SELECT DISTINCT week FROM scores WHERE week < :1 ORDER BY week", CurrentWeek(call));
    };
    // Most calls can end here, without taking the lock.
    if (finishedWeeks().empty()) return;
    sql.Lock("rankings");
    for (const auto& [week] : finishedWeeks()) {  // asked again: another server may have got there first
        // Every ranking is paid before the delete below, which clears the week for all of them at
        // once.
        for (const Content::Ranking& ranking : call.service.content.rankings) PostRewards(call, sql, week, ranking);
        sql.Run("DELETE FROM scores WHERE week = :1", week);
    }
}

std::vector<Operation> RankingOperations() {
    return {{"ranking.update", UpdateScore, Transaction::Write}, {"ranking.top", TopRanks}, {"ranking.own", OwnRank}};
}

}  // namespace backend
