/*
 * Loads what the service offers from a folder of JSON files: service.json holds the version,
 * tables, chat channels and rankings, while "charts" and "draws" hold one sheet per file.
 * Content::Load fills a single value through callbacks that ReadFile runs on each parsed file.
 * Sheets become tagged rows, and draw tables are then split into weights and elements. A missing
 * key or an unreadable file throws, so the caller gets the whole content or none.
 */
#include "backend/service/Content.h"

#include <fstream>

namespace backend {
namespace {

namespace fs = std::filesystem;

// `read` runs inside the try, so its errors carry the path as well. Reward files are read within
// the callback for service.json, and an error there names both files, the outer one first.
void ReadFile(const fs::path& path, const auto& read) {
    std::ifstream file(path);
    try {
        if (!file) throw std::runtime_error("cannot be read");
        read(Json::parse(file, nullptr, true, /*ignore_comments=*/true));
    } catch (const std::exception& error) {
        throw std::runtime_error(path.string() + ": " + error.what());
    }
}

// A sheet is {"columns": [names], "rows": [[cells]]}; every cell is served as text.
Json TaggedRows(const Json& sheet) {
    const Json& names = sheet.at("columns");
    Json rows = Json::array();
    for (const Json& cells : sheet.at("rows")) {
        // Keeps names and cells in step, as the loop below indexes both with `i`.
        if (cells.size() != names.size()) throw std::runtime_error("one cell per column is needed in " + cells.dump());
        Json& row = rows.emplace_back(Json::object());
        for (std::size_t i = 0; i < names.size(); ++i)
            row[names[i].get<std::string>()] =
                TaggedText(cells[i].is_string() ? cells[i].get<std::string>() : cells[i].dump());
    }
    return rows;
}

// The "weight" column steers the draw and is taken out of what players receive: columns ["name",
// "weight"] with cells ["Sword", 5] give the weight 5 and an element with only a name.
Content::DrawTable ReadDrawTable(const Json& sheet) {
    Content::DrawTable table;
    for (Json& row : TaggedRows(sheet)) {
        table.weights.push_back(std::stoi(row.at("weight").front().get<std::string>()));
        if (table.weights.back() <= 0) throw std::runtime_error("weights must be above 0");
        row.erase("weight");
        table.elements.push_back(std::move(row));
    }
    // Together with the check for positive weights, this leaves every draw something to pick.
    if (table.elements.empty()) throw std::runtime_error("there is nothing to draw");
    return table;
}

// The rewards come from the game's own records, so that what the reward table promises is what gets paid.
std::vector<Content::RankReward> ReadRewards(const fs::path& folder, const Json& source) {
    std::vector<Content::RankReward> rewards;
    // "file" is relative to the content folder, and "at" is a JSON pointer to the list within it,
    // such as "/ranking/rewards".
    ReadFile(folder / source.at("file").get<std::string>(), [&](const Json& records) {
        for (const Json& row : records.at(Json::json_pointer(source.at("at").get<std::string>())))
            rewards.push_back({row.at("minRank"), row.at("maxRank"), row.at("rewardIndex"), row.at("rewardQty")});
    });
    return rewards;
}

// Rewards are optional: without them the title and text of the post stay empty and the list has no
// entries. The braces fill the members by position, so their order matters.
Content::Ranking ReadRanking(const fs::path& folder, const Json& entry) {
    Content::Ranking ranking{entry.at("id"), entry.at("table"), entry.at("column"), "", "", {}};
    if (const auto rewards = entry.find("rewards"); rewards != entry.end()) {
        ranking.postTitle = rewards->at("title");
        ranking.postContent = rewards->at("content");
        ranking.rewards = ReadRewards(folder, *rewards);
    }
    return ranking;
}

}  // namespace

Content Content::Load(const fs::path& folder) {
    Content content;
    ReadFile(folder / "service.json", [&](const Json& service) {
        service.at("latestVersion").get_to(content.latestVersion);
        service.at("tables").get_to(content.tables);
        service.at("chatChannels").get_to(content.chatChannels);
        for (const Json& entry : service.at("rankings")) content.rankings.push_back(ReadRanking(folder, entry));
    });
    // The file name without its extension becomes the id: charts/items.json is served as "items".
    // Ids must differ in more than the extension, or one sheet replaces the other.
    for (const fs::path& path : fs::directory_iterator(folder / "charts"))
        ReadFile(path, [&](const Json& sheet) { content.charts[path.stem()] = TaggedRows(sheet); });
    // Draw tables have a map of their own, so one may share its id with a chart.
    for (const fs::path& path : fs::directory_iterator(folder / "draws"))
        ReadFile(path, [&](const Json& sheet) { content.draws[path.stem()] = ReadDrawTable(sheet); });
    return content;
}

}  // namespace backend
