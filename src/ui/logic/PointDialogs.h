#pragma once

class AirPointDlgModel;
class AirPointEditDlgModel;

// How the chart view runs the air point dialogs: each is shown modally on its model,
// which the user's input changes, and is closed by one of its buttons.
class IPointDialogs {
public:
    enum class NewPointAnswer { Ok, Cancel, ShowOnChart };

    virtual ~IPointDialogs() = default;
    // New Air Point; "Show >" answers ShowOnChart (the dialog's result 255).
    virtual NewPointAnswer RunNewPointDialog(AirPointDlgModel& model) = 0;
    // Edit Air Point; true for OK.
    virtual bool RunEditPointDialog(AirPointEditDlgModel& model) = 0;
};
