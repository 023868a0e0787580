/*
 * Compares the dialog scripts of four groups with the texts that exist for them. For each group it
 * makes a hidden copy of the script's template to read its conversations, checks their number, and
 * then asks the registered text check about the key of each line.
 */
#include "apps/dev/Registry.h"
#include "apps/dev/checks/RecordAudit.h"
#include "game/hub/dialog/DialogScript.h"

namespace {

// The tutorial, the story, the duel's endings and the extra chapter.
const List<int> ConversationCounts{12, 60, 4, 10};

const Check conversations("conversations",
                          "Every stage has its conversation, and every line both a speaker and a text.",
                          [](Playthrough&) {
                              // Borrows the check registered for text names; at throws if there is
                              // none.
                              const auto& hasText = NameCheck::All().at(AssetKind::Text);
                              for (int group = 0; group < ConversationCounts.Count(); ++group) {
                                  const Template& script = RecordAudit::Registry().DSList[group];
                                  const RecordAudit audit(script.Name());
                                  const List<Dialog>& dialogs = script.CreateHidden()->Get<DialogScript>()->dialogList;
                                  audit.Require(dialogs.Count() == ConversationCounts[group],
                                                fmt::format("needs {} conversations", ConversationCounts[group]));
                                  for (int list = 0; list < dialogs.Count(); ++list) {
                                      const int lineCount = dialogs[list].sentenceData.Count();
                                      // Goes one past the last line on purpose. With three lines,
                                      // the keys 0 to 2 must have a text and key 3 must not, so a
                                      // text left over after the end is found too.
                                      for (int line = 0; line <= lineCount; ++line) {
                                          const std::string key = DialogLineKey(group, list, line);
                                          audit.Require(hasText(key) == (line < lineCount),
                                                        key + " needs both a speaker and a text");
                                      }
                                  }
                              }
                          });

}  // namespace
