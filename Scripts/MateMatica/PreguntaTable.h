#pragma once

#include "Scripts/Otros/VigiaMenuDeOpciones.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace perico {
class AudioPlayer;
class Button;
class Text;
} // namespace perico
class TablasDeMultiplicar;

// The quiz of one multiplication table, on the parrot's button. The parrot asks
// the ten products aloud (the table, "times", the number), first in order and
// then in a fixed shuffled order; the child types each answer on the keypad and
// presses equals. A right answer is praised and the next question follows by
// itself; a wrong one is asked again. After the twentieth right answer three
// stars are stored and the finish screen comes up.
//
// The object carries a button, an image whose colour highlights the number being
// asked, and the audio player on which every sound of the quiz plays. The keys
// (TouchAnswerNumber) and the pencil (ActivaAyudaTocandoLapis) talk to it through
// class-wide flags that it reads after each frame's updates.
//
// The options menu stops what the parrot was saying, and with it the steps that
// would switch the keys on behind the menu; once the menu is closed the parrot says
// it again from its start (or goes on to what followed a right answer).
class PreguntaTable : public perico::Behaviour {
  public:
    static constexpr std::size_t numeros = 10;

    // Parrot request, applied after the frame's updates: 0 none, 1 speak, 2 shake
    // no, 3 nod yes, 4 all off.
    static inline perico::ClassWide<int> activaAnimacionParrot{0};
    // 50 until the parrot is first touched; while it is not 0 the keys and the
    // pencil ignore the pause state.
    static inline perico::ClassWide<int> DesactivaColliderSettingAlterminarTabla{0};
    // Name of the digit key touched last; empty once handled.
    static inline perico::ClassWide<std::string> NameNumeroTecladoTocado;

    // Set by scene. Key i types the digit i; image k shows the number k + 1;
    // Answer[k] is table x (k + 1) as the child types it.
    std::vector<perico::Ref<perico::SceneObject>> botonesTecladoNumerico =
        std::vector<perico::Ref<perico::SceneObject>>(numeros);
    std::vector<perico::Ref<perico::SceneObject>> imagenNumerosMultiplicados =
        std::vector<perico::Ref<perico::SceneObject>>(numeros);
    std::vector<perico::Ref<perico::SceneObject>> SeñalDePrueba =
        std::vector<perico::Ref<perico::SceneObject>>(2);
    std::vector<std::string> Answer = std::vector<std::string>(numeros);
    std::shared_ptr<const perico::AudioClip> SonidoNumeroMultiplicador_Tables;
    std::shared_ptr<const perico::AudioClip> SonidoPor_Tables;
    std::shared_ptr<const perico::AudioClip> SonidoNo;
    std::shared_ptr<const perico::AudioClip> SonidoBien;
    std::vector<std::shared_ptr<const perico::AudioClip>> SonidoNumeroMultiplicado_Tables =
        std::vector<std::shared_ptr<const perico::AudioClip>>(numeros);
    perico::Ref<perico::SceneObject> animsPerico;
    perico::Ref<perico::SceneObject> BotonIgual;
    perico::Ref<perico::Text> ContenedorDeRespuesta;
    perico::Ref<perico::SceneObject> AnimadorNumerosMultiplicados;
    perico::Ref<perico::SceneObject> borradorTablas;

    // 1 to 10 first pass, 11 only while the first pass ends, 12 to 21 second pass,
    // 22 all answered, 23 finish screen shown.
    int CambiaComprobadorDeRespuesta = 1;
    std::string otherSoundsFolder;
    int CambiaSonidoNumeroMultiplicadoDe1a10 = 1;
    int CambiaSonidoNumeroMultiplicadoDesordenadas = 1;
    // 1 while the parrot asks and after a right answer: equals and eraser stay off.
    int desactivaColliderBotonIgualConRespuestaCorrecta = 0;
    perico::Ref<perico::SceneObject> pantallaTerminaPrueba;
    perico::Color32 colorIncialNumArriba{255, 255, 255, 255};
    int NumeroDeTabla = 1;
    int activadorDeAnimNumero = 0;

    // Set by scene: the content that names the parent's recordings of the quiz's
    // words ("1" to "10", "Por", "Bien", "No"); without it no recording is used.
    const TablasDeMultiplicar* nombresGrabaciones = nullptr;

    // The numbers asked in the second pass, step 1 first.
    static constexpr int ordenDesordenado[numeros] = {1, 10, 5, 2, 9, 6, 3, 8, 4, 7};

    PreguntaTable();

    void awake() override;
    void update() override;
    void lateUpdate() override;

    // Bound to the parrot's button: asks the current question.
    void TocaPericoPreguntaTablasMultiplicar();
    // Shows the hint again after an erase; turns equals and the eraser off.
    void ActivaNumerosDeNuevo();
    // A question of the shuffled pass waits for the child's answer, the keys on.
    bool EsperaRespuestaDesordenada() const;
    // The time for the question ran out: answered as a wrong answer is.
    void TiempoAgotado();

  private:
    void CustomAudioCreatedByUser();
    void PlaySonidoPor();
    void PlaySonidoNumeroMultiplicadoDe1al10();
    void PlaySonidoNumeroMultiplicadoDesordenado();
    void PreguntaNumero(int numero, int banderaApagada);
    void RepiteSonidoYEspera();
    void ActivaColliderNumerosRestantes_Tables();
    void StopAnimSpeak();
    void StopAnimSi();
    void StopAnimNo();
    void AnimHelpManager();
    void PlaySonidoCongratulations();
    void activaColliderPericoDespuesDeFelicitacion();
    void PlaySonidoBien();
    void PlaySonidoNo();
    void ComprobadorDeRespuesta(int numero);
    void AplicaAnimacionParrot();
    void AtiendeTeclaTocada();
    void VigilaMenuDeOpciones();
    void Interrumpe();
    void CancelaPasos();

    // Plays a clip on the parrot's player, replacing what played, and gives its length.
    float Reproduce(const std::shared_ptr<const perico::AudioClip>& clip);
    // Every number image back to its resting colour.
    void ColoresEnReposo();
    void ReiniciaTecla(std::size_t digito);
    void ReiniciaTeclas();
    void ActivaAnimTecla(std::size_t digito);
    // The digit keys on or off.
    void Teclas(bool usables);
    void Usable(const perico::Ref<perico::SceneObject>& objeto, bool usable);
    void BanderaNumero(int numero, bool valor);
    void ColorSenal(std::size_t pase);
    const std::string& Respuesta() const;
    void BorraRespuesta();

    perico::Ref<perico::Button> boton_;
    perico::Ref<perico::AudioPlayer> voz_;
    VigiaMenuDeOpciones menu_;
    // The step the options menu interrupted, called again once its closing signal is over.
    std::string reanuda_;
    bool esperaCierre_ = false;
};
