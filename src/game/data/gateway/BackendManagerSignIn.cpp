// Signing in at start-up, and linking a guest to a provider's account.

#include "backend/service/Secrets.h"
#include "base/Log.h"
#include "game/core/Platform.h"
#include "game/core/hub/SDB.h"
#include "game/data/facade/DBHelper.h"
#include "game/data/facade/Feedback.h"
#include "game/data/gateway/BackendManager.h"
#include "game/data/gateway/Wire.h"

using backend::Answer;
using device::SignIn;
namespace Requests = backend::Requests;
namespace Status = backend::Status;

namespace {

void Tell(const std::string& key) {
    Feedback::Pop({.str_Title = SDB::GetLang("NOTI_TITLE"), .str_Desc = SDB::GetLang(key), .UA_OK = PopControl::Empty});
}

}  // namespace

int BackendManager::GetAuthType() const {
    return Platform::Get().preferences.GetInt(KEY_TYPE, AuthType::None);
}

// Keeps the copy in memory and the stored one equal: CheckLogin and AuthWithToken go by indexAuth,
// while GetAuthType reads the preferences.
void BackendManager::SetAuthType(int kind) {
    indexAuth = kind;
    Platform::Get().preferences.SetInt(KEY_TYPE, kind);
    Platform::Get().preferences.Save();
}

// Tries the cheapest way in first: the stored token, then the refresh token, then a full login of
// the account's own kind. Each step either ends in OnSignedIn, hands over to the next one or
// leaves a text in str_Err.
Task<> BackendManager::CheckUser() {
    // The exchange clears the flag as it reads it, so a forced login skips the token for one pass
    // only. Without an account type there is no token worth trying, and CheckLogin signs up a
    // guest.
    if (std::exchange(isNeedLogin, false) || indexAuth == AuthType::None) co_return CheckLogin();
    const auto answer = co_await AskInAttempt(Requests::TokenLogIn());
    // A null answer ends the attempt here: no error text is set and no further step is started.
    // The other sign-in steps treat it the same way.
    if (!answer) co_return;
    if (answer->IsSuccess()) {
        Log::Debug("TOKEN LOGIN SUCCESS");
        co_return OnSignedIn();
    }
    Log::Debug("TOKEN LOGIN ERROR : {}", answer->status);
    if (answer->status == Status::Forbidden) {
        // A blocked account goes no further, but the player is told, and may retry or restart.
        Log::Debug("{}", answer->errorCode);
        str_Err = fmt::format("TOKEN LOGIN ERROR - {}", answer->errorCode);
    } else {
        CheckRefreshToken();
    }
}

// Every failure falls back to CheckLogin; Unauthorized merely adds a line to the log.
Task<> BackendManager::CheckRefreshToken() {
    const auto answer = co_await AskInAttempt(Requests::RefreshLogin());
    if (!answer) co_return;
    if (answer->IsSuccess()) co_return OnSignedIn();
    if (answer->status == Status::Unauthorized) Log::Debug("NEED TO RE-LOGIN");
    CheckLogin();
}

// Starts the login that fits indexAuth. With None it creates a new guest account, so the type must
// have been read from the preferences before this runs. An unknown type starts nothing.
void BackendManager::CheckLogin() {
    Log::Debug("indexAuth : {}", indexAuth);
    switch (indexAuth) {
        case AuthType::None: CustomSignUp(); break;
        case AuthType::Guest: CustomLogin(); break;
        case AuthType::Social: Init_Social(); break;
        case AuthType::GameServices: Init_GameServices(); break;
        default: break;
    }
}

// Creates an account under a fresh random id and password. These exist only in this coroutine
// until SetGuestAccount stores them, so success is reported only after they are stored.
Task<> BackendManager::CustomSignUp() {
    const std::string id = backend::Secrets::NewUniqueId();
    const std::string pw = backend::Secrets::NewUniqueId();
    const auto answer = co_await AskInAttempt(Requests::SignUp(id, pw, "GUEST_ASYNC"));
    if (!answer) co_return;
    if (!answer->IsSuccess()) {
        // The storing happens inside the next condition, and only when the preferences hold no
        // account type yet. An existing type skips it, and the stored credentials stay untouched.
        str_Err = fmt::format("CUSTOM SIGNUP ERROR : {}", answer->errorCode);
    } else if (GetAuthType() == AuthType::None && !SetGuestAccount(id, pw)) {
        // Playing on would put progress into an account that the next start could not find.
        str_Err = "CUSTOM SIGNUP ERROR : CannotStoreAccount";
    } else {
        Log::Debug("LOGIN SUCCESS");
        OnSignedIn();
    }
}

// The credentials are written before the type. If either write fails, the type is still None and
// the next start signs up anew; the other order could leave a Guest type whose login has no id or
// password.
bool BackendManager::SetGuestAccount(const std::string& id, const std::string& pw) {
    Platform& platform = Platform::Get();
    if (!platform.credentials.Set(KEY_ID, id) || !platform.credentials.Set(KEY_PW, pw)) return false;
    SetAuthType(AuthType::Guest);
    // SetAuthType ignores the result of its own save, so saving again here is what tells the
    // caller whether the type was stored.
    return platform.preferences.Save();
}

