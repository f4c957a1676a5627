#pragma once

#include "Scripts/SaveOpenPlayerData/Clave.h"
#include "platform/math/Color.h"
#include "platform/serialization/ClassMember.h"

#include <string>
#include <string_view>

// Every key under which the app keeps a value, in one place, so that all the
// behaviours use one vocabulary and one type per key, and each says whose its
// value is: the family's, kept in the data folder, or the child's who is playing,
// kept in that child's folder (Familia). Keys are matched without
// regard to letter case. Keys whose text is set in a scene (lesson, menu step,
// carousel, stroke colour and runner keys, settings toggles) are not here, but
// the tutorials' counters that the scenes choose are; those built from parts
// have their builders.
struct ClavesGuardado {
    // What a colour read gives when no colour is stored, for these keys and for
    // the colour keys set in scenes (the stroke colour).
    static constexpr perico::Color32 colorAusente{33, 33, 33, 255};

    // Start-up, screen fit and appearance.
    static inline const Clave<int> aspectration{"aspectration", 0, Alcance::Familia};
    static inline const Clave<float> datoAjusteContenidoAppAlaPantalla{"datoAjusteContenidoAppAlaPantalla", 0,
                                                                       Alcance::Familia};
    static inline const Clave<float> diferenciaParaEscalarContenido{"diferenciaParaEscalarContenido", 0,
                                                                    Alcance::Familia};
    static inline const Clave<std::string_view> usuarioCambioColorFondopantalla{
        "usuarioCambioColorFondopantalla", "", Alcance::Nino};
    // A 32-bit colour, or the int 1010 that start-up writes for "no colour chosen";
    // either way a colour read of the int gives the absent colour.
    static inline const Clave<perico::Color32> ColorFondoElegido{"ColorFondoElegido", colorAusente,
                                                                 Alcance::Nino};
    static inline const Clave<int> ColorFondoElegidoR{"ColorFondoElegidoR", 0, Alcance::Nino};
    static inline const Clave<int> ColorFondoElegidoG{"ColorFondoElegidoG", 0, Alcance::Nino};
    static inline const Clave<int> ColorFondoElegidoB{"ColorFondoElegidoB", 0, Alcance::Nino};
    static inline const Clave<perico::Color32> AppDeafaultColorLight{"AppDeafaultColorLight", colorAusente,
                                                                     Alcance::Nino};
    static inline const Clave<perico::Color32> AppDeafaultColorDark{"AppDeafaultColorDark", colorAusente,
                                                                    Alcance::Nino};
    static inline const Clave<perico::Color32> AppDeafaultColorAccent{"AppDeafaultColorAccent", colorAusente,
                                                                      Alcance::Nino};
    static inline const Clave<std::string_view> MayusculaOminuscula{"MayusculaOminuscula", "", Alcance::Nino};
    static inline const Clave<std::string_view> FontStyle{"FontStyle", "", Alcance::Nino};
    static inline const Clave<std::string_view> DynamicStaticBackground{"DynamicStaticBackground", "",
                                                                        Alcance::Nino};
    static inline const Clave<std::string_view> UseRecordedAudio{"UseRecordedAudio", "", Alcance::Familia};
    // The parents' sound: the voices' and the effects' volumes in percent, as text
    // ("100" when unset), and "Yes" for no music.
    static inline const Clave<std::string_view> VolumenVoces{"VolumenVoces", "100", Alcance::Familia};
    static inline const Clave<std::string_view> VolumenEfectos{"VolumenEfectos", "100", Alcance::Familia};
    static inline const Clave<std::string_view> SinMusica{"SinMusica", "", Alcance::Familia};
    // "Yes" to start in full screen; "Yes" for the kiosk mode (full screen, no quitting).
    static inline const Clave<std::string_view> PantallaCompleta{"PantallaCompleta", "", Alcance::Familia};
    static inline const Clave<std::string_view> ModoKiosco{"ModoKiosco", "", Alcance::Familia};
    // The parents' letters of the lessons' cards, tiles and sentences: the size ("Grande"
    // +15 %, "MuyGrande" +30 %), the room between the letters ("Ancho", "MuyAncho"), and
    // "Yes" for the beginner reader's typeface; "" is the app's own in each.
    static inline const Clave<std::string_view> TamanoDeLetra{"TamanoDeLetra", "", Alcance::Familia};
    static inline const Clave<std::string_view> EspacioEntreLetras{"EspacioEntreLetras", "",
                                                                   Alcance::Familia};
    static inline const Clave<std::string_view> LetraEscolar{"LetraEscolar", "", Alcance::Familia};
    // "Yes" when each question of a table's shuffled pass has a time limit.
    static inline const Clave<std::string_view> TablasConTiempo{"TablasConTiempo", "", Alcance::Familia};
    // "Yes" when the course opens each lesson once the one before it is done.
    static inline const Clave<std::string_view> LeccionesEnOrden{"LeccionesEnOrden", "", Alcance::Familia};
    // The day a lesson's test was last finished, as "dd/mm/yyyy", for the parents' report.
    static inline const Clave<std::string_view> FechaUltimoJuego{"FechaUltimoJuego", "", Alcance::Nino};
    // The built-in voices' Spanish: "España" or "Latinoamérica" (VozDePerico).
    static inline const Clave<std::string_view> VozDePerico{"VozDePerico", "", Alcance::Familia};
    // The daily time: the minutes of play a day the parents allow (0: no limit), the
    // family's; the seconds played on the day "DiaDeJuego" ("yyyy-mm-dd"), and the
    // day a parent let the child play on past the limit, the child's.
    static inline const Clave<std::string_view> MinutosDeJuegoAlDia{"MinutosDeJuegoAlDia", "",
                                                                    Alcance::Familia};
    static inline const Clave<int> SegundosJugadosHoy{"SegundosJugadosHoy", 0, Alcance::Nino};
    static inline const Clave<std::string_view> DiaDeJuego{"DiaDeJuego", "", Alcance::Nino};
    static inline const Clave<std::string_view> SigueJugandoElDia{"SigueJugandoElDia", "", Alcance::Nino};
    // "Yes" while Perico listens to the child in the Listen test (a parent turns it on).
    static inline const Clave<std::string_view> PericoMeEscucha{"PericoMeEscucha", "", Alcance::Familia};

