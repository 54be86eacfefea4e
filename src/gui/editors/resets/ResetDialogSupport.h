#pragma once

// Small pieces the reset dialogs share: their buttons, the reading of a vnum choice, and the
// message boxes the resets core asks for.

#include "core/editing/ResetEditing.h"

#include <QString>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QWidget;

namespace area {

class Interaction;
class VnumChoiceBox;

// The vnum a choice holds, as the record should get it: the stored text when the choice
// still names the stored vnum, else the chosen or typed text.
std::string chosenVnum(const VnumChoiceBox& box, const std::string& stored);

// The typed text, or `stored` itself when the field still shows it.
std::string keptText(const QString& typed, const std::string& stored);

// A label for a record's name or description: area text is shown as it stands, never read
// as markup.
QLabel* descriptionLabel(const char* name, QWidget* parent);

// `vnums` behind an empty entry, for a choice that may be left blank.
std::vector<std::string> withBlankChoice(std::vector<std::string> vnums);

// Shows the core's message, if it asks for one; true when one was shown.
bool showResetMessage(Interaction& interaction, const std::optional<ResetMessage>& message);

} // namespace area
