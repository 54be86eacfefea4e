#pragma once

#include <QWidget>
#include <string>
#include <string_view>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace area {

// A multi-line area text in the fixed font with its caption and the buttons that reflow it to
// 71 columns with two or one blank(s) after a sentence; optionally "Wrap on" and "Wrap off",
// which change only how the text is shown, never the text.
class DescriptionEditor : public QWidget {
    Q_OBJECT
  public:
    // How the format buttons read: "Format (2sp)" in the room editor, "Format 2sp" in the
    // mobile and object editors and their dialogs.
    enum class FormatCaptions { Parenthesised, Plain };
    struct Options {
        FormatCaptions captions = FormatCaptions::Parenthesised;
        bool wrapButtons = false;
        bool wrap = true; // wrap long lines at the edge of the field
    };

    DescriptionEditor(const QString& caption, Options options, QWidget* parent = nullptr);

    QPlainTextEdit* textField() const { return text_; }
    QLabel* captionLabel() const { return caption_; }
    QPushButton* format2Button() const { return format2_; }
    QPushButton* format1Button() const { return format1_; }
    // nullptr unless the editor was made with wrap buttons.
    QPushButton* wrapOnButton() const { return wrapOn_; }
    QPushButton* wrapOffButton() const { return wrapOff_; }

    // The text as the model holds it (Windows-1252, CR LF), and back.
    void showText(std::string_view modelBytes);
    std::string modelText() const;
    void clear();

    // Reflows the text with `spacing` blanks after a sentence end (what the buttons do).
    void format(int spacing);
    void setWrap(bool on);

  private:
    QLabel* caption_;
    QPlainTextEdit* text_;
    QPushButton* format2_;
    QPushButton* format1_;
    QPushButton* wrapOn_ = nullptr;
    QPushButton* wrapOff_ = nullptr;
};

} // namespace area