    // The family's children (Familia): one "number;animal;name" each, and the number
    // of the child who plays now. The parents' area remembers its page.
    static inline const Clave<perico::StringArray> NinosDeLaFamilia{"NinosDeLaFamilia", {}, Alcance::Familia};
    static inline const Clave<int> NinoQueJuega{"NinoQueJuega", 0, Alcance::Familia};
    static inline const Clave<int> PosicionMenuPadres{"PosicionMenuPadres", 0, Alcance::Familia};

    // Navigation, overlay, counters and outside services.
    static inline const Clave<perico::StringArray> NameNivelGuardado{
        "NameNivelGuardado", {}, Alcance::Familia};
    static inline const Clave<std::string_view> ObjetosPruebasAprenderLeer{"ObjetosPruebasAprenderLeer", "",
                                                                           Alcance::Familia};
    static inline const Clave<std::string_view> TipoMensajeAlCargarEscena{"TipoMensajeAlCargarEscena", "",
                                                                          Alcance::Familia};
    static inline const Clave<int> EsclarCanvasObjetosWELCOME{"EsclarCanvasObjetosWELCOME", 0, Alcance::Nino};
    static inline const Clave<int> ShowDialogRateApp{"ShowDialogRateApp", 0, Alcance::Familia};
    static inline const Clave<bool> AceptaPoliticaPrivacidad{"AceptaPoliticaPrivacidad", false,
                                                             Alcance::Familia};
    static inline const ClaveCifrada SavedCoins{"SavedCoins", Alcance::Nino};
    static inline const ClaveCifrada SavedEditContentTickets{"SavedEditContentTickets", Alcance::Nino};
    // Appended to an encrypted value's name: the text of the older encrypted layout.
    static inline const std::string_view sufijoFechaCreacion = "DateTimeCreatedFile";

