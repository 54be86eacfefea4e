#pragma once

#include "core/model/AreaModel.h"

#include <QDialog>

class QLineEdit;

namespace area {

class Interaction;

// "Copy selected mob to:": copies the current mobile to a new vnum. Accepted only when the
// copy was made; copiedIndex() then says where it stands in the model.
class CopyMobDialog : public QDialog {
    Q_OBJECT
  public:
    CopyMobDialog(AreaModel& model, int mobileIndex, Interaction& interaction,
                  QWidget* parent = nullptr);

    int copiedIndex() const { return copiedIndex_; }

  private:
    void accept() override;

    AreaModel& model_;
    Interaction& interaction_;
    int mobileIndex_;
    int copiedIndex_ = -1;
    QLineEdit* vnum_;
};

} // namespace area
