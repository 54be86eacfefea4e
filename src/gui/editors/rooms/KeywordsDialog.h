#pragma once

#include <QDialog>

class QLineEdit;

namespace area {

// "Edit mob keywords": renames the keyword list of one extra description.
class KeywordsDialog : public QDialog {
    Q_OBJECT
  public:
    explicit KeywordsDialog(const QString& keywords, QWidget* parent = nullptr);
    QString keywords() const;

  private:
    QLineEdit* field_ = nullptr;
};

} // namespace area
