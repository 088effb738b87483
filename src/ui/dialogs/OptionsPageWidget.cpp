#include "ui/dialogs/OptionsPageWidget.h"
