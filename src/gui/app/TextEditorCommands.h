#pragma once

namespace area {

class Shell;
class TextEditorWindow;

// Answers the text editor's two commands for the area of `shell`: "Import from Area Builder"
// fills the editor with the area as file text; "Export to Area Builder" reads the editor's
// text and makes it the area, as one undoable step.
void connectTextEditor(TextEditorWindow& editor, Shell& shell);

} // namespace area
