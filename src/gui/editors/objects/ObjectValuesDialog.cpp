/*
 * Builds the object value editor from a ValueLayout. The constructor turns the stored values into
 * per-slot states with openValues, then buildSlots makes one block of controls for each of the
 * four slots and records the widgets it made in controls_. states() reads the controls back over a
 * copy of states_, so a slot with no controls keeps its opened state. In a ticket layout, a change
 * of slot 3's drop-down carries the current states through followChoice and rebuilds every slot.
 * For that reason all slot widgets live in one container that can be swapped out.
 */
#include "gui/editors/objects/ObjectValuesDialog.h"

#include "gui/base/FieldText.h"
#include "gui/widgets/ChoiceBox.h"
#include "gui/widgets/NumberField.h"
#include "gui/widgets/OkCancelRow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

namespace area {

namespace {

QString text(std::string_view bytes) {
    return fieldText(bytes);
}

// Gives the object name of a control: index 2 with role "Radio" and entry 1 gives "value2Radio1",
// and with entry left at -1 no number is added, so the name is "value2Edit".
QString slotName(int index, const char* role, int entry = -1) {
    QString name = QStringLiteral("value%1%2").arg(index).arg(QLatin1String(role));
    return entry < 0 ? name : name + QString::number(entry);
}

// A drop-down of the slot's entries. A value it cannot show as an entry (an unknown spell, a
// number off the list) stands as the grey text of an empty choice, so the builder sees it.
ChoiceBox* choiceBox(std::string_view label, const std::vector<std::string>& entries, int chosen,
                     const std::string& unshown, QWidget* parent) {
    auto* box = new ChoiceBox(text(label), parent);
    for (const std::string& entry : entries)
        box->addItem(text(entry));
    // An index of -1 leaves no entry current, and only then can the placeholder text show.
    box->setCurrentIndex(chosen);
    if (chosen < 0 && !unshown.empty())
        box->setPlaceholderText(text(unshown));
    return box;
}

// Copies the views into owned strings, because choiceBox takes a vector of std::string.
std::vector<std::string> texts(std::span<const std::string_view> entries) {
    return {entries.begin(), entries.end()};
}

// The entries of a bit set, as check boxes or as a multiple-selection list.
QWidget* bitsControl(const ValueSlot& slot, const SlotState& state, int index,
                     std::vector<QCheckBox*>& boxes, QListWidget*& list, QWidget* parent) {
    // A state with fewer flags than there are choices reads as unchecked for the missing
    // positions, so it is never indexed past its end.
    const auto isChecked = [&](std::size_t n) {
        return n < state.checked.size() && state.checked[n];
    };
    if (slot.bitsStyle == BitsStyle::List) {
        list = new QListWidget(parent);
        list->setObjectName(slotName(index, "List"));
        list->setSelectionMode(QAbstractItemView::MultiSelection);
        for (std::size_t n = 0; n < slot.choices.size(); ++n) {
            auto* item = new QListWidgetItem(text(slot.choices[n]), list);
            item->setSelected(isChecked(n));
        }
        // Widens the list to fit its widest entry, plus 30 pixels of margin.
        list->setMinimumWidth(list->sizeHintForColumn(0) + 30);
        return list;
    }
    auto* group = new QGroupBox(text(slot.label), parent);
    auto* grid = new QGridLayout(group);
    // The check boxes fill columns of at most six rows. With 8 choices rowsPerColumn is 6, and box
    // 7 lands at row 1, column 1. With no choices it is 0, but then the loop below never runs, so
    // nothing is divided by it.
    const int rowsPerColumn = slot.choices.size() > 6 ? 6 : static_cast<int>(slot.choices.size());
    for (std::size_t n = 0; n < slot.choices.size(); ++n) {
        auto* box = new QCheckBox(text(slot.choices[n]), group);
        box->setObjectName(slotName(index, "Box", static_cast<int>(n)));
        box->setChecked(isChecked(n));
        grid->addWidget(box, static_cast<int>(n) % rowsPerColumn,
                        static_cast<int>(n) / rowsPerColumn);
        boxes.push_back(box);
    }
    return group;
}

} // namespace

ObjectValuesDialog::ObjectValuesDialog(ValueLayout layout, const ObjectValues& values,
                                       QWidget* parent)
    : QDialog(parent), layout_(layout) {
    setObjectName("objectValuesDialog");
    setWindowTitle(text(layout_.caption));
    states_ = openValues(layout_, values);
    outer_ = new QVBoxLayout(this);
    buildSlots();
    auto* buttons = new OkCancelRow(this, "okButton", "cancelButton");
    outer_->addWidget(buttons);
}

ObjectValuesDialog::~ObjectValuesDialog() = default;

void ObjectValuesDialog::buildSlots() {
    if (slotsWidget_) {
        // Called from a signal of one of these controls: let it finish before deleting them.
        slotsWidget_->hide();
        // Unparenting takes the old container off the dialog at once, and deleteLater holds the
        // delete until control is back in the event loop.
        slotsWidget_->setParent(nullptr);
        slotsWidget_->deleteLater();
    }
    // The old pointers point into the discarded container. Resetting them also leaves every
    // control null for a slot that builds none, and states() tests exactly that.
    controls_ = {};
    slotsWidget_ = new QWidget(this);
    auto* rows = new QVBoxLayout(slotsWidget_);
    rows->setContentsMargins(0, 0, 0, 0);
    // Slots v0 to v3. layout_.valueSlots and states_ must each hold four entries, since buildSlot
    // indexes them directly.
    for (int i = 0; i < 4; ++i)
        buildSlot(i, rows);
    rows->addStretch(1);
    // Index 0 keeps the slots above the OK/Cancel row, even on a rebuild when that row is already
    // in place. Stretch 1 gives the slots any spare height.
    outer_->insertWidget(0, slotsWidget_, 1);
}

void ObjectValuesDialog::buildSlot(int index, QVBoxLayout* rows) {
    const ValueSlot& slot = layout_.valueSlots[static_cast<std::size_t>(index)];
    const SlotState& state = states_[static_cast<std::size_t>(index)];
    SlotControls& c = controls_[static_cast<std::size_t>(index)];
    QWidget* parent = slotsWidget_;
    // Puts a caption above the control and makes it the caption's buddy, so the caption's mnemonic
    // moves focus to the control.
    auto labelled = [&](std::string_view label, QWidget* control) {
        auto* caption = new QLabel(text(label), parent);
        caption->setBuddy(control);
        rows->addWidget(caption);
        rows->addWidget(control);
    };
    // A checked number field, filled with the slot state's text.
    auto field = [&](const std::string& value) {
        auto* edit = new QLineEdit(text(value), parent);
        edit->setObjectName(slotName(index, "Edit"));
        makeNumberField(edit, NumberTyping::Checked);
        return edit;
    };
    auto addChoice = [&](ChoiceBox* box, const char* role) {
        box->setObjectName(slotName(index, role));
        rows->addWidget(box->label());
        rows->addWidget(box);
        return box;
    };

    switch (slot.kind) {
    // These slots get no controls, so states() hands back their opened state unchanged.
    case SlotKind::Unchanged:
    case SlotKind::Fixed:
        return;
    case SlotKind::Number:
        c.field = field(state.text);
        labelled(slot.label, c.field);
        return;
    case SlotKind::Spell:
    case SlotKind::Choice:
        c.choice = addChoice(
            choiceBox(slot.label, slotChoiceTexts(slot), state.choice, state.text, parent),
            "Choice");
        // Only slot 3's drop-down in a ticket layout is wired to ticketTypeChanged, which rebuilds
        // every slot whenever its index changes.
        if (index == 3 && layout_.rule == ValueRule::Ticket)
            connect(c.choice, &QComboBox::currentIndexChanged, this,
                    &ObjectValuesDialog::ticketTypeChanged);
        return;
    case SlotKind::Bits: {
        QWidget* control = bitsControl(slot, state, index, c.boxes, c.list, parent);
        // A list gets a caption above it. The check boxes already sit in a group box titled with
        // the label.
        if (c.list)
            labelled(slot.label, control);
        else
            rows->addWidget(control);
        return;
    }
    case SlotKind::Check:
        c.check = new QCheckBox(text(slot.label), parent);
        c.check->setObjectName(slotName(index, "Check"));
        // A check slot keeps its value as the first flag of checked. An empty vector reads as
        // unchecked.
        c.check->setChecked(!state.checked.empty() && state.checked[0]);
        rows->addWidget(c.check);
        return;
    case SlotKind::Radio: {
        // The group makes the radios exclusive. Its parent is the slots container, so it is
        // deleted along with that container.
        auto* group = new QButtonGroup(parent);
        for (std::size_t n = 0; n < slot.choices.size(); ++n) {
            auto* radio = new QRadioButton(text(slot.choices[n]), parent);
            radio->setObjectName(slotName(index, "Radio", static_cast<int>(n)));
            // A choice of -1, or one past the buttons, leaves every radio unchecked.
            radio->setChecked(static_cast<int>(n) == state.choice);
            group->addButton(radio);
            rows->addWidget(radio);
            c.radios.push_back(radio);
            // A button whose radioValues entry is empty is free. A button past the end of
            // radioValues is not free and gets nothing under it.
            const bool freeButton = n < slot.radioValues.size() && slot.radioValues[n].empty();
            if (!freeButton)
                continue;
            // The free button's own value sits right under it.
            if (slot.otherChoices.empty()) {
                c.field = field(state.text);
                rows->addWidget(c.field);
            } else {
                c.other = addChoice(choiceBox(slot.otherLabel, texts(slot.otherChoices),
                                              state.otherChoice, {}, parent),
                                    "Other");
            }
        }
        return;
    }
    case SlotKind::WeaponCode:
        // The second drop-down also gets state.text, so a code neither list can show appears as
        // the grey text in both.
        c.choice = addChoice(
            choiceBox(slot.label, texts(slot.choices), state.choice, state.text, parent), "Choice");
        c.other = addChoice(choiceBox(slot.otherLabel, texts(slot.otherChoices), state.otherChoice,
                                      state.text, parent),
                            "Other");
        return;
    case SlotKind::BitsAndRoom: {
        QWidget* control = bitsControl(slot, state, index, c.boxes, c.list, parent);
        if (c.list)
            labelled(slot.label, control);
        else
            rows->addWidget(control);
        // The bits come first, then a labelled number field under otherLabel.
        c.field = field(state.text);
        labelled(slot.otherLabel, c.field);
        return;
    }
    }
}

// Starts from states_ and overwrites only what a control exists for. For bits, checked is replaced
// by one flag per control entry: an opened state with 10 flags and a control with 8 boxes comes
// back with 8.
ValueStates ObjectValuesDialog::states() const {
    ValueStates states = states_;
    for (std::size_t i = 0; i < 4; ++i) {
        const SlotControls& c = controls_[i];
        SlotState& s = states[i];
        if (c.field)
            s.text = modelText(c.field->text());
        if (c.choice)
            s.choice = c.choice->currentIndex();
        if (c.other)
            s.otherChoice = c.other->currentIndex();
        if (c.check)
            s.checked = {c.check->isChecked()};
        if (!c.boxes.empty()) {
            s.checked.assign(c.boxes.size(), false);
            for (std::size_t n = 0; n < c.boxes.size(); ++n)
                s.checked[n] = c.boxes[n]->isChecked();
        }
        if (c.list) {
            s.checked.assign(static_cast<std::size_t>(c.list->count()), false);
            for (int n = 0; n < c.list->count(); ++n)
                s.checked[static_cast<std::size_t>(n)] = c.list->item(n)->isSelected();
        }
        if (!c.radios.empty()) {
            // Starts at -1 so that no checked radio reads as no choice. The exclusive group allows
            // at most one checked.
            s.choice = -1;
            for (std::size_t n = 0; n < c.radios.size(); ++n)
                if (c.radios[n]->isChecked())
                    s.choice = static_cast<int>(n);
        }
    }
    return states;
}

// Runs from the drop-down's own signal, which is why buildSlots defers deleting the old controls.
// The current edits are copied into states_ first, because buildSlots builds from states_ and
// would otherwise drop them. followChoice then adapts layout_ and states_ to the new choice.
void ObjectValuesDialog::ticketTypeChanged() {
    states_ = states();
    followChoice(layout_, states_);
    buildSlots();
}

} // namespace area
