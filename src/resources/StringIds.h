#pragma once

// Ids of the string table entries (StringTable.h). The command prompts share their ids
// with the commands themselves: each text is "status-bar prompt\ntooltip".

// Application name and document template.
constexpr int IDS_MAIN_FRAME_TITLE = 103;  // main frame title, the application name
constexpr int IDS_DOCUMENT_TEMPLATE = 104; // document template strings, seven parts split at \n
constexpr int IDS_APP_TITLE = 57344;       // application title and profile key

// Messages and status texts.
constexpr int IDS_MAX_NOT_ABOVE_MIN = 20001;
constexpr int IDS_ZERO_CHARACTERS = 20002;
constexpr int IDS_LAYER_EXISTS = 20003;
constexpr int IDS_DELETE_LAYER_QUERY = 20004;
constexpr int IDS_OBJECT_NAME_EXISTS = 20005;
constexpr int IDS_STATUS_TEMPERATURE_DIFFERENCE = 20006;
constexpr int IDS_STATUS_COOLER_SURFACE = 20007;
constexpr int IDS_STATUS_SPRAY_WATER = 20008;
constexpr int IDS_STATUS_STEAM_DIRECTION = 20009;
constexpr int IDS_ERASE_POINT_QUERY = 20010;
constexpr int IDS_POINT_ALREADY_START = 20011;
constexpr int IDS_STATUS_POINT = 20012;
constexpr int IDS_STATUS_POINT_STATE = 20013;
constexpr int IDS_STATUS_PROCESS = 20014;
constexpr int IDS_STATUS_PROCESS_FLUX = 20015;
constexpr int IDS_FIRST_POINT_NOT_FOUND = 20016;
constexpr int IDS_PAGE = 20017;
constexpr int IDS_CLIPBOARD_OPEN_FAILED = 20018;
constexpr int IDS_CLIPBOARD_EMPTY_FAILED = 20019;
constexpr int IDS_CLIPBOARD_PICTURE_FAILED = 20020;
constexpr int IDS_CLIPBOARD_REPORT_FAILED = 20021;
constexpr int IDS_DELETE_ALL_QUERY = 20022;

// Air state texts.
constexpr int IDS_NOT_SATURATED = 20023;
constexpr int IDS_FOG_WATER = 20024;
constexpr int IDS_FOG_RIME = 20025;

// Chart logo, status bar and options sheet.
constexpr int IDS_PSYCHROMETRIC_CHART = 20026;
constexpr int IDS_ATMOSPHERIC_PRESSURE = 20027;
constexpr int IDS_ACTIVE_LAYER = 20028;
constexpr int IDS_OPTIONS_CAPTION = 20029;

// Process type names.
constexpr int IDS_PROCESS_FOG_REMOVING = 20030;
constexpr int IDS_PROCESS_HEATING = 20031;
constexpr int IDS_PROCESS_COOLING = 20032;
constexpr int IDS_PROCESS_SPRAYING_ADIABATIC = 20033;
constexpr int IDS_PROCESS_SPRAYING = 20034;
constexpr int IDS_PROCESS_STEAM_INJECTION = 20035;
constexpr int IDS_PROCESS_MIXING = 20036;
constexpr int IDS_PROCESS_POLYTROPIC = 20047;

// List column titles.
constexpr int IDS_COLUMN_NAME = 20037;
constexpr int IDS_COLUMN_LAYER = 20038;
constexpr int IDS_COLUMN_TYPE = 20039;
constexpr int IDS_COLUMN_POWER_DEMAND = 20040;
constexpr int IDS_COLUMN_INITIAL_VOLUME_FLUX = 20041;
constexpr int IDS_COLUMN_FINAL_VOLUME_FLUX = 20042;
constexpr int IDS_COLUMN_TEMPERATURE_DIFFERENCE = 20043;
constexpr int IDS_COLUMN_MOIST_FLUX = 20044;
constexpr int IDS_COLUMN_NOTES = 20045;
// The process list's columns after the notes.
constexpr int IDS_COLUMN_SENSIBLE_POWER = 20400;
constexpr int IDS_COLUMN_LATENT_POWER = 20401;
constexpr int IDS_COLUMN_SENSIBLE_HEAT_RATIO = 20402;

// The report's header line of a chart whose states take saturation over ice.
constexpr int IDS_REPORT_SATURATION_OVER_ICE = 20500;

