#pragma once

#include <array>

// The control ids of the dialogs and the point panel. A control answers help requests with
// its id, and the help-id table (ContextHelp.cpp) maps each id to the popup topic
// 0x80000 + id of the help file, so the numbers are fixed. 1059, 1104, 1138 to 1141 and
// 1147 have no popup, and neither have the fan's and the heat recovery's controls. A label
// carries the id of the control it names.

// The OK and Cancel buttons of a dialog. The help-id table has no pair for them, so they
// answer with the text of an item without a topic.
namespace StandardButtonIds {
constexpr int ok = 1;
constexpr int cancel = 2;
} // namespace StandardButtonIds

// The point panel beside the chart.
namespace PointFormViewIds {
constexpr int pressureEdit = 1056;
constexpr int pressureSpin = 1057;
constexpr int stateEdit = 1019;
constexpr int stateIcon = 1058;
// The value edits of the properties of a state, in StateProperty order: dry-bulb
// temperature, relative humidity, humidity ratio, enthalpy, specific volume, density,
// dew point, wet-bulb temperature, vapour pressure, saturation humidity ratio, fog.
constexpr std::array<int, 11> propertyEdits = {1001, 1005, 1008, 1011, 1018, 1055,
                                               1013, 1014, 1015, 1016, 1017};
// The icon before each row: the pressure's, then the properties' in the same order.
constexpr int pressureIcon = 1120;
constexpr std::array<int, 11> propertyIcons = {1121, 1122, 1123, 1124, 1125, 1126,
                                               1127, 1128, 1129, 1130, 1131};
} // namespace PointFormViewIds

// The Chart page of the options.
namespace ChartDlgIds {
constexpr int backgroundColorBox = 1000;
constexpr int diagramColorBox = 1002;
constexpr int landscapeButton = 1006;
constexpr int portraitButton = 1009;
constexpr int orientationPicture = 1012;
// Left, right, top and bottom margin.
constexpr std::array<int, 4> marginEdits = {1020, 1022, 1024, 1026};
constexpr std::array<int, 4> marginSpins = {1021, 1023, 1025, 1027};
constexpr int stampPicture = 1087;
constexpr int stampSlider = 1088;
} // namespace ChartDlgIds

// The Grid page of the options.
namespace GridDlgIds {
constexpr int humidityRatioGridBox = 1036;
constexpr int enthalpyGridBox = 1037;
constexpr int humidityRatioGridColorBox = 1003;
constexpr int enthalpyGridColorBox = 1038;
} // namespace GridDlgIds

// The Isolines page of the options: a row of controls for each family of lines.
namespace IsolinesDlgIds {
struct Row {
    int drawBox;
    int stepEdit;
    int stepSpin;
    int colorBox;
};
constexpr Row isotherms = {1039, 1041, 1042, 1004};
constexpr Row isohumes = {1040, 1044, 1046, 1007};
constexpr Row isochores = {1048, 1050, 1052, 1010};
constexpr int densityBox = 1054;
} // namespace IsolinesDlgIds

// The two axis pages of the options: the edits of the minimum, maximum, main unit, sub
// unit, angle and crossing, and the colour box.
namespace MoistureAxisDlgIds {
constexpr std::array<int, 6> fieldEdits = {1029, 1030, 1031, 1032, 1033, 1034};
constexpr int colorBox = 1028;
} // namespace MoistureAxisDlgIds

namespace EnthalpyAxisDlgIds {
constexpr std::array<int, 6> fieldEdits = {1043, 1045, 1047, 1049, 1051, 1053};
constexpr int colorBox = 1035;
} // namespace EnthalpyAxisDlgIds

// The Cursor page of the options.
namespace CursorDlgIds {
constexpr int colorBox = 1060;
// The boxes of the cursor's isolines in flag-bit order: humidity ratio, enthalpy, dry-bulb,
// dew-point and wet-bulb isotherms, isohume, isochore, humidity ratio to saturation.
constexpr std::array<int, 8> isolineBoxes = {1061, 1062, 1063, 1064, 1065, 1137, 1066, 1067};
} // namespace CursorDlgIds

// The dialog of a new or an edited layer.
namespace LayerEditDlgIds {
constexpr int nameEdit = 1068;
constexpr int visibleBox = 1069;
constexpr int colorBox = 1070;
constexpr int activateBox = 1071;
} // namespace LayerEditDlgIds

// The Layers dialog.
namespace LayersDlgIds {
constexpr int list = 1072;
constexpr int newButton = 1073;
constexpr int editButton = 1074;
constexpr int activateButton = 1075;
constexpr int activeLabel = 1076;
constexpr int deleteButton = 1077;
constexpr int showOnlyActiveBox = 1148;
} // namespace LayersDlgIds

