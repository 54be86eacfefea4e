/*
 * Holds helpers the reset dialogs call to read a choice back into a record, build description
 * labels and pass the core's messages to the builder.
 */
#include "gui/editors/resets/ResetDialogSupport.h"

#include "gui/base/FieldText.h"
#include "gui/base/Interaction.h"
#include "gui/base/TextConvert.h"
#include "gui/widgets/VnumChoiceBox.h"

#include <QLabel>
#include <QPushButton>

namespace area {

std::string chosenVnum(const VnumChoiceBox& box, const std::string& stored) {
    const std::string chosen = modelText(box.vnum());
    // The choice keeps the stored text when it equals that text after trimming, or, if the choice
    // is not empty, when sameVnum counts the two as the same vnum; an empty choice therefore keeps
    // the stored text only when that text is blank.
    if (chosen == modelText(fieldText(stored).trimmed()) ||
        (!chosen.empty() && sameVnum(chosen, stored)))
        return stored;
    return chosen;
}

std::string keptText(const QString& typed, const std::string& stored) {
    if (typed == toQString(stored))
        return stored;
    return toBytes(typed);
}

QLabel* descriptionLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

std::vector<std::string> withBlankChoice(std::vector<std::string> vnums) {
    // The empty entry is inserted first, so the blank choice heads the list.
    vnums.insert(vnums.begin(), std::string());
    return vnums;
}

bool showResetMessage(Interaction& interaction, const std::optional<ResetMessage>& message) {
    // With no message, nothing is shown and the function returns false.
    if (!message)
        return false;
    const auto text = [](std::string_view s) {
        // Converted with explicit lengths, since a string_view need not be null-terminated.
        return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    };
    interaction.message(text(message->text), text(message->caption));
    return true;
}

} // namespace area