// Room processes: the list's type, the report's lines of the rooms' loads, the note of a
// room whose supply no longer meets its loads.
constexpr int IDS_PROCESS_ROOM = 20510;
constexpr int IDS_REPORT_ROOM_SENSIBLE_LOAD = 20511;
constexpr int IDS_REPORT_ROOM_LATENT_LOAD = 20512;
constexpr int IDS_ROOM_LOADS_NOT_MET = 20513;

// Fans and heat recovery: the process name, the report's power label.
constexpr int IDS_PROCESS_FAN = 20600;
constexpr int IDS_REPORT_FAN_POWER = 20601;
constexpr int IDS_PROCESS_HEAT_RECOVERY = 20602;         // the supply side
constexpr int IDS_PROCESS_HEAT_RECOVERY_EXHAUST = 20603; // the exhaust side
constexpr int IDS_REPORT_RECOVERED_HEAT = 20604;
constexpr int IDS_HEAT_RECOVERY_CONDENSATE = 20605; // before the condensate flux
constexpr int IDS_HEAT_RECOVERY_FROST_RISK = 20606;
// The heat recovery dialog's refusal of one name for both outlets.
constexpr int IDS_SAME_RECOVERY_NAMES = 20607;
// A fan or a heat recovery drawn from a point without a dry-air flux.
constexpr int IDS_PROCESS_NEEDS_FLUX = 20608;
// The note of a heat recovery whose extract air is too little for its efficiencies, and the
// refusal of such a heat recovery when it is made or edited.
constexpr int IDS_HEAT_RECOVERY_LIMITED = 20609;
constexpr int IDS_EXTRACT_TOO_LITTLE = 20610;
// A fan whose power would warm its point's air beyond any temperature a point may hold.
constexpr int IDS_FAN_TOO_HOT = 20611;
// The note of a fan whose end is held at the hottest a point may hold.
constexpr int IDS_FAN_LIMITED = 20612;

// Zones: the names of the preset zones.
constexpr int IDS_ZONE_EN16798_HEATING = 20700;
constexpr int IDS_ZONE_EN16798_COOLING = 20701;
constexpr int IDS_ZONE_TC99_RECOMMENDED = 20702;
constexpr int IDS_ZONE_TC99_A1 = 20703;
// The report's line of a zone: "Zone <name>: <points inside>", or the text of none inside.
constexpr int IDS_REPORT_ZONE = 20704;
constexpr int IDS_REPORT_ZONE_EMPTY = 20705;
// The steps of the zone commands in the undo history, with the zone's name.
constexpr int IDS_EDIT_NEW_ZONE = 20706;
constexpr int IDS_EDIT_ZONE = 20707;
constexpr int IDS_EDIT_DELETE_ZONE = 20708;
// The hours of the weather data inside a zone: inside, of all, share in percent.
constexpr int IDS_ZONE_WEATHER_HOURS = 20709;

// Display units: the word after a total power in tons of refrigeration.
constexpr int IDS_REPORT_TONS = 20740;
// The status-bar texts of a process drag with the value and its unit in %1 (and %2), for
// units other than those the texts above name.
constexpr int IDS_STATUS_TEMPERATURE_DIFFERENCE_IN = 20741;
constexpr int IDS_STATUS_COOLER_SURFACE_IN = 20742;
constexpr int IDS_STATUS_SPRAY_WATER_IN = 20743;
constexpr int IDS_STATUS_STEAM_DIRECTION_IN = 20744;
// The undo step of a pressure in other units than hPa: %1 the pressure with its unit.
constexpr int IDS_EDIT_PRESSURE_IN = 20745;
// The report's line of the saturation model, with the triple point in deg F.
constexpr int IDS_REPORT_SATURATION_OVER_ICE_IN_FAHRENHEIT = 20746;

constexpr int IDS_BY_LAYER = 20048;
constexpr int IDS_WRONG_INLET_FLUX_PARAMETERS = 20049;