    // Course, tests and lesson editor.
    static inline const std::string_view pruebaEscuchar = "Listen";
    static inline const std::string_view pruebaOrdenar = "Order";
    static inline const std::string_view pruebaEscribir = "Write";
    // The tutorials' counters: steps done, up to the number of steps.
    static inline const Clave<int> AyudaMenuPlanetaNeptuno{"AyudaMenuPlanetaNeptuno", 0, Alcance::Nino};
    static inline const Clave<int> AyudaWelcome{"AyudaWelcome", 0, Alcance::Nino};
    static inline const Clave<int> AyudaSistemaSolar{"AyudaSistemaSolar", 0, Alcance::Nino};
    static inline const Clave<int> AyudaMaMeMiMoMuEscuchar{"AyudaMaMeMiMoMuEscuchar", 0, Alcance::Nino};
    static inline const Clave<int> AyudaMaMeMiMoMuOrdenar{"AyudaMaMeMiMoMuOrdenar", 0, Alcance::Nino};
    static inline const Clave<int> AyudaMaMeMiMoMuEscribir{"AyudaMaMeMiMoMuEscribir", 0, Alcance::Nino};
    static inline const Clave<int> AyudaMenuTablas{"AyudaMenuTablas", 0, Alcance::Nino};
    static inline const Clave<int> AyudaTablaDelDos{"AyudaTablaDelDos", 0, Alcance::Nino};
    static inline const Clave<int> PosLessonToEdit{"PosLessonToEdit", 0, Alcance::Familia};
    // The planet menu's hint that the mouse tilts the syllables was shown once.
    static inline const Clave<bool> AvisoInclinacionConRaton{"AvisoInclinacionConRaton", false,
                                                             Alcance::Nino};
    // Progress 0 to 100 of one test ("Listen", "Order", "Write") of one lesson; absent 0.
    static inline const PrefijoDeClave prefijoProgreso{"Progress", Alcance::Nino};
    static std::string Progreso(std::string_view claveLeccion, std::string_view prueba) {
        return "Progress" + std::string(claveLeccion) + std::string(prueba);
    }
    // The last Listen test of a lesson heard with the microphone: the syllables the
    // child said aloud, and how many Perico listened for (absent 0: never listened).
    static inline const PrefijoDeClave prefijoDichas{"SaidAloud", Alcance::Nino};
    static inline const PrefijoDeClave prefijoEscuchadas{"ListenedAloud", Alcance::Nino};
    static std::string DichasEnVozAlta(std::string_view claveLeccion) {
        return "SaidAloud" + std::string(claveLeccion);
    }
    static std::string EscuchadasEnVozAlta(std::string_view claveLeccion) {
        return "ListenedAloud" + std::string(claveLeccion);
    }
    // "Yes" for a table of "Menu Tablas" the parents have left out (shown locked).
    static inline const PrefijoDeClave prefijoTablaBloqueada{"TablaBloqueada", Alcance::Familia};
    // The tables a parent can leave out.
    static constexpr int primeraTabla = 1, ultimaTabla = 10;
    static std::string TablaBloqueada(int tabla) { return "TablaBloqueada" + std::to_string(tabla); }

    // Recordings: raw WAV files at the store path of folder + "/" + name + ".data",
    // staged under "Temp/" while the editor records.
    static inline const std::string_view carpetaSilabas = "Syllables";
    static inline const std::string_view carpetaPalabras = "Words";
    static inline const std::string_view carpetaOraciones = "Sentences";
    static inline const std::string_view carpetaOtrosSonidos = "OtherSounds";
    static inline const std::string_view carpetaTemporal = "Temp";
    static inline const std::string_view extensionGrabacion = ".data";
    // The recordings are the family's, each folder whole.
    static inline const PrefijoDeClave prefijoSilabas{"Syllables/", Alcance::Familia};
    static inline const PrefijoDeClave prefijoPalabras{"Words/", Alcance::Familia};
    static inline const PrefijoDeClave prefijoOraciones{"Sentences/", Alcance::Familia};
    static inline const PrefijoDeClave prefijoOtrosSonidos{"OtherSounds/", Alcance::Familia};
    static inline const PrefijoDeClave prefijoTemporal{"Temp/", Alcance::Familia};
    // The older layout of the encrypted values ("cdata/" + device + name + ".dat"):
    // all of them are the child's.
    static inline const PrefijoDeClave prefijoCifradoAntiguo{"cdata/", Alcance::Nino};
    static std::string Grabacion(std::string_view carpeta, std::string_view nombre) {
        return std::string(carpeta) + "/" + std::string(nombre) + std::string(extensionGrabacion);
    }
    static std::string GrabacionTemporal(std::string_view carpeta, std::string_view nombre) {
        return std::string(carpetaTemporal) + "/" + Grabacion(carpeta, nombre);
    }

    // Letters, tables and games.
    static inline const Clave<int> EstrellasGanadas{"EstrellasGanadas", 0, Alcance::Nino};
    static inline const Clave<int> RecordPajaroVoladorGame{"RecordPajaroVoladorGame", 0, Alcance::Nino};
    static inline const Clave<int> PuntajeJuegoPerico{"PuntajeJuegoPerico", 0, Alcance::Nino};
    static inline const Clave<int> RecordSnakeGame{"RecordSnakeGame", 0, Alcance::Nino};
};
