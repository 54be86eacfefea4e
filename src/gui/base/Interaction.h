#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace area {

// File filter of the open and save dialogs for area files. Deliberate: "All Files (*)", as
// "*.*" would hide files without a dot on this platform.
inline const QString kAreaFileFilter = QStringLiteral("Area Files (*.are);;All Files (*)");

// Every message box, question, file dialog and browser launch goes through this one seam, so
// tests can replace it with a recorder that answers from a script and never blocks.
class Interaction {
  public:
    enum class Answer { Yes, No, Cancel };
    enum class Buttons { YesNo, YesNoCancel };

    virtual ~Interaction() = default;

    // A plain message box with an OK button.
    virtual void message(const QString& text, const QString& caption) = 0;
    // A warning with an OK button whose `details` are shown on request; a seam without a way
    // to show details shows the text alone.
    virtual void warning(const QString& text, const QString& caption, const QString& details) {
        (void)details;
        message(text, caption);
    }
    // A question; closing the box answers Cancel (or No when there is no Cancel button).
    virtual Answer question(const QString& text, const QString& caption,
                            Buttons buttons = Buttons::YesNoCancel) = 0;
    // A choice among named buttons, the first the default, with Cancel beside them: the index
    // of the button taken, or -1 for Cancel (and for closing the box).
    virtual int choose(const QString& text, const QString& caption, const QStringList& choices) = 0;
    // The path of an existing file, or an empty text when the builder cancelled.
    virtual QString openFileName(const QString& caption,
                                 const QString& filter = kAreaFileFilter) = 0;
    // The path of an existing folder, or an empty text when the builder cancelled. The dialog
    // starts in `startPath` when given. A seam without a folder dialog asks for a file instead.
    virtual QString folderName(const QString& caption, const QString& startPath = {}) {
        (void)startPath;
        return openFileName(caption, {});
    }
    // The path to write to (the dialog asks before overwriting), or empty when cancelled.
    // The dialog starts on `startPath` (the current file) when given. `defaultSuffix` is
    // appended when the builder typed a name without one.
    virtual QString saveFileName(const QString& caption, const QString& startPath = {},
                                 const QString& filter = kAreaFileFilter,
                                 const QString& defaultSuffix = QStringLiteral("are")) = 0;
    // Opens a web address in the desktop's browser; false when that failed.
    virtual bool openUrl(const QUrl& url) = 0;
};

} // namespace area