// Report labels.
constexpr int IDS_REPORT_ATMOSPHERIC_PRESSURE = 20100;
constexpr int IDS_REPORT_DRY_BULB_TEMPERATURE = 20101;
constexpr int IDS_REPORT_RELATIVE_HUMIDITY = 20102;
constexpr int IDS_REPORT_HUMIDITY_RATIO = 20103;
constexpr int IDS_REPORT_ENTHALPY = 20104;
constexpr int IDS_REPORT_SPECIFIC_VOLUME = 20105;
constexpr int IDS_REPORT_DENSITY = 20106;
constexpr int IDS_REPORT_DEWPOINT_TEMPERATURE = 20107;
constexpr int IDS_REPORT_WET_BULB_TEMPERATURE = 20108;
constexpr int IDS_REPORT_VAPOUR_PRESSURE = 20109;
constexpr int IDS_REPORT_SATURATION_HUMIDITY_RATIO = 20110;
constexpr int IDS_REPORT_FOG_CONTENTS = 20111;
constexpr int IDS_REPORT_DRY_AIR_MASS_FLUX = 20112;
constexpr int IDS_REPORT_WET_AIR_MASS_FLUX = 20113;
constexpr int IDS_REPORT_VOLUME_FLUX = 20114;
constexpr int IDS_REPORT_AIR_STATE = 20115;
constexpr int IDS_REPORT_POWER_DEMAND = 20116;
constexpr int IDS_REPORT_INITIAL_VOLUME_FLUX = 20117;
constexpr int IDS_REPORT_FINAL_VOLUME_FLUX = 20118;
constexpr int IDS_REPORT_TEMPERATURE_DIFFERENCE = 20119;
constexpr int IDS_REPORT_WATER_MASS_FLUX = 20120;
constexpr int IDS_REPORT_POINT_NAME = 20121;
constexpr int IDS_REPORT_PROCESS_NAME = 20122;
constexpr int IDS_REPORT_PROCESS_TYPE = 20123;
constexpr int IDS_REPORT_NOTE = 20124;
constexpr int IDS_REPORT_LAYER_NAME = 20125;
constexpr int IDS_REPORT_CHART_FILE_NAME = 20126;
constexpr int IDS_REPORT_TOTAL_HEAT_DEMAND = 20127;
constexpr int IDS_REPORT_TOTAL_COOL_DEMAND = 20128;

constexpr int IDS_DEFAULT_LAYER_NAME = 20129;
constexpr int IDS_DEFAULT_BUTTON = 20130;

// Creating processes in the chart view.
constexpr int IDS_SAME_MIXING_NAMES = 20150; // the fog-free point needs its own name
constexpr int IDS_END_POINT_RENAMED = 20151; // the proposed name was taken meanwhile
// A room's inlet that the process ending there cannot leave at the supply state.
constexpr int IDS_ROOM_SUPPLY_NOT_DELIVERED = 20152;

// Names of the layer and options edits in the undo history; %1 is the layer's name.
constexpr int IDS_EDIT_NEW_LAYER = 20300;
constexpr int IDS_EDIT_LAYER = 20301;
constexpr int IDS_EDIT_DELETE_LAYER = 20302;
constexpr int IDS_EDIT_ACTIVATE_LAYER = 20303;
constexpr int IDS_EDIT_SHOW_LAYER = 20304;
constexpr int IDS_EDIT_HIDE_LAYER = 20305;
constexpr int IDS_EDIT_OPTIONS = 20306;
// Names of the chart view's and the frame's edits in the undo history; %1 is the name of the
// object (a point, a process kind, a layer), or the pressure in hPa.
constexpr int IDS_EDIT_MOVE_POINT = 20310;
constexpr int IDS_EDIT_NEW_POINT = 20311;
constexpr int IDS_EDIT_POINT = 20312;
constexpr int IDS_EDIT_DELETE_OBJECT = 20313;
constexpr int IDS_EDIT_CHART_STYLE = 20314;
constexpr int IDS_EDIT_NEW_PROCESS = 20315;
constexpr int IDS_EDIT_PROCESS = 20316;
constexpr int IDS_EDIT_ACTIVATE = 20317; // a layer chosen in the toolbar's layer box
constexpr int IDS_EDIT_DELETE_ALL = 20318;
constexpr int IDS_EDIT_PRESSURE = 20319;

// A save refused because an object holds a value without a finite number: %1 the object,
// %2 its layer, %3 the field.
constexpr int IDS_NON_FINITE_VALUE = 20160;

// The options sheet's refusal of axis values that leave no chart the program can draw.
constexpr int IDS_CHART_OUT_OF_LIMITS = 20307;

