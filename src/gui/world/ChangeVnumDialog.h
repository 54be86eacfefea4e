#pragma once

#include "core/world/ChangeVnum.h"
#include "gui/world/OpenAreas.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace area {

class Interaction;

// "Change vnum": a new vnum for one room, mobile or object of the area on show. As the builder
// types, the dialog says how many references follow it and from how many areas; OK moves the
// record and every reference to it in every open area, as one step. A vnum taken (in the area
// or in the world) or no vnum at all is told and the dialog stays open.
class ChangeVnumDialog : public QDialog {
    Q_OBJECT
  public:
    ChangeVnumDialog(const OpenAreas& areas, VnumKind kind, int index, Interaction& interaction,
                     QWidget* parent = nullptr);

    // The record's position after the change, -1 before.
    int newIndex() const { return newIndex_; }

    void accept() override;

  private:
    void updatePreview();

    const OpenAreas& areas_;
    VnumKind kind_;
    int index_;
    Interaction& interaction_;
    QLineEdit* vnum_;
    QLabel* preview_;
    int newIndex_ = -1;
};

} // namespace area
