/*
 * Builds the list of fixed keys on first use and hands out a reference to that one list. The kind
 * shown beside a key is chosen at compile time by overload resolution on the key's own type, so a
 * key that changes type changes its kind without an edit to the list.
 */
#include "Scripts/SaveOpenPlayerData/TablaDeClaves.h"

#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"

namespace {

using CG = ClavesGuardado;

std::string_view tipoDe(const Clave<int>&) { return "int"; }
std::string_view tipoDe(const Clave<float>&) { return "float"; }
std::string_view tipoDe(const Clave<bool>&) { return "bool"; }
std::string_view tipoDe(const Clave<std::string_view>&) { return "string"; }
std::string_view tipoDe(const Clave<perico::StringArray>&) { return "string-array"; }
std::string_view tipoDe(const Clave<perico::Color32>&) { return "color32"; }
std::string_view tipoDe(const ClaveCifrada&) { return "encrypted"; }

// Makes one Entrada per argument, in argument order. A key type that no tipoDe overload accepts
// stops the build here.
template <typename... Claves> std::vector<TablaDeClaves::Entrada> entradas(const Claves&... claves) {
    return {TablaDeClaves::Entrada{claves.nombre, tipoDe(claves)}...};
}

} // namespace

const std::vector<TablaDeClaves::Entrada>& TablaDeClaves::Fijas() {
    // Kept until the program ends, so callers may hold on to the reference. A new key appears only
    // once it is added here by hand.
    static const std::vector<Entrada> tabla = entradas(
        CG::aspectration, CG::datoAjusteContenidoAppAlaPantalla, CG::diferenciaParaEscalarContenido,
        CG::usuarioCambioColorFondopantalla, CG::ColorFondoElegido, CG::ColorFondoElegidoR, CG::ColorFondoElegidoG,
        CG::ColorFondoElegidoB, CG::AppDeafaultColorLight, CG::AppDeafaultColorDark, CG::AppDeafaultColorAccent,
        CG::MayusculaOminuscula, CG::FontStyle, CG::DynamicStaticBackground, CG::UseRecordedAudio,
        CG::NameNivelGuardado, CG::ObjetosPruebasAprenderLeer, CG::TipoMensajeAlCargarEscena,
        CG::EsclarCanvasObjetosWELCOME, CG::ShowDialogRateApp, CG::AceptaPoliticaPrivacidad, CG::SavedCoins,
        CG::SavedEditContentTickets, CG::AyudaMenuPlanetaNeptuno, CG::AyudaWelcome, CG::PosLessonToEdit,
        CG::EstrellasGanadas, CG::RecordPajaroVoladorGame, CG::PuntajeJuegoPerico, CG::RecordSnakeGame);
    return tabla;
}
