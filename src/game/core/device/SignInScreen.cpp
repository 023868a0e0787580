/*
 * Asks for a name and passphrase on behalf of the provider that is waiting, and hands the
 * resulting token to the device's sign-in. Showing the screen records the provider, and hiding it
 * clears that record, which is also how Submit recognises an answer that comes too late. A refusal
 * keeps the screen open with a text chosen by status.
 */
#include "game/core/device/SignInScreen.h"

#include "base/Format.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/Platform.h"
#include "game/core/hub/SDB.h"
#include "game/data/gateway/Wire.h"

namespace Status = backend::Status;

namespace {

const char* ErrorKey(int status) {
    switch (status) {
        case Status::BadRequest: return "SIGNIN_TOO_SHORT";
        case Status::Unauthorized: return "SIGNIN_WRONG";
        case Status::Conflict: return "SIGNIN_TAKEN";
        case Status::TooManyRequests: return "SIGNIN_WAIT";
        default: return "NETWORK_DESC";
    }
}

}  // namespace

REGISTER_CLASS(SignInScreen);

void SignInScreen::Describe(Schema<SignInScreen>& schema) {
    schema.Field("text_Title", &SignInScreen::text_Title)
        .Field("text_Error", &SignInScreen::text_Error)
        .Field("field_Name", &SignInScreen::field_Name)
        .Field("field_Passphrase", &SignInScreen::field_Passphrase)
        .Operation("Submit", &SignInScreen::Submit)
        .Operation("Cancel", &SignInScreen::Cancel);
}

// The social network's screen hides the game, which stands still meanwhile.
void SignInScreen::OnShow() {
    // Kept as a copy, because OnHide and Submit still need the name after the device has stopped
    // asking.
    provider = Platform::Get().signIn.Asking();
    const bool isSocial = provider == device::SignIn::social;
    if (isSocial) Time::SetScale(0);
    text_Title->SetKey(isSocial ? "SIGNIN_SOCIAL" : "SIGNIN_GAMES");
    text_Error->SetText("");
}

void SignInScreen::OnHide() {
    // Undoes the pause from OnShow, so it must test the provider before clearing it.
    if (provider == device::SignIn::social) Time::SetScale(1);
    provider.clear();
    if (field_Passphrase) field_Passphrase->SetText("");
}

Task<> SignInScreen::Submit(bool isNew) {
    // Tests and sets the flag in one step, so a second press during a request does nothing.
    if (std::exchange(isWaiting, true)) co_return;
    const std::string askedOf = provider;
    // The name loses its outer spaces, but the passphrase goes out exactly as typed.
    const backend::Answer answer = co_await Ask(backend::Requests::ProviderSignIn(
        provider, std::string(Trimmed(field_Name->GetText())), field_Passphrase->GetText(), isNew));
    isWaiting = false;
    if (askedOf != provider) co_return;  // cancelled meanwhile
    if (answer.IsSuccess())
        Platform::Get().signIn.Finish(answer.value.at("providerToken").get<std::string>());
    else
        text_Error->SetText(SDB::GetLang(ErrorKey(answer.status)));
}

void SignInScreen::Cancel() {
    Platform::Get().signIn.Finish(std::nullopt);
}