// Commands of the program; their string entries are the prompt and the tooltip.
constexpr int ID_ZOOM_IN = 32772;
constexpr int ID_ZOOM_OUT = 32774;
constexpr int ID_FIT_PAGE = 32776;
constexpr int ID_OPTIONS = 32780;
constexpr int ID_NEW_PROCESS = 32783;
constexpr int ID_NEW_LAYER = 32789;
constexpr int ID_SHOW_NEW_POINT = 32790;
constexpr int ID_NEW_POINT = 32791;
constexpr int ID_LAYERS = 32792;
constexpr int ID_ACTIVE_LAYER = 32793;
constexpr int ID_SELECT_OBJECT = 32795;
constexpr int ID_DELETE = 32797;
constexpr int ID_HEATING = 32802;
constexpr int ID_COOLING = 32803;
constexpr int ID_MIXING = 32808;
constexpr int ID_SPRAYING = 32809;
constexpr int ID_STEAM_INJECTION = 32810;
constexpr int ID_EDIT_POINT = 32811;
constexpr int ID_TOGGLE_UNITS = 32821;
constexpr int ID_INFORMATION = 32823;
constexpr int ID_CHART_STYLE = 32825;
constexpr int ID_POLYTROPIC = 32827;
constexpr int ID_ROOM_PROCESS = 32846;
constexpr int ID_FAN = 32847;
constexpr int ID_HEAT_RECOVERY = 32848;
constexpr int ID_FILE_EXPORT = 32900; // File > Export..., an addition of this editor

// Commands of the application framework, with prompt and tooltip like the program's own.
constexpr int ID_FILE_NEW = 57600;
constexpr int ID_FILE_OPEN = 57601;
constexpr int ID_FILE_CLOSE = 57602;
constexpr int ID_FILE_SAVE = 57603;
constexpr int ID_FILE_SAVE_AS = 57604;
constexpr int ID_FILE_PRINT_SETUP = 57606;
constexpr int ID_FILE_PRINT = 57607;
constexpr int ID_FILE_PRINT_PREVIEW = 57609;
constexpr int ID_FILE_MRU_FILE1 = 57616; // its prompt serves every recent-file entry
constexpr int ID_EDIT_CLEAR_ALL = 57633;
constexpr int ID_EDIT_COPY = 57634;
constexpr int ID_EDIT_UNDO = 57643;
constexpr int ID_EDIT_REDO = 57644;
constexpr int ID_WINDOW_NEW = 57648;
constexpr int ID_WINDOW_ARRANGE = 57649;
constexpr int ID_WINDOW_CASCADE = 57650;
constexpr int ID_WINDOW_TILE_HORZ = 57651;
constexpr int ID_WINDOW_TILE_VERT = 57652;
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_HELP_FINDER = 57667;
constexpr int ID_CONTEXT_HELP = 57669;
constexpr int ID_VIEW_TOOLBAR = 59392;
constexpr int ID_VIEW_STATUS_BAR = 59393;

// Status bar texts of the framework.
constexpr int IDS_IDLE_MESSAGE = 57345;
constexpr int ID_INDICATOR_CAPS = 59137;
constexpr int ID_INDICATOR_NUM = 59138;
constexpr int ID_INDICATOR_SCRL = 59139;

// The legend of the weather data on the chart: its source (%1 the name), the hours inside
// and outside the chart (%1, %2), the heading of the classes of hours per cell.
constexpr int IDS_WEATHER_LEGEND_SOURCE = 20800;
constexpr int IDS_WEATHER_LEGEND_HOURS = 20801;
constexpr int IDS_WEATHER_LEGEND_CLASSES = 20802;
// The names proposed for the points placed at the heating and the cooling design condition.
constexpr int IDS_WEATHER_HEATING_POINT = 20803;
constexpr int IDS_WEATHER_COOLING_POINT = 20804;
// The annual energy of a unit over the weather data: the report section's title, its source
// line (%1 the outdoor point, %2 the weather data's name, %3 its hours), the labels of a
// process's sums and of the totals, and why it cannot be computed (%1 a point's name).
constexpr int IDS_ENERGY_TITLE = 20810;
constexpr int IDS_ENERGY_SOURCE = 20811;
constexpr int IDS_ENERGY_HEAT = 20812;
constexpr int IDS_ENERGY_COOLING = 20813;
constexpr int IDS_ENERGY_HOURS = 20814;
constexpr int IDS_ENERGY_FAN_ELECTRIC = 20815;
constexpr int IDS_ENERGY_TOTAL_HEATING = 20816;
constexpr int IDS_ENERGY_TOTAL_COOLING = 20817;
constexpr int IDS_ENERGY_TOTAL_HUMIDIFYING = 20818;
constexpr int IDS_ENERGY_RECOVERED_HEAT = 20819;
constexpr int IDS_ENERGY_RECOVERED_COOLING = 20820;
constexpr int IDS_ENERGY_NO_WEATHER = 20821;
constexpr int IDS_ENERGY_NO_PROCESS = 20822;
constexpr int IDS_ENERGY_NO_POINT = 20823;
// The undo steps of the mark of outdoor air (%1 the point).
constexpr int IDS_EDIT_MARK_OUTDOOR_AIR = 20824;
constexpr int IDS_EDIT_UNMARK_OUTDOOR_AIR = 20825;
// No point of the document starts a process: no chain to compute.
constexpr int IDS_ENERGY_NO_CHAIN = 20826;

