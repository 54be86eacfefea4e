#pragma once

#include "core/model/Vocabulary.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <span>

namespace area {

// A drop-down with its caption: the label is the box's buddy, so its mnemonic focuses the
// box, and it hides and shows with the box. It starts with nothing chosen, so a disabled box
// shows no value before a record is picked.
class ChoiceBox : public QComboBox {
    Q_OBJECT
  public:
    ChoiceBox(const QString& caption, std::span<const EnumEntry> entries,
              QWidget* parent = nullptr);
    // A box filled by the caller (addItem), for lists that are not vocabulary tables.
    ChoiceBox(const QString& caption, QWidget* parent = nullptr);
    ~ChoiceBox() override;

    QLabel* label() const { return label_; }

    // Chooses the entry holding the stored value; a value without an entry chooses nothing.
    void showValue(int value);
    // The stored value of the chosen entry, -1 when none is chosen.
    int value() const;
    // Hides or shows the box together with its caption.
    void setOffered(bool offered);

  private:
    std::span<const EnumEntry> entries_;
    QPointer<QLabel> label_;
};

} // namespace area
