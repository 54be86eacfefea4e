#include "gui/app/PanelHost.h"

#include "gui/base/Panel.h"

#include <QLabel>
#include <QStackedLayout>

namespace area {

PanelHost::PanelHost(Shell& shell, PanelFactories panels, QWidget* parent)
    : QWidget(parent), shell_(shell), panels_(std::move(panels)) {
    setObjectName(QStringLiteral("panelHost"));
    layout_ = new QStackedLayout(this);
    emptyHint_ =
        new QLabel(QStringLiteral("Choose an editor from the Workflow or Tools menu."), this);
    emptyHint_->setObjectName(QStringLiteral("emptyHint"));
    emptyHint_->setAlignment(Qt::AlignCenter);
    emptyHint_->setEnabled(false);
    layout_->addWidget(emptyHint_);
}

PanelHost::~PanelHost() {
    delete panel_;
}

void PanelHost::openPanel(PanelKind kind) {
    auto factory = panels_.find(kind);
    if (factory == panels_.end())
        return;
    Panel* panel = factory->second(shell_);
    panel->setParent(this);
    layout_->addWidget(panel);
    layout_->setCurrentWidget(panel);
    panel_ = panel;
    emit panelOpened(panel);
}

void PanelHost::closePanel() {
    if (!panel_)
        return;
    Panel* old = panel_;
    panel_ = nullptr;
    layout_->removeWidget(old);
    old->hide();
    // Out of the window at once (so nothing finds its controls any more), deleted once
    // control is back in the event loop: the switch may come from one of its own slots.
    old->setParent(nullptr);
    old->deleteLater();
    layout_->setCurrentWidget(emptyHint_);
}

void PanelHost::reopenPanel() {
    if (!panel_ || panel_->kind() == PanelKind::Explorer)
        return;
    const PanelKind kind = panel_->kind();
    closePanel(); // without storing: its form still shows the model as it was
    openPanel(kind);
}

void PanelHost::storePendingEdits() {
    if (panel_)
        panel_->storePendingEdits();
}

} // namespace area
