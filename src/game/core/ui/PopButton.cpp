/*
 * Registers both window components and publishes their methods by name, so that buttons can be
 * wired to them as data.
 */
#include "game/core/ui/PopButton.h"

REGISTER_CLASS(PopButton);
REGISTER_CLASS(FuncPopUp);

void PopButton::Describe(Schema<PopButton>& schema) {
    schema.Field("PopObject", &PopButton::PopObject)
        .Operation("OnPop", &PopButton::OnPop)
        .Operation("OnClose", &PopButton::OnClose);
}

void FuncPopUp::Describe(Schema<FuncPopUp>& schema) {
    schema.Operation("OnHide", &FuncPopUp::Close);
}