// Why a weather file is refused: it is no weather data, it holds more hours than a file may
// (%1 the most), or no hour could be read (%1 lines left out, the first at line %2).
constexpr int IDS_WEATHER_NOT_WEATHER = 20830;
constexpr int IDS_WEATHER_TOO_MANY_HOURS = 20831;
constexpr int IDS_WEATHER_NO_HOUR = 20832;
constexpr int IDS_WEATHER_NO_HOUR_BAD_LINES = 20833;
// A CSV header that names the weather columns, separated by semicolons or tabs.
constexpr int IDS_WEATHER_NOT_COMMAS = 20847;
// The lines of psychar-cli weather's summary; %1.. the values, formatted.
constexpr int IDS_WEATHER_CLI_LOCATION = 20834;
constexpr int IDS_WEATHER_CLI_HOURS = 20835;
constexpr int IDS_WEATHER_CLI_BAD_LINES = 20836;
constexpr int IDS_WEATHER_CLI_PRESSURE = 20837;
constexpr int IDS_WEATHER_CLI_HEATING = 20838;
constexpr int IDS_WEATHER_CLI_COOLING = 20839;
constexpr int IDS_WEATHER_CLI_ENTHALPY = 20840;
constexpr int IDS_WEATHER_CLI_EXTREMES = 20841;
constexpr int IDS_WEATHER_CLI_PHI_FRACTION = 20842;
// psychar-cli weather without --pressure, for a station whose elevation (%1 m) lies beyond
// the standard atmosphere's altitudes (%2 to %3 m).
constexpr int IDS_WEATHER_CLI_ELEVATION = 20848;
// A design condition the Weather dialog does not place: %1 its temperature, %2 its humidity
// ratio, %3 to %4 and %5 to %6 the temperatures and humidity ratios of the chart's points.
constexpr int IDS_WEATHER_POINT_OUTSIDE = 20849;

// A process dialog's target that the process cannot reach from the start point pressed:
// %1 the target with its unit, %2 the point's name, %3 and %4 the range it reaches.
constexpr int IDS_TARGET_NOT_REACHED = 20900;
constexpr int IDS_TARGET_NOWHERE = 20901; // %1 and %2 as above; it reaches no state at all

// Messages of the framework: opening and saving documents, and the numeric data exchange of
// dialogs. The file texts take the file's path for %1.
constexpr int IDS_FAILED_TO_OPEN_DOC = 61696;
constexpr int IDS_FAILED_TO_SAVE_DOC = 61697;
constexpr int IDS_UNEXPECTED_FILE_FORMAT = 61698;
constexpr int IDS_FILE_NOT_FOUND = 61699;
constexpr int IDS_FILE_ACCESS_DENIED = 61700;
constexpr int IDS_FILE_OPEN_ERROR = 61701;
constexpr int IDS_FILE_WRITE_ERROR = 61702;
constexpr int IDS_FILE_DISK_FULL = 61703;
constexpr int IDS_FILE_TOO_LARGE = 61704;     // refused before reading: larger than 256 MiB
constexpr int IDS_FILE_NOT_REGULAR = 61705;   // writing over a folder, device, pipe or socket
constexpr int IDS_FILE_DANGLING_LINK = 61706; // writing through a link to nothing
constexpr int IDS_ENTER_NUMBER = 61712;
constexpr int IDS_ENTER_NUMBER_RANGE = 61713; // %1 and %2: the bounds
