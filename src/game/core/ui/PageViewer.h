#pragma once

#include "engine/scene/Component.h"

// Shows the pages that come with the game in its node's scroll view, and remembers the way through them. The page at
// the address "help" is the template "Page_help".
class PageViewer : public Component {
public:
    static void Describe(Schema<PageViewer>& schema);
    static bool HasPage(const std::string& address);

    void Load(const std::string& address);
    bool CanGoBack() const { return position > 0; }
    bool CanGoForward() const { return history.HasIndex(position + 1); }
    void GoBack() { GoTo(position - 1); }
    void GoForward() { GoTo(position + 1); }

    Event onLoad;

private:
    void OnHide() override;
    void GoTo(int newPosition);

    List<std::string> history;
    int position = -1;
};
