#include "gui/powertoys/TextToolDialog.h"

#include "core/Session.h"
#include "core/powertoys/RecordedPowerToys.h"
#include "gui/base/Document.h"
#include "gui/base/Interaction.h"
#include "gui/powertoys/TextChangePreview.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace area {

TextToolDialog::TextToolDialog(Document& document, Interaction& interaction, const QString& title,
                               const QString& stepName, QWidget* parent)
    : QDialog(parent), document_(document), interaction_(interaction), stepName_(stepName) {
    setWindowTitle(title);
    options_ = new QVBoxLayout;
    preview_ = new TextChangePreview(area(), this);
    auto* buttons = new QDialogButtonBox(this);
    apply_ = buttons->addButton(tr("&Apply"), QDialogButtonBox::ApplyRole);
    apply_->setObjectName("applyButton");
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName("cancelButton");
    // Return in an option field must not apply a change to the whole area: only a click does.
    // (An accept-role button would be made the default one when the dialog shows.)
    apply_->setAutoDefault(false);
    cancel->setAutoDefault(false);
    connect(apply_, &QPushButton::clicked, this, &TextToolDialog::apply);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(preview_, &TextChangePreview::chosenCountChanged, this,
            [this](int count) { apply_->setEnabled(count > 0); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(options_);
    layout->addWidget(preview_, 1);
    layout->addWidget(buttons);
    apply_->setEnabled(false);
    resize(960, 620); // room for a 71-column description on either side
}

const AreaModel& TextToolDialog::area() const {
    return document_.session().model;
}

QCheckBox* TextToolDialog::optionBox(const QString& text, const char* name, bool checked) {
    auto* box = new QCheckBox(text, this);
    box->setObjectName(name);
    box->setChecked(checked);
    connect(box, &QCheckBox::toggled, this, &TextToolDialog::refresh);
    return box;
}

QRadioButton* TextToolDialog::optionRadio(const QString& text, const char* name, bool checked) {
    auto* radio = new QRadioButton(text, this);
    radio->setObjectName(name);
    radio->setChecked(checked);
    connect(radio, &QRadioButton::toggled, this, [this](bool on) {
        if (on) // the button turned off plans nothing: its partner's turn does
            refresh();
    });
    return radio;
}

void TextToolDialog::refresh() {
    preview_->setPlan(makePlan(area()));
}

void TextToolDialog::apply() {
    const std::vector<TextChange> chosen = preview_->chosenChanges();
    const TextApplyOutcome outcome = document_.edit(stepName_, [&](EditRecorder& recorder) {
        return recorded::applyTextChanges(recorder, chosen);
    });
    if (outcome.stale > 0) {
        // Only when the area changed under the open dialog: say so rather than pretend.
        interaction_.message(tr("%1 of the texts had changed since the preview and were left "
                                "as they are.")
                                 .arg(outcome.stale),
                             windowTitle());
    }
    accept();
}

} // namespace area
