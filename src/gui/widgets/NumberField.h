#pragma once

class QLineEdit;

namespace area {

// What a number field takes from the keyboard.
enum class NumberTyping {
    Digits,       // a count or a vnum: digits only
    SignedDigits, // a leading minus, then digits
    // Anything on one line: the editing operation reads the typed text when it is stored and
    // says why it refuses it (a limit, a value, a vnum the area may lack).
    Checked,
};

// The rule of every field that holds a number: it takes the typing given, and selects its
// whole text when it takes the focus, by the keyboard or a click, so a number typed there
// replaces the value shown ("0" becomes "3", not "03"). A text the program puts there is
// shown as it stands. May be called again to change the typing.
void makeNumberField(QLineEdit* edit, NumberTyping typing);

} // namespace area
