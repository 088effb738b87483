#pragma once

#include <cstdint>
#include <initializer_list>

// The isolines the cursor, or an air point, may draw through its state. Each kind is one
// bit of the stored flag word, bit 0 first.
enum class Isoline {
    HumidityRatio,
    Enthalpy,
    DryBulb,
    DewPoint,
    WetBulb,
    RelativeHumidity,
    Volume,
    SaturationHumidityRatio, // the humidity ratio line down to saturation, drawn in fog only
};
inline constexpr int isolineKindCount = 8;

// Which isolines are drawn, over the 16-bit flag word the file stores. The bits above the
// eight kinds mean nothing to the program; they are kept as read, so that the word is
// written back as the file held it.
class IsolineSet {
public:
    constexpr IsolineSet() = default;
    constexpr IsolineSet(std::initializer_list<Isoline> kinds) {
        for (const Isoline kind : kinds)
            word |= Bit(kind);
    }

    static constexpr IsolineSet FromWord(std::uint16_t storedWord) {
        IsolineSet set;
        set.word = storedWord;
        return set;
    }
    constexpr std::uint16_t Word() const { return word; }

    constexpr bool Has(Isoline kind) const { return (word & Bit(kind)) != 0; }
    // The set with kind drawn or not; the other bits as they are.
    constexpr IsolineSet With(Isoline kind, bool drawn) const {
        return FromWord(drawn ? word | Bit(kind) : word & ~Bit(kind));
    }

    friend constexpr bool operator==(IsolineSet, IsolineSet) = default;

private:
    static constexpr std::uint16_t Bit(Isoline kind) {
        return static_cast<std::uint16_t>(1u << static_cast<unsigned>(kind));
    }

    std::uint16_t word = 0;
};
