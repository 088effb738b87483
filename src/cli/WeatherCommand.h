#pragma once

struct Command;

// psychar-cli weather: a summary of an hourly weather file (EPW or CSV) and its design
// conditions, without a document.
Command WeatherCommand();
