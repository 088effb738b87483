#include "ui/controls/Icons.h"

#include "resources/StringIds.h"
#include "ui/controls/PictureIconEngine.h"

#include <QCoreApplication>
#include <QHash>

#include <array>
#include <utility>

// The pictures live in a static library: registering them from here makes sure they are
// linked into every program that asks for one. Outside any namespace, as the resource's
// registration function is global.
static void RegisterPictures() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    (void)registered;
}

namespace {

// One shared icon per picture, so that a tree with many entries parses each picture once.
// The cache is emptied when the application object goes, before Qt unloads the icon
// engine that the icons use.
QHash<QByteArray, QIcon>* pictureCache = nullptr;

void DropPictureCache() {
    delete pictureCache;
    pictureCache = nullptr;
}

QIcon Picture(const char* name) {
    if (!pictureCache) {
        RegisterPictures();
        pictureCache = new QHash<QByteArray, QIcon>;
        qAddPostRoutine(DropPictureCache);
    }
    const QByteArray key(name);
    auto found = pictureCache->constFind(key);
    if (found == pictureCache->constEnd())
        found = pictureCache->insert(
            key, QIcon(new CPictureIconEngine(
                     QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)))));
    return *found;
}

constexpr std::array<const char*, parameterIconCount> parameterNames = {
    "param_layer",
    "param_point",
    "param_pressure",
    "param_temperature",
    "param_relative_humidity",
    "param_humidity_ratio",
    "param_enthalpy",
    "param_specific_volume",
    "param_density",
    "param_dew_point",
    "param_wet_bulb",
    "param_vapour_pressure",
    "param_saturation_humidity_ratio",
    "param_fog",
    "param_dry_air_flux",
    "param_moist_air_flux",
    "param_volume_flux",
    "param_state",
    "param_zone",
};

constexpr std::array<std::pair<int, const char*>, 31> toolbarNames = {{
    {ID_FILE_NEW, "tool_new"},
    {ID_FILE_OPEN, "tool_open"},
    {ID_FILE_SAVE, "tool_save"},
    {ID_FILE_PRINT, "tool_print"},
    {ID_EDIT_COPY, "tool_copy"},
    {ID_EDIT_UNDO, "tool_undo"},
    {ID_EDIT_REDO, "tool_redo"},
    {ID_SELECT_OBJECT, "tool_select"},
    {ID_ZOOM_IN, "tool_zoom_in"},
    {ID_ZOOM_OUT, "tool_zoom_out"},
    {ID_FIT_PAGE, "tool_fit_page"},
    {ID_NEW_LAYER, "tool_new_layer"},
    {ID_LAYERS, "tool_layers"},
    {ID_SHOW_NEW_POINT, "tool_show_new_point"},
    {ID_NEW_POINT, "tool_new_point"},
    {ID_EDIT_POINT, "tool_edit_point"},
    {ID_HEATING, "tool_heating"},
    {ID_COOLING, "tool_cooling"},
    {ID_SPRAYING, "tool_spraying"},
    {ID_STEAM_INJECTION, "tool_steam_injection"},
    {ID_MIXING, "tool_mixing"},
    {ID_POLYTROPIC, "tool_polytropic"},
    {ID_ROOM_PROCESS, "tool_room_process"},
    {ID_FAN, "tool_fan"},
    {ID_HEAT_RECOVERY, "tool_heat_recovery"},
    {ID_DELETE, "tool_delete"},
    {ID_CHART_STYLE, "tool_chart_style"},
    {ID_TOGGLE_UNITS, "tool_toggle_units"},
    {ID_INFORMATION, "tool_information"},
    {ID_APP_ABOUT, "tool_about"},
    {ID_CONTEXT_HELP, "tool_help"},
}};

} // namespace

QIcon ParameterIcon(int index) {
    if (index < 0 || index >= parameterIconCount)
        return QIcon();
    return Picture(parameterNames[static_cast<std::size_t>(index)]);
}

QIcon ProcessImage(int index) {
    if (index < 0 || index >= processImageCount)
        return QIcon();
    const QByteArray name =
        QByteArray("process_") + QByteArray::number(index).rightJustified(2, '0');
    return Picture(name.constData());
}

QIcon StateIcon(int airState) {
    switch (airState) {
    case 1:
        return Picture("state_water_fog");
    case 2:
        return Picture("state_ice_fog");
    default:
        return QIcon();
    }
}

QIcon ToolbarIcon(int commandId) {
    for (const auto& [command, name] : toolbarNames)
        if (command == commandId)
            return Picture(name);
    return QIcon();
}

QIcon ApplicationIcon() {
    return Picture("psychar");
}
