#pragma once

// What makes a heating a fan: the fan's electrical power and the share of it that ends up as
// heat in the air it moves (1 for a motor in the air stream).
struct FanInputs {
    double power = 0.0;     // W, electrical power of the fan
    double heatShare = 1.0; // 0 .. 1

    bool operator==(const FanInputs&) const = default;
};
