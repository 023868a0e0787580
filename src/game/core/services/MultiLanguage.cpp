#include "engine/ui/Text.h"
#include "game/core/hub/SDB.h"

// Gives the text of its node the current language's words and font, once. A missing key leaves the authored words.
class MultiLanguage : public Component {
public:
    static void Describe(Schema<MultiLanguage>& schema) { schema.Field("text_Key", &MultiLanguage::text_Key); }

private:
    void OnStart() override {
        const Ref<Text> text = Get<Text>();
        const std::string words = SDB::GetLangWithUIText(text_Key, text);
        if (!words.empty()) text->SetText(words);
    }

    TextKey text_Key;
};

REGISTER_CLASS(MultiLanguage);
