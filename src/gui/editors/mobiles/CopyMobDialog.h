#pragma once

#include "core/editing/MobileEditing.h"

#include <QDialog>
#include <functional>
#include <string_view>

class QLineEdit;

namespace area {

class Interaction;

// "Copy selected mob to:": OK hands the typed vnum to `copy`, which makes the copy (as one
// undoable edit) and says how it went. Accepted only when the copy was made.
class CopyMobDialog : public QDialog {
    Q_OBJECT
  public:
    using Copy = std::function<MobileCopyOutcome(std::string_view vnum)>;

    CopyMobDialog(Copy copy, Interaction& interaction, QWidget* parent = nullptr);

  private:
    void accept() override;

    Copy copy_;
    Interaction& interaction_;
    QLineEdit* vnum_;
};

} // namespace area
