/*
 * Registers the component and its mark, the one field in its schema.
 */
#include "game/hub/widgets/ButtonEX.h"

REGISTER_CLASS(ButtonEX);

void ButtonEX::Describe(Schema<ButtonEX>& schema) {
    schema.Field("mark", &ButtonEX::mark);
}
