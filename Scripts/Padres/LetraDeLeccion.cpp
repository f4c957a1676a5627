#include "Scripts/Padres/LetraDeLeccion.h"

#include "Scripts/Padres/AjustesDeLetra.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"
#include "platform/text/TextFit.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

using perico::Text;
using perico::TextFit;

void LetraDeLeccion::onEnable() {
    if (tamanoDeLaLeccion_ == 0) Aplica();
}

void LetraDeLeccion::Aplica() {
    Text* texto = sceneObject().getComponent<Text>();
    if (!texto) return;
    if (tamanoDeLaLeccion_ == 0) tamanoDeLaLeccion_ = texto->fontSize();
    const float espacio = AjustesDeLetra::Espacio();
    texto->setLetterSpacing(espacio);
    texto->setReaderTypeface(AjustesDeLetra::Escolar());
    const float deseado = static_cast<float>(tamanoDeLaLeccion_) * AjustesDeLetra::Escala();
    // Room between the letters widens a text as this much more size would.
    const float ensancha = (TextFit::letterWidth + espacio) / TextFit::letterWidth;
    // The lesson's size fits its box by design; the box may hold more.
    const int sinEspacio =
        TextFit::wrapped(textoCompleto.empty() ? texto->text() : textoCompleto, sceneObject().rect().size(),
                         static_cast<int>(std::ceil(deseado * ensancha)));
    const float cabe = static_cast<float>(std::max(tamanoDeLaLeccion_, sinEspacio)) / ensancha;
    texto->setFontSize(static_cast<int>(std::floor(std::min(deseado, cabe))));
}
