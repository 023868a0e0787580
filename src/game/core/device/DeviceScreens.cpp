/*
 * Connects the device parts of Platform to the game's screens and texts. It installs two callbacks
 * once, then compares each screen with its device part every frame, so a screen opens and closes
 * without being told.
 */
#include "game/core/device/DeviceScreens.h"

#include "base/Format.h"
#include "game/core/Platform.h"
#include "game/core/hub/SDB.h"
#include "game/core/ui/PopControl.h"

namespace {

void TellWherePictureIs(const std::filesystem::path& picture, const std::string& subject) {
    SDB::POP->Pop({.str_Title = subject,
                   .str_Desc = Replaced(SDB::GetLang("SHARE_SAVED"), "{0}", picture.string()),
                   .UA_OK = PopControl::Empty});
}

}  // namespace

REGISTER_CLASS(DeviceScreens);

void DeviceScreens::Describe(Schema<DeviceScreens>& schema) {
    schema.Field("advertScreen", &DeviceScreens::advertScreen)
        .Field("storeScreen", &DeviceScreens::storeScreen)
        .Field("signInScreen", &DeviceScreens::signInScreen);
}

void DeviceScreens::OnCreate() {
    // The node must outlive scene changes, because a request to the device can come up in any
    // scene.
    node->KeepAcrossScenes();
    Platform::Get().store.translate = SDB::GetLang;
    Platform::Get().sharing.onShared = TellWherePictureIs;
}

void DeviceScreens::OnFrame() {
    const Platform& platform = Platform::Get();
    advertScreen->SetShown(platform.adverts.IsShowing());
    // A pending offer is a non-null pointer, while a pending sign-in is a provider name that isn't
    // empty.
    storeScreen->SetShown(platform.store.Asking() != nullptr);
    signInScreen->SetShown(!platform.signIn.Asking().empty());
}
