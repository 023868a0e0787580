/*
 * Shows the game's own pages in a window inside the game and passes other addresses to the
 * browser. Opening at home and opening by address both go through ShowWebView. The page viewer
 * keeps the history, and the toolbar and the back key ask it which way they can go.
 */
#include "game/core/ui/WebViewManager.h"

#include "engine/ui/Button.h"
#include "game/core/Platform.h"
#include "game/core/ui/PageViewer.h"

REGISTER_CLASS(WebViewManager);
REGISTER_CLASS(WebView);

void WebViewManager::Describe(Schema<WebViewManager>& schema) {
    schema.Field("webViewObject", &WebViewManager::webViewObject)
        .Field("button_Back", &WebViewManager::button_Back)
        .Field("button_Forward", &WebViewManager::button_Forward)
        .Operation("ShowWebView", &WebViewManager::ShowWebView)
        .Operation("OnBack", &WebViewManager::OnBack)
        .Operation("OnForward", &WebViewManager::OnForward)
        .Operation("OnHome", &WebViewManager::OnHome)
        .Operation("OnClose", &WebViewManager::OnClose);
}

void WebViewManager::OnCreate() {
    // The buttons follow the viewer's loads; OnBack and OnForward do not refresh them.
    webViewObject->onLoad.Add(this, [this] { RefreshToolbar(); });
}

void WebViewManager::ShowWebView(const std::string& address) {
    // The window is left as it was when the browser takes the address.
    if (!PageViewer::HasPage(address)) return Platform::Get().desktop.OpenInBrowser(address);
    node->Show();
    webViewObject->Load(address);
}

void WebViewManager::OnBack() {
    webViewObject->GoBack();
}

void WebViewManager::OnForward() {
    webViewObject->GoForward();
}

void WebViewManager::OnHome() {
    // The home address passes the same check, so it too can end in the browser.
    ShowWebView(Platform::Get().settings.Get("pages.community"));
}

void WebViewManager::OnBackKey() {
    if (webViewObject->CanGoBack())
        OnBack();
    else
        OnClose();
}

void WebViewManager::RefreshToolbar() {
    button_Back->SetInteractable(webViewObject->CanGoBack());
    button_Forward->SetInteractable(webViewObject->CanGoForward());
}

void WebView::Describe(Schema<WebView>& schema) {
    schema.Field("WV", &WebView::WV).Operation("OnOpenWebView", &WebView::OnOpenWebView);
}

void WebView::OnOpenWebView() {
    WV->OnHome();
}
