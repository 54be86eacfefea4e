#pragma once

#include <QMainWindow>
#include <string>
#include <string_view>

class QPlainTextEdit;

namespace area {

// The whole area as file text, in a window of its own. Created hidden at start-up; closing
// it only hides it, so the text stays until the next import. Its text is independent of the
// model: the main window answers the two menu commands.
class TextEditorWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit TextEditorWindow(QWidget* parent = nullptr);

    // The text as area file bytes with CR LF line ends, and back.
    std::string areaText() const;
    void setAreaText(std::string_view bytes);

    QPlainTextEdit* editor() const { return editor_; }

  signals:
    void importRequested(); // "Import from Area Builder": fill me from the model
    void exportRequested(); // "Export to Area Builder": replace the model by my text

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QPlainTextEdit* editor_;
};

} // namespace area
