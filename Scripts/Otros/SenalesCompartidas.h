#pragma once

#include <optional>
#include <string_view>

// The texts of the class-wide signals that behaviours poll each frame: the pause
// state of the options menu and the interaction order around a scene change.
struct SenalesCompartidas {
    static constexpr std::string_view Pausa = "Pausa";
    static constexpr std::string_view NoPausa = "NoPausa";
    static constexpr std::string_view Null = "Null";

    static constexpr std::string_view DesactivarInterraccion = "DesactivarInterraccion";
    static constexpr std::string_view ActivarInterraccion = "ActivarInterraccion";
    static constexpr std::string_view NoHaceNada = "NoHaceNada";

    // What the current interaction order asks of a control: usable (true), not
    // usable (false), or nothing, which leaves the control as it is.
    static std::optional<bool> usableSegunOrden();
};
