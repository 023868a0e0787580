#pragma once

#include "engine/scene/Component.h"

class Button;
class PageViewer;

// The window in which the community, notice and help pages open, with its toolbar.
class WebViewManager : public Component {
public:
    static void Describe(Schema<WebViewManager>& schema);

    // An address that is none of the game's own pages opens in the browser.
    void ShowWebView(const std::string& address);
    void OnBack();
    void OnForward();
    void OnHome();
    void OnClose() { node->Hide(); }
    // The back key's way: a page back, or out from the first.
    void OnBackKey();

private:
    void OnCreate() override;
    void RefreshToolbar();

    Ref<PageViewer> webViewObject;
    Ref<Button> button_Back, button_Forward;
};

// A button's way of opening the page window at its home.
class WebView : public Component {
public:
    static void Describe(Schema<WebView>& schema);

    void OnOpenWebView();

private:
    Ref<WebViewManager> WV;
};
