#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <string>
#include <vector>

namespace area {

// A drop-down of an area's vnums with its caption. Pick-only by default; with typing allowed
// (the unsafe mode of the reset dialogs) it is editable, so a vnum the area lacks can be
// typed. A stored vnum that is not listed is shown as an extra entry marked "(missing)"
// rather than as no choice, so that storing the form never loses it; one that the list
// holds in another spelling ("03001" for "3001") is shown as stored, as an extra entry.
class VnumChoiceBox : public QComboBox {
    Q_OBJECT
  public:
    VnumChoiceBox(const QString& caption, const std::vector<std::string>& vnums, bool typingAllowed,
                  QWidget* parent = nullptr);
    ~VnumChoiceBox() override;

    QLabel* label() const { return label_; }
    bool typingAllowed() const { return isEditable(); }

    // The chosen or typed vnum, without marks and surrounding blanks; empty when none.
    QString vnum() const;
    // Chooses the entry of `vnum`; an empty text chooses nothing.
    void showVnum(const QString& vnum);
    void clearChoice();

  signals:
    // The chosen or typed vnum changed (by the user or by showVnum/clearChoice).
    void vnumChanged(const QString& vnum);

  private:
    void dropMissingEntry();
    int listedCount_ = 0;
    QPointer<QLabel> label_;
};

} // namespace area
