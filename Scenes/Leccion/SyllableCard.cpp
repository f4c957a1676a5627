#include "Scenes/Leccion/SyllableCard.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/Sounds.h"
#include "Scripts/Ajustes/cambiaMayusculasMinusculas.h"
#include "Scripts/Contenido/VocesDelCurso.h"
#include "Scripts/Padres/LetraDeLeccion.h"
#include "platform/core/RectTransform.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Image.h"

using namespace perico;

SceneObject& SyllableCard::build(Scene& scene, SceneObject& parent, const std::string& name, Vec2 position,
                                 float size, const std::string& asset) {
    SceneObject& card = kit::box(scene, parent, name, position, {size, size});
    kit::picture(card, asset).setPreserveAspect(false);
    return card;
}

Text& SyllableCard::write(Scene& scene, SceneObject& card, const std::string& syllable, float cardSize) {
    Text& text = kit::label(scene, card, syllable, fontSize(cardSize, syllable));
    // A little wider than the card, so that three capitals stay on one line.
    text.sceneObject().rect().setAnchors({-0.1f, 0}, {1.1f, 1});
    text.sceneObject().addComponent<cambiaMayusculasMinusculas>();
    text.sceneObject().addComponent<LetraDeLeccion>();
    return text;
}

AudioPlayer& SyllableCard::voice(SceneObject& card, const std::string& syllable) {
    AudioPlayer& player = card.addComponent<AudioPlayer>();
    player.setClip(Sounds::voice(VozIncorporada(VocesDelCurso::carpetaSilabas, syllable)));
    return player;
}

// About half the card: two letters fill it without touching its rounded edges, and
// three (CHU, PRA) a little smaller still fit in capitals.
int SyllableCard::fontSize(float cardSize, const std::string& syllable) {
    const float share = Utf8::length(syllable) <= 2 ? 0.5f : 0.46f;
    return static_cast<int>(cardSize * share);
}
