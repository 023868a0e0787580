// The charts, and the draws by weight.

#include "backend/service/Operation.h"

namespace backend {
namespace {

constexpr int maxDraws = 100;

// Looks up the request's "id" and returns a reference into the service's content, so no table is
// copied here. `what` names the missing thing in the refusal.
template <class Entry>
const Entry& Find(const std::map<std::string, Entry>& entries, const Call& call, const char* what) {
    const auto found = entries.find(call.arguments.Name("id"));
    if (found == entries.end()) throw Refusal::NotFound(what);
    return found->second;
}

Answer ReadChart(const Call& call, const Player&) {
    return Answer::Success({{"rows", Find(call.service.content.charts, call, "chart")}});
}

Answer Draw(const Call& call, const Player&) {
    const Content::DrawTable& table = Find(call.service.content.draws, call, "draw table");
    const auto count = call.arguments.Number("count", 1, maxDraws);
    Json elements = Json::array();
    // Each draw is independent, so one element can come up several times. The index drawn from the
    // weights fits the elements because ReadDrawTable fills both lists in step.
    for (int i = 0; i < count; ++i) elements.push_back(table.elements[call.service.DrawWeighted(table.weights)]);
    return Answer::Success(count == 1 ? Json{{"element", elements[0]}} : Json{{"elements", elements}});
}

}  // namespace

std::vector<Operation> ChartOperations() {
    return {{"chart.read", ReadChart}, {"chart.draw", Draw}};
}

}  // namespace backend
