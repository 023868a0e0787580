#include "backend/Http.h"

namespace backend::Http {
namespace {

constexpr int maxDepth = 12;
// Members keep their order, which makes building an object quadratic in their number.
constexpr int maxKeys = 24'000;

struct TooComplex {};

}  // namespace

std::optional<Json> ParseObject(const std::string& text) try {
    // The parser takes a NUL for the end of the text, and would not see what follows it.
    if (text.find('\0') != std::string::npos) return std::nullopt;
    int keys = 0;
    const auto limit = [&keys](int depth, Json::parse_event_t event, Json&) {
        if (depth > maxDepth || (event == Json::parse_event_t::key && ++keys > maxKeys)) throw TooComplex();
        return true;
    };
    Json json = Json::parse(text, limit, /*allow_exceptions=*/false);
    if (!json.is_object()) return std::nullopt;
    return json;
} catch (const TooComplex&) {
    return std::nullopt;
}

std::string Encode(const Answer& answer) {
    const Json body = {{"status", answer.status},
                       {"errorCode", answer.errorCode},
                       {"message", answer.message},
                       {"value", answer.value}};
    return body.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Answer> Decode(const std::string& text) try {
    auto body = ParseObject(text);
    if (!body || !body->at("value").is_object()) return std::nullopt;
    return Answer{body->at("status"), body->at("errorCode"), body->at("message"), std::move(body->at("value"))};
} catch (const Json::exception&) {
    return std::nullopt;
}

}  // namespace backend::Http
