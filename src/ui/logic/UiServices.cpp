#include "ui/logic/UiServices.h"

namespace {

CUiServices* uiServices = nullptr;

} // namespace

CUiServices* GetUiServices() {
    return uiServices;
}

void SetUiServices(CUiServices* services) {
    uiServices = services;
}