Task<> BackendManager::CustomLogin() {
    device::Credentials& credentials = Platform::Get().credentials;
    const auto answer = co_await AskInAttempt(Requests::LogIn(credentials.Get(KEY_ID), credentials.Get(KEY_PW)));
    if (!answer) co_return;
    if (!answer->IsSuccess()) {
        str_Err = fmt::format("CUSTOM LOGIN ERROR - {}", answer->errorCode);
        co_return;
    }
    Log::Debug("LOGIN SUCCESS");
    OnSignedIn();
}

// The token, refresh, guest and provider logins, and the guest sign-up, all meet here to go on to
// loading the tables. Linking a guest does not pass through, because that player is already signed
// in.
void BackendManager::OnSignedIn() {
    Enter(IntroStatus::INITBDB);
    InitBDB();
}

// Serves both a start-up login and a guest who wants to link. AuthWithToken tells the two apart by
// indexAuth, which is still Guest while linking.
void BackendManager::Init_Social() {
    Platform::Get().signIn.Authenticate(SignIn::social, [this](bool isSignedIn) {
        if (isSignedIn) {
            AuthWithToken(Platform::Get().signIn.Token(SignIn::social), SignIn::social, AuthType::Social);
        } else {
            Log::Debug("The social sign-in was cancelled");
            FailStartUpSignIn("SOCIAL LOGIN ERROR - Cancelled");
        }
    });
}

void BackendManager::Init_GameServices() {
    SDB::ActiveSyncPanel(true);
    Platform::Get().signIn.Authenticate(SignIn::games, [this](bool isSignedIn) {
        // Lowered before the result is looked at, so neither outcome leaves the panel over the
        // screen.
        SDB::ActiveSyncPanel(false);
        if (isSignedIn) {
            AuthWithGameServicesToken();
        } else {
            Feedback::Notice(SDB::GetLang("AUTH_FAIL"));
            FailStartUpSignIn("GAME SERVICES LOGIN ERROR - Failed");
        }
    });
}

// At start-up nothing else would move on, so the retry pop-up must show. A guest who was linking plays on.
void BackendManager::FailStartUpSignIn(const std::string& error) {
    if (stat == IntroStatus::CHECKUSER) str_Err = error;
}

void BackendManager::AuthWithGameServicesToken() {
    AuthWithToken(GetTokens(), SignIn::games, AuthType::GameServices);
}

// The token is returned in both cases; the check only decides what is logged. A caller may
// therefore get whatever Token gives for a player who is not signed in.
std::string BackendManager::GetTokens() {
    const SignIn& signIn = Platform::Get().signIn;
    if (signIn.IsSignedIn(SignIn::games))
        SetLog("_IDtoken");
    else
        Log::Debug("Not signed in to the game services");
    return signIn.Token(SignIn::games);
}

// The strings are taken by value because they must outlive the suspensions below, when the
// caller's own strings may be gone.
Task<> BackendManager::AuthWithToken(std::string token, std::string provider, int kind) {
    Log::Debug("*** AUTH");
    if (indexAuth == AuthType::Guest) co_return co_await LinkGuest(token, provider, kind);
    // A token of another kind than the current account is ignored: with indexAuth at Social, one
    // from the game services ends here without a request.
    if (indexAuth != kind) co_return;

    Log::Debug("RE-LOGIN");
    const auto answer = co_await AskInAttempt(Requests::FederatedLogIn(provider, token, "SYNC"));
    if (!answer) co_return;
    if (answer->IsSuccess()) co_return OnSignedIn();
    if (answer->status == Status::Unauthorized) Platform::Get().signIn.Forget();  // RETRY needs a fresh token
    str_Err = fmt::format("RE LOGIN ERROR - {}", answer->errorCode);
}

// Asks first whether the provider's account is already known. Ok means that it has a player of its
// own, so the game restarts into that one; NoContent means that it is free, and the guest is
// converted in place. Any other status drops the provider's sign-in and leaves the guest as
// before.
Task<> BackendManager::LinkGuest(std::string token, std::string provider, int kind) {
    const Answer existing = co_await Ask(Requests::CheckFederation(provider, token));
    Log::Debug("{}", existing.status);
    if (existing.status == Status::Ok) {
        Log::Debug("RETURN USER - RELOAD");
        // Both must be set before the restart. The flag makes the next CheckUser pass over the
        // token login, and the new type then sends CheckLogin to the provider and not to the
        // guest's credentials.
        isNeedLogin = true;
        SetAuthType(kind);
        co_return co_await RestartUpWithSignOut();
    }
    if (existing.status != Status::NoContent) co_return Platform::Get().signIn.Forget();

    const Answer converted = co_await Ask(Requests::ConvertToFederated(provider, token));
    // A conversion answers with NoContent when it worked. On any other status the type stays
    // Guest, so the stored guest credentials remain the way in.
    if (converted.status != Status::NoContent) {
        Log::Debug("NEW USER - CONVERT FAIL : {} : {}", converted.status, converted.errorCode);
        co_return Tell("AUTH_FAIL");
    }
    Log::Debug("NEW USER - CONVERTED");
    // Changed only after the server has converted the account; from here on, start-ups log in
    // through the provider.
    SetAuthType(kind);
    Tell("AUTH_SUCCESS");
    // The achievements are synced only if SetMissionCompleted reports true.
    if (SDB::dbHelper->SetMissionCompleted(MissionGroup::Achievement, Achievement::AccountLink))
        SDB::dbHelper->MissionTableSync(MissionGroup::Achievement);
}

Task<> BackendManager::LogText() {
    Log::Debug("{}", (co_await Ask(Requests::UserInfo())).value.dump());
}
