/*
 * Combines a caption, a fixed-font plain-text field and a row of buttons in one widget. Text goes
 * from the model into the field through fieldText and back through modelText. A format button
 * takes the current model bytes, reflows them with formatDescription and shows the result. The
 * wrap buttons are created only when the options ask for them, so their pointers can stay null.
 */
#include "gui/widgets/DescriptionEditor.h"

#include "core/tools/DescriptionFormatter.h"
#include "gui/base/FieldText.h"
#include "gui/widgets/Fonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace area {

DescriptionEditor::DescriptionEditor(const QString& caption, Options options, QWidget* parent)
    : QWidget(parent), caption_(new QLabel(caption, this)), text_(new QPlainTextEdit(this)) {
    const bool plain = options.captions == FormatCaptions::Plain;
    format2_ = new QPushButton(plain ? tr("Format 2sp") : tr("Format (2sp)"), this);
    format1_ = new QPushButton(plain ? tr("Format 1sp") : tr("Format (1sp)"), this);
    caption_->setBuddy(text_);
    setFixedFont(text_);
    // Tab leaves the field instead of typing a tab character into the area text.
    text_->setTabChangesFocus(true);
    text_->setMinimumHeight(100);
    // This runs before any wrap button exists; the buttons later call the same setter.
    setWrap(options.wrap);

    auto* header = new QHBoxLayout;
    header->addWidget(caption_);
    header->addStretch(1);
    header->addWidget(format2_);
    header->addWidget(format1_);
    // Without this option wrapOn_ and wrapOff_ keep their null initialisers.
    if (options.wrapButtons) {
        wrapOn_ = new QPushButton(tr("Wrap on"), this);
        wrapOff_ = new QPushButton(tr("Wrap off"), this);
        header->addWidget(wrapOn_);
        header->addWidget(wrapOff_);
        connect(wrapOn_, &QPushButton::clicked, this, [this] { setWrap(true); });
        connect(wrapOff_, &QPushButton::clicked, this, [this] { setWrap(false); });
    }
    auto* layout = new QVBoxLayout(this);
    // Zero margins let the editor sit flush inside the caller's form layout.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(header);
    // Stretch 1 gives the text field all the extra height, and the header row keeps its natural
    // height.
    layout->addWidget(text_, 1);

    connect(format2_, &QPushButton::clicked, this, [this] { format(2); });
    connect(format1_, &QPushButton::clicked, this, [this] { format(1); });
}

void DescriptionEditor::showText(std::string_view modelBytes) {
    text_->setPlainText(fieldText(modelBytes));
}

std::string DescriptionEditor::modelText() const {
    return area::modelText(text_->toPlainText());
}

void DescriptionEditor::clear() {
    text_->clear();
}

// Round trip: the field's text becomes model bytes, these are reflowed with `spacing` blanks after
// each sentence, and the result is converted back and replaces the whole field.
void DescriptionEditor::format(int spacing) {
    text_->setPlainText(fieldText(formatDescription(modelText(), spacing)));
}

void DescriptionEditor::setWrap(bool on) {
    // NoWrap leaves long lines to horizontal scrolling; the stored text is the same in both modes.
    text_->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

} // namespace area
