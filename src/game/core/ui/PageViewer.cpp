/*
 * Keeps a list of visited addresses and a position in it. Load adds an address and steps onto it,
 * and GoTo rebuilds the node's content from that page's template.
 */
#include "game/core/ui/PageViewer.h"

#include "engine/scene/NodeLibrary.h"
#include "engine/ui/ScrollView.h"

REGISTER_CLASS(PageViewer);

namespace {

std::string TemplateName(const std::string& address) {
    return "Page_" + address;
}

}  // namespace

void PageViewer::Describe(Schema<PageViewer>& schema) {
    schema.Operation("Load", &PageViewer::Load);
}

bool PageViewer::HasPage(const std::string& address) {
    return NodeLibrary::Get().Templates().contains(TemplateName(address));
}

void PageViewer::Load(const std::string& address) {
    if (history.HasIndex(position) && history[position] == address) return;
    // Drops the pages ahead: with a, b, c and position 0, loading d leaves a, d.
    history.resize(position + 1);
    history.push_back(address);
    GoForward();
}

void PageViewer::GoTo(int newPosition) {
    if (!history.HasIndex(newPosition)) return;
    position = newPosition;
    node->DestroyChildren();
    Template(TemplateName(history[position])).Create(node);
    Get<ScrollView>()->SetPosition(0);
    onLoad.Fire();
}

void PageViewer::OnHide() {
    history.clear();
    // The next Load then steps forward to index 0.
    position = -1;
}
