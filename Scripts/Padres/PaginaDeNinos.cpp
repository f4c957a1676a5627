/*
 * Edits the family's list of children through Familia, which holds the data; the page itself keeps
 * only the chosen position and the action waiting to be confirmed. Each action changes one of
 * these and ends in Refresca(), which reads the list again and redraws the slots, the name and the
 * buttons. Removing and starting from zero take two calls: Pide() records the action and shows its
 * warning, then Confirma() carries it out or Cancela() drops it.
 */
#include "Scripts/Padres/PaginaDeNinos.h"

#include "Scripts/SaveOpenPlayerData/Familia.h"
#include "platform/render/Picture.h"
#include "platform/text/TextCase.h"
#include "platform/text/Utf8.h"

#include <algorithm>

namespace {
// The number indexes the table of animals directly, so it must lie within it.
std::string dibujo(int animal) {
    return "ninos/" + std::string(Familia::Animales()[static_cast<std::size_t>(animal)].archivo) + ".svg";
}
} // namespace

void PaginaDeNinos::start() {
    Refresca();
}

// The child chosen on the page; the list is never empty.
Nino PaginaDeNinos::Elegido() const {
    const std::vector<Nino> ninos = Familia::Ninos();
    // The position may be left over from a longer list, so it is held to the last child: position
    // 3 in a list of two gives the child at 1. An empty list would make size() - 1 wrap round.
    return ninos[std::min(elegida_, ninos.size() - 1)];
}

void PaginaDeNinos::Refresca() {
    const std::vector<Nino> ninos = Familia::Ninos();
    elegida_ = std::min(elegida_, ninos.size() - 1);
    // Goes through the slots and not the children, so that slots beyond the family are hidden.
    for (std::size_t i = 0; i < casillas.size(); ++i) {
        Casilla& casilla = casillas[i];
        const bool hay = i < ninos.size();
        if (casilla.objeto) casilla.objeto->setActive(hay);
        if (!hay) continue;
        if (casilla.animal) casilla.animal->setPicture(perico::Picture::asset(dibujo(ninos[i].animal)));
        if (casilla.nombre) casilla.nombre->setText(Familia::NombreDe(ninos[i]));
        if (casilla.marca) casilla.marca->setActive(i == elegida_);
    }
    // The name is shown as typed, without going through NombreDe(), and the underscore marks where
    // the next letter will go.
    if (nombreElegido) nombreElegido->setText(ninos[elegida_].nombre + "_");
    if (botonAnadir) botonAnadir->setActive(static_cast<int>(ninos.size()) < Familia::maximo);
    if (botonQuitar) botonQuitar->setActive(ninos.size() > 1);
    if (confirmacion) confirmacion->setActive(pendiente_ != Pendiente::Nada);
}

void PaginaDeNinos::Elige(std::size_t casilla) {
    // No check is needed here, as Refresca() brings a position past the end back to the last
    // child.
    elegida_ = casilla;
    Refresca();
}

void PaginaDeNinos::Anade() {
    if (static_cast<int>(Familia::Ninos().size()) >= Familia::maximo) return;
    Familia::Agrega(Familia::AnimalLibre(), "");
    // The list is read again after the addition, so the last position counts the new child.
    elegida_ = Familia::Ninos().size() - 1;
    Refresca();
}

// The next animal that no other child has.
void PaginaDeNinos::OtroAnimal() {
    const std::vector<Nino> ninos = Familia::Ninos();
    const Nino elegido = Elegido();
    // Starts one past the child's own animal and wraps round after the last: from 0 it tries 1, 2
    // and on. If the others are all taken, the child keeps the one they have.
    for (int paso = 1; paso < Familia::maximo; ++paso) {
        const int animal = (elegido.animal + paso) % Familia::maximo;
        if (std::none_of(ninos.begin(), ninos.end(),
                         [&](const Nino& otro) { return otro.animal == animal; })) {
            Familia::CambiaAnimal(elegido.numero, animal);
            break;
        }
    }
    Refresca();
}

void PaginaDeNinos::Escribe(const std::string& letra) {
    // A space brings a capital again: "Ana " and then "l" gives "Ana L".
    const Nino elegido = Elegido();
    // The first letter is a capital, the others small, as a name is written.
    const std::string escrita = elegido.nombre.empty() || elegido.nombre.ends_with(' ')
                                    ? perico::TextCase::upper(letra)
                                    : perico::TextCase::lower(letra);
    Familia::Renombra(elegido.numero, elegido.nombre + escrita);
    Refresca();
}

void PaginaDeNinos::BorraLetra() {
    const Nino elegido = Elegido();
    // Decoded first so that a whole character goes: "ñ" takes two bytes in UTF-8, and dropping one
    // would leave broken text.
    std::vector<char32_t> letras = perico::Utf8::decode(elegido.nombre);
    if (letras.empty()) return;
    letras.pop_back();
    Familia::Renombra(elegido.numero, perico::Utf8::encode(letras));
    Refresca();
}

std::string PaginaDeNinos::LoQueSePierde(Pendiente accion, const std::string& nombre) {
    const std::string perdido =
        "su progreso en el curso, sus monedas, sus estrellas, sus récords y sus ajustes";
    if (accion == Pendiente::Quitar)
        return "Se quitará a " + nombre + " y se borrará " + perdido +
               ". Las grabaciones y los ajustes de la familia se quedan. Para confirmarlo, mantén pulsado "
               "«Quitar» "
               "aquí abajo.";
    return nombre + " empezará de cero: se borrará " + perdido +
           ". Para confirmarlo, mantén pulsado «Empezar de cero» aquí abajo.";
}

void PaginaDeNinos::Pide(Pendiente accion) {
    // The last child cannot be removed, as the page relies on a list that is never empty.
    if (accion == Pendiente::Quitar && Familia::Ninos().size() < 2) return;
    pendiente_ = accion;
    if (textoConfirmacion) textoConfirmacion->setText(LoQueSePierde(accion, Familia::NombreDe(Elegido())));
    if (etiquetaConfirma)
        etiquetaConfirma->setText(accion == Pendiente::Quitar ? "Quitar" : "Empezar de cero");
    Refresca();
}

void PaginaDeNinos::Confirma() {
    // The number is taken before the removal, after which the same position may belong to another
    // child.
    const int numero = Elegido().numero;
    if (pendiente_ == Pendiente::Quitar) {
        Familia::Quita(numero);
        elegida_ = 0;
    } else if (pendiente_ == Pendiente::EmpezarDeCero) {
        Familia::EmpiezaDeNuevo(numero);
    }
    // Cleared before the redraw, since Refresca() keeps the confirmation on view while an action
    // waits. With none waiting, neither branch above runs.
    pendiente_ = Pendiente::Nada;
    Refresca();
}

void PaginaDeNinos::Cancela() {
    pendiente_ = Pendiente::Nada;
    Refresca();
}
