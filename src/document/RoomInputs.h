#pragma once

// The five inputs of the room process: the wanted room state, the room's loads and the
// supply temperature.
struct RoomInputs {
    double roomHumidity = 0.0;     // %, relative humidity of the room air
    double roomTemperature = 0.0;  // °C
    double heatGains = 0.0;        // W, sensible heat gains Q
    double wetGains = 0.0;         // g/h, moisture gains W
    double inletTemperature = 0.0; // °C, temperature of the supply air

    bool operator==(const RoomInputs&) const = default;
};
