#pragma once

#include "engine/scene/Component.h"

class InputField;
class Text;

// The screen of both sign-in providers: a name and a passphrase, which the service verifies or registers.
class SignInScreen : public Component {
public:
    static void Describe(Schema<SignInScreen>& schema);

    Task<> Submit(bool isNew);
    void Cancel();

private:
    void OnShow() override;
    void OnHide() override;

    Ref<Text> text_Title, text_Error;
    Ref<InputField> field_Name, field_Passphrase;
    std::string provider;
    bool isWaiting = false;
};
