/*
 * Registers the overlay and binds its image; it adds no behaviour.
 */
#include "game/hub/widgets/SyncPanel.h"

#include "engine/ui/Image.h"

REGISTER_CLASS(SyncPanel);

void SyncPanel::Describe(Schema<SyncPanel>& schema) {
    schema.Field("img", &SyncPanel::img);
}
