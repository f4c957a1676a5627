#pragma once

#include "Scripts/Otros/MyAdsManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "platform/render/Picture.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The scene-load overlay: one object that survives every scene load. It covers
// the screen while a scene changes, shows a message chosen for the target scene,
// switches the buttons off and on again through the interaction order, and plays
// the soundtrack in the menu scenes. Its class-wide fields are the signals that
// behaviours of different scenes share.
class mensajesParaMostrarAlCargarEscena : public perico::Behaviour {
  public:
    static constexpr std::string_view textoRecomendacion = "Recomienda esta app a tus familiares o amigos";
    static constexpr std::string_view textoDespedida = "¡La educación inicia en el hogar!";

    // Shared app state; an empty text stands for no value.
    static inline perico::ClassWide<bool> activaEfectoCubrirPantalla{false};
    static inline perico::ClassWide<std::string> nombreDeNivelACargar;
    static inline perico::ClassWide<float> tiempoParaCargarNivel{2};
    static inline perico::ClassWide<std::string> activaOdesactivaInteraccionConBotones;
    static inline perico::ClassWide<bool> desactivaMensajeEscenaCargada{false};
    static inline perico::ClassWide<float> volumenEfectosDeSonidoBotonesYScrolls{0.4f};
    static inline perico::ClassWide<perico::Color32> colorElegidoUser{{0, 0, 0, 0}};
    static inline perico::ClassWide<perico::Ref<mensajesParaMostrarAlCargarEscena>> Instance;

    perico::Ref<MyAdsManager> _myAdsManager;
    perico::Ref<perico::SceneObject> contenedorMensajeAusuario;
    perico::Ref<perico::SceneObject> contenedorAnimLoadScene;
    perico::Ref<perico::SceneObject> objetoAnimadocargarScena;
    perico::Ref<perico::Text> textoMensajeAlUsuario;
    perico::Ref<perico::Image> contenedorImagenPalabraDeLeccion;
    perico::PicturePtr iconoApp;
    std::vector<perico::PicturePtr> dibujosPalabrasNeptuno, dibujosPalabrasUrano, dibujosPalabrasSaturno,
        dibujosPalabrasJupiter, dibujosPalabrasMarte, dibujosPalabrasTierra, dibujosPalabrasVenus,
        dibujosPalabrasMercurio;
    std::vector<std::string> palabrasNeptuno, palabrasUrano, palabrasSaturno, palabrasJupiter, palabrasMarte,
        palabrasTierra, palabrasVenus, palabrasMercurio;
    std::vector<std::string> silabasNeptuno, silabasUrano, silabasSaturno, silabasJupiter, silabasMarte,
        silabasTierra, silabasVenus, silabasMercurio;
    std::int32_t textoAleatorio = 0;
    std::int32_t silaba_O_Palabra_A_Mostrar = 0;

    mensajesParaMostrarAlCargarEscena();

    void awake() override;
    void onEnable() override;
    void update() override;

    void mensajesAleatoriosAlUsuario();
    void ShowIconAndMessageShareApp();
    // The card before a lesson or a game with no menu of its own to echo: the
    // invitation to share is for parents, so the child sees the icon alone.
    void ShowIconOnly();
    void mensajeAlCargarEscenaMuestraMultiplicacion();
    void
    mensajeAlCargarEscenaMuestraSilabasyPalabrasDeNivelPlaneta(const std::vector<std::string>& silabas,
                                                               const std::vector<perico::PicturePtr>& dibujos,
                                                               const std::vector<std::string>& palabras);
    void ControladorSoundtrackApp();
    // The soundtrack follows the parents' music switch at once.
    void SigueAjusteDeMusica();

  private:
    void funcionEnviaAvisoDesactivarInteraccionConBotones();
    void dejaDeActivarOdesactivarInteraccionDeBotones();

    void cubrePantalla();
    void ocultaMensaje();
    void tintaContenedor();
    // Shows the message of a menu scene with one of its own (a planet menu, the
    // tables menu) and says whether `escena` is one.
    bool muestraMensajeDeMenu(const std::string& escena, bool guardaTipo);
    void muestraDespedida();
    void muestraTexto(const std::string& texto, perico::Vec3 posicion);
    void guardaTipoDeMensaje(const std::string& escena);
    void guardaColoresPorDefecto();

    perico::Ref<perico::AudioPlayer> musica_;
    bool activado_ = false;
    // The engine's count of refused loads when last looked at: a new one means the
    // scene the cover waits for will never come.
    std::uint64_t cargasRechazadas_ = 0;
};