// The Layer Information dialog: the rows of the name, the counts and the two totals.
namespace InfoDlgIds {
constexpr int name = 1132;
constexpr int pointCount = 1133;
constexpr int processCount = 1134;
constexpr int heatTotal = 1135;
constexpr int coolTotal = 1136;
} // namespace InfoDlgIds

// The dialog of a new air point.
namespace AirPointDlgIds {
constexpr int nameEdit = 1078;
constexpr int relativeHumidityButton = 1079;
constexpr int humidityRatioButton = 1080;
constexpr int temperatureEdit = 1081;
constexpr int relativeHumidityEdit = 1082;
constexpr int humidityRatioEdit = 1083;
constexpr int activeLayer = 1084;
constexpr int showButton = 1085;
constexpr int isolinesBox = 1086;
// Volume, moist air mass and dry air mass.
constexpr std::array<int, 3> fluxButtons = {1105, 1106, 1107};
constexpr std::array<int, 3> fluxEdits = {1108, 1109, 1110};
} // namespace AirPointDlgIds

// The dialog that edits an air point.
namespace AirPointEditDlgIds {
constexpr int nameEdit = 1113;
constexpr int colorBox = 1149;
constexpr int relativeHumidityButton = 1142;
constexpr int humidityRatioButton = 1143;
constexpr int temperatureEdit = 1144;
constexpr int relativeHumidityEdit = 1145;
constexpr int humidityRatioEdit = 1146;
// Volume, moist air mass and dry air mass.
constexpr std::array<int, 3> fluxButtons = {1114, 1115, 1116};
constexpr std::array<int, 3> fluxEdits = {1117, 1118, 1119};
} // namespace AirPointEditDlgIds

// The options dialog. Its Default button carries a command id, whose topic is 0x10000 + id.
namespace OptionsTabDlgIds {
constexpr int defaultButton = 32826;
} // namespace OptionsTabDlgIds

// The process dialogs.
namespace HeatingDlgIds {
constexpr int nameEdit = 1089;
} // namespace HeatingDlgIds

namespace PolytropicDlgIds {
constexpr int nameEdit = 1147;
} // namespace PolytropicDlgIds

namespace CoolingDlgIds {
constexpr int nameEdit = 1095;
constexpr int bypassSlider = 1090;
constexpr int bypassLabel = 1091;
} // namespace CoolingDlgIds

namespace SprayingDlgIds {
constexpr int nameEdit = 1092;
constexpr int efficiencyLabel = 1093;
constexpr int efficiencySlider = 1094;
constexpr int adiabaticBox = 1096;
} // namespace SprayingDlgIds

namespace MoisteningDlgIds {
constexpr int nameEdit = 1097;
constexpr int steamEnthalpyEdit = 1163;
constexpr int steamTemperatureEdit = 1164;
constexpr int steamPressureEdit = 1165;
} // namespace MoisteningDlgIds

namespace MixingDlgIds {
constexpr int nameEdit = 1098;
constexpr int factorLabel = 1099;
constexpr int removeFogBox = 1100;
constexpr int factorSlider = 1101;
constexpr int fogFreeNameEdit = 1102;
constexpr int fogFreeNameLabel = 1103;
constexpr int calculateButton = 1111;
constexpr int setFactorButton = 1112;
} // namespace MixingDlgIds

namespace RoomProcessDlgIds {
constexpr int nameEdit = 1150;
constexpr int heatGainsEdit = 1151;
constexpr int moistureGainsEdit = 1152;
constexpr int totalHeatGainsEdit = 1153;
constexpr int roomTemperatureEdit = 1154;
constexpr int roomHumidityEdit = 1155;
constexpr int inletTemperatureEdit = 1156;
constexpr int inletHumidityEdit = 1157;
constexpr int volumeFluxEdit = 1158;
constexpr int wetAirFluxEdit = 1159;
constexpr int dryAirFluxEdit = 1160;
constexpr int directionEdit = 1161;
constexpr int inletHumidityRatioEdit = 1162;
} // namespace RoomProcessDlgIds

// The ids of the fan and heat recovery dialogs are their own: the help-id table has no pair
// for them, so these controls answer help with their What's This texts.
namespace FanDlgIds {
constexpr int nameEdit = 1180;
constexpr int powerEdit = 1181;
constexpr int heatShareEdit = 1182;
} // namespace FanDlgIds

namespace HeatRecoveryDlgIds {
constexpr int supplyNameEdit = 1183;
constexpr int exhaustNameEdit = 1184;
constexpr int sensibleButton = 1185;
constexpr int enthalpyButton = 1186;
constexpr int temperatureSlider = 1187;
constexpr int temperatureEdit = 1188;
constexpr int humiditySlider = 1189;
constexpr int humidityEdit = 1190;
} // namespace HeatRecoveryDlgIds
