#pragma once

#include <string_view>

enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageIcon { None, Information, Question, Warning };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// What the rules of the user interface ask of the editor's widgets: a message box and the
// status bar's message pane. The core asks for neither.
class CUiServices {
public:
    // Shows a message box with the text (UTF-8) and returns the button pressed.
    virtual MessageAnswer ShowMessage(std::string_view text, MessageButtons buttons,
                                      MessageIcon icon) = 0;
    // The text of the message pane of the main frame's status bar; empty clears it.
    virtual void SetStatusMessage(std::string_view text) = 0;

protected:
    ~CUiServices() = default;
};

// The services of the running program; none until the application (or a test) sets them.
// The pointer is not owned.
CUiServices* GetUiServices();
void SetUiServices(CUiServices* services);
