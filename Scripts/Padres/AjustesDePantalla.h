#pragma once

// The parents' screen settings as stored (full screen, kiosk), and the platform's
// screen mode set from them; the command line may require either over them.
class AjustesDePantalla {
  public:
    static bool PantallaCompleta();
    static bool Kiosco();
    static void Aplica();
    // In a kiosk now, by the setting or by the command line.
    static bool EnKiosco();
};
