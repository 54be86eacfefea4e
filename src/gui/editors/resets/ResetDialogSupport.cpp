#include "gui/editors/resets/ResetDialogSupport.h"

#include "gui/app/FieldText.h"
#include "gui/app/Interaction.h"
#include "gui/widgets/VnumChoiceBox.h"

#include <QPushButton>

namespace area {

QPushButton* makeResetButton(const QString& text, const char* objectName, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    return button;
}

std::string chosenVnum(const VnumChoiceBox& box, const std::string& stored) {
    const std::string chosen = modelText(box.vnum());
    if (chosen == modelText(fieldText(stored).trimmed()) ||
        (!chosen.empty() && sameVnum(chosen, stored)))
        return stored;
    return chosen;
}

std::vector<std::string> withBlankChoice(std::vector<std::string> vnums) {
    vnums.insert(vnums.begin(), std::string());
    return vnums;
}

bool showResetMessage(Interaction& interaction, const std::optional<ResetMessage>& message) {
    if (!message)
        return false;
    const auto text = [](std::string_view s) {
        return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    };
    interaction.message(text(message->text), text(message->caption));
    return true;
}

} // namespace area
